#include "platform/render/ImageLibrary.h"

#include "platform/system/DynamicLibrary.h"
#include "platform/system/LoadedOnce.h"

namespace lanehop {

bool ImageLibrary::Load(std::string& why) {
    // Kept for the rest of the process; "libSDL2_image-2.0.so.0" is the library's soname for all of 2.x.
    DynamicLibrary library;
    if (!library.Open("libSDL2_image-2.0.so.0", "the picture library", why)) return false;
    bool all = library.Find("IMG_SavePNG", SavePNG, why);
    all = library.Find("IMG_LoadTyped_RW", LoadTyped_RW, why) && all;
    all = library.Find("IMG_SaveJPG_RW", SaveJPG_RW, why) && all;
    return all;
}

const ImageLibrary* ImageLibrary::Get() {
    return LoadedOnce<ImageLibrary>::Get();
}

const std::string& ImageLibrary::failure() {
    return LoadedOnce<ImageLibrary>::failure();
}

}  // namespace lanehop
