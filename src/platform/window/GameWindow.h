// platform/window: the desktop window. GameWindow owns the SDL window, its OpenGL context and the render
// system that draws into it, pumps the window's events into the input system, and reads frames back for
// screenshots. The app's windowed host drives it; nothing outside src/platform sees SDL.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderStats.h"

struct SDL_Window;
union SDL_Event;

namespace lanehop {

class GlContext;
class InputSystem;
class RenderSystem;
class SdlInputTranslator;

class GameWindow {
public:
    struct Settings {
        std::string title;  // the game's name, in the title bar and the task switcher
        int width = 540;
        int height = 960;
        bool vsync = true;
    };

    explicit GameWindow(InputSystem& input);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window, makes the GL context current and adds the render system to the frame loop. On
    // failure error holds one line for the player (no display, no GL) and nothing stays open.
    bool Open(const Settings& settings, std::string& error);
    // Takes the render system out of the frame loop and closes everything Open made.
    void Close();

    // The picture the desktop shows for the open window: RGBA8 pixels, top row first. False (and the
    // icon unchanged) when no window is open or the pixels do not make a width by height picture.
    bool SetIcon(const std::vector<std::uint8_t>& rgba, int width, int height);

    // Applies a window size the game asked for, then handles every pending event: quit (closing the
    // window is a quit), focus, size, F11 for full screen; input events go to the input system.
    void PumpEvents();
    void Swap();
    // Saves the frame just drawn as a PNG.
    bool SaveFrame(const std::string& pngPath) const;

    bool focused() const { return focused_; }
    const RenderStats& renderStats() const;

    // Seconds from a monotonic clock, and a sleep on it.
    static double Now();
    static void Sleep(double seconds);

private:
    bool StartVideo(std::string& error);
    bool CreateWindow(const Settings& settings, std::string& error);
    bool StartRendering(const Settings& settings, std::string& error);
    void HandleWindowEvent(const SDL_Event& e);
    void ToggleFullScreen();
    void UpdateScreenSize();
    void ApplyRequestedSize();

    InputSystem& input_;
    std::unique_ptr<SdlInputTranslator> translator_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<RenderSystem> render_;
    RenderStats lastStats_{};
    bool focused_ = true;
    bool videoStarted_ = false;
};

}  // namespace lanehop
