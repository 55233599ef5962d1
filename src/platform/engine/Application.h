// Application: services of the host the game runs on (quit, links, identity, frame rate, data folder).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lanehop {

enum class RuntimePlatform { LinuxPlayer, Android, Headless };

class Application {
public:
    static inline std::string identifier = "com.lanehop.game";
    static inline std::string productName = "Lanehop";
    static inline std::string version = LANEHOP_VERSION;
    static inline int targetFrameRate = 30;
    static inline RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    static inline bool isFocused = true;

    // The folder for saved progress, the log and caches.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // $XDG_DATA_HOME/lanehop, or ~/.local/share/lanehop.
    static std::string DefaultDataPath();

    static void Quit();
    static bool quitRequested();
    static void ClearQuit();

    // Opening an address goes through the host (the desktop host starts the system opener).
    static void OpenURL(std::string_view url);
    static void SetUrlOpener(std::function<void(std::string_view)> opener);
    static const std::string& lastOpenedUrl();
};

class Screen {
public:
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160.0f;
    static inline int sleepTimeout = -2;  // the system's setting
    static inline bool fullScreen = false;

    // Asks the host for a window of width x height pixels (and full screen or not); the windowed host
    // applies it before its next frame. 0 x 0: nothing asked.
    static void SetResolution(int w, int h, bool full) {
        requestedWidth = w;
        requestedHeight = h;
        requestedFullScreen = full;
    }
    static inline int requestedWidth = 0;
    static inline int requestedHeight = 0;
    static inline bool requestedFullScreen = false;
};

}  // namespace lanehop
