#include "platform/render/ImageLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace lanehop {

namespace {
constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";  // the library's soname for all of 2.x

// The process's one copy of the library's functions, looked up once.
struct Shared {
    std::once_flag once;
    ImageLibrary functions;
    bool usable = false;
    std::string why;
};

Shared& TheLibrary() {
    static Shared shared;
    return shared;
}

template <class F>
bool Find(void* handle, const char* name, F& slot, std::string& why) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot && why.empty()) why = std::string(kLibrary) + " has no " + name;
    return slot != nullptr;
}
}  // namespace

bool ImageLibrary::Load(std::string& why) {
    // Kept loaded for the rest of the process: pictures may be written until the very end.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = std::string("the picture library ") + kLibrary + " could not be loaded" +
              (error ? std::string(": ") + error : std::string());
        return false;
    }
    bool all = Find(handle, "IMG_SavePNG", SavePNG, why);
    all = Find(handle, "IMG_LoadTyped_RW", LoadTyped_RW, why) && all;
    all = Find(handle, "IMG_SaveJPG_RW", SaveJPG_RW, why) && all;
    return all;
}

const ImageLibrary* ImageLibrary::Get() {
    Shared& image = TheLibrary();
    std::call_once(image.once, [&image] { image.usable = image.functions.Load(image.why); });
    return image.usable ? &image.functions : nullptr;
}

const std::string& ImageLibrary::failure() {
    Get();
    return TheLibrary().why;
}

}  // namespace lanehop
