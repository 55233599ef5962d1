// ImageLibrary: SDL2_image, loaded the first time a picture is written or decoded rather than with
// the game. It brings in its PNG, JPEG, TIFF and WebP libraries (half a MiB of pages the process
// touches) for what only a screenshot or a downloaded icon needs. The functions ImageFile uses are
// looked up once; without the library (or with one that lacks them) those calls fail with a clear
// message and the game plays on. Private to ImageFile's source: it includes the library's header.
#pragma once

#include <SDL_image.h>

#include <string>

#include "platform/system/LoadedOnce.h"

namespace lanehop {

class ImageLibrary {
public:
    // The loaded library; nullptr when it cannot be had (the reason in failure()).
    static const ImageLibrary* Get();
    static const std::string& failure();

    int (*SavePNG)(SDL_Surface* surface, const char* file) = nullptr;
    SDL_Surface* (*LoadTyped_RW)(SDL_RWops* src, int freesrc, const char* type) = nullptr;
    int (*SaveJPG_RW)(SDL_Surface* surface, SDL_RWops* dst, int freedst, int quality) = nullptr;

private:
    friend class LoadedOnce<ImageLibrary>;
    bool Load(std::string& why);
};

}  // namespace lanehop
