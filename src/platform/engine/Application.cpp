/*
 * Holds process-wide host state in file-local globals: the data folder, a quit flag for the host
 * to poll, and the hook that opens links.
 */
#include "platform/engine/Application.h"

#include <cstdlib>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
std::string g_dataPath;
bool g_quit = false;
std::function<void(std::string_view)> g_opener;
std::string g_lastUrl;
}  // namespace

const std::string& Application::persistentDataPath() {
    // Worked out on first use and then kept; setting an empty path brings the default back on the
    // next call.
    if (g_dataPath.empty()) g_dataPath = DefaultDataPath();
    return g_dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    g_dataPath = std::move(path);
}

std::string Application::DefaultDataPath() {
    // A variable that is set but empty counts as unset. With neither variable usable, the folder
    // is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lanehop";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/lanehop";
    return "lanehop-data";
}

void Application::Quit() {
    g_quit = true;
}
bool Application::quitRequested() {
    return g_quit;
}
void Application::ClearQuit() {
    g_quit = false;
}

void Application::OpenURL(std::string_view url) {
    // Recorded before the opener runs, so it is also known when no opener is set.
    g_lastUrl.assign(url);
    if (g_opener) {
        g_opener(url);
    } else {
        std::string line = "OpenURL: ";
        line += url;
        Debug::Log(line);
    }
}

void Application::SetUrlOpener(std::function<void(std::string_view)> opener) {
    g_opener = std::move(opener);
}
const std::string& Application::lastOpenedUrl() {
    return g_lastUrl;
}

}  // namespace lanehop
