#include "platform/sdk/Clipboard.h"

#include <SDL.h>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
std::string g_kept;

bool SystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

bool Clipboard::SetText(std::string_view text) {
    g_kept.assign(text);
    if (!SystemClipboard()) return true;
    if (SDL_SetClipboardText(g_kept.c_str()) == 0) return true;
    Debug::Log(std::string("Could not copy to the clipboard: ") + SDL_GetError());
    return false;
}

std::string Clipboard::GetText() {
    if (!SystemClipboard()) return g_kept;
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace lanehop
