/*
 * Screens a web address, then hands it to the installed handler or, without one, to SDL; a refused
 * address leaves the remembered one as it was.
 */
#include "platform/sdk/UrlOpener.h"

#include <SDL.h>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
std::function<void(std::string_view)> g_handler;
std::string g_last;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// SDL starts the desktop's opener with the address as its one argument.
void OpenWithSystem(const std::string& url) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Debug::Log("Open address: " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Debug::Log("Could not open " + url + ": " + SDL_GetError());
}
}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.size() > kMaxLength) return false;
    const std::string_view scheme = StartsWith(url, "https://") ? "https://" : "http://";
    if (!StartsWith(url, scheme) || url.size() == scheme.size()) return false;
    for (const char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the 0x20 test;
        // unsigned, they pass.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '"' || c == '\\' || c == '`') return false;
    }
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Debug::Log("Not opening an address that is not a plain web address");
        return false;
    }
    // Stored before the call, so a handler can already read it through lastOpened.
    g_last.assign(url);
    if (g_handler) {
        g_handler(url);
    } else {
        OpenWithSystem(g_last);
    }
    return true;
}

void UrlOpener::SetHandler(std::function<void(std::string_view)> handler) {
    g_handler = std::move(handler);
}

const std::string& UrlOpener::lastOpened() {
    return g_last;
}

}  // namespace lanehop
