/*
 * Wraps the caller's pixels in an SDL surface and has SDL2_image encode them.
 */
#include "platform/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Debug.h"

namespace lanehop {

bool ImageFile::SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width,
                        int height) {
    // Widening to size_t before multiplying avoids int overflow; a 2 by 2 image needs 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    // The surface borrows the pixels without copying, so rgba must outlive it; freeing the surface
    // leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::Log(std::string("Could not make a surface for the screenshot: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Debug::Log("Could not write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace lanehop
