#include "platform/audio/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace lanehop {

namespace {
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";  // the library's soname for all of 2.x

// The process's one copy of the library's functions, looked up once.
struct Shared {
    std::once_flag once;
    MixerLibrary functions;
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

bool MixerLibrary::Load(std::string& why) {
    // Kept loaded for the rest of the process: the device may play until the very end.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = std::string("the sound library ") + kLibrary + " could not be loaded" +
              (error ? std::string(": ") + error : std::string());
        return false;
    }
    bool all = Find(handle, "Mix_OpenAudioDevice", OpenAudioDevice, why);
    all = Find(handle, "Mix_AllocateChannels", AllocateChannels, why) && all;
    all = Find(handle, "Mix_QuerySpec", QuerySpec, why) && all;
    all = Find(handle, "Mix_Volume", Volume, why) && all;
    all = Find(handle, "Mix_HaltChannel", HaltChannel, why) && all;
    all = Find(handle, "Mix_CloseAudio", CloseAudio, why) && all;
    all = Find(handle, "Mix_QuickLoad_RAW", QuickLoad_RAW, why) && all;
    all = Find(handle, "Mix_FreeChunk", FreeChunk, why) && all;
    all = Find(handle, "Mix_PlayChannelTimed", PlayChannelTimed, why) && all;
    all = Find(handle, "Mix_Playing", Playing, why) && all;
    all = Find(handle, "Mix_Pause", Pause, why) && all;
    all = Find(handle, "Mix_Resume", Resume, why) && all;
    return all;
}

const MixerLibrary* MixerLibrary::Get() {
    Shared& mixer = TheLibrary();
    std::call_once(mixer.once, [&mixer] { mixer.usable = mixer.functions.Load(mixer.why); });
    return mixer.usable ? &mixer.functions : nullptr;
}

const std::string& MixerLibrary::failure() {
    Get();
    return TheLibrary().why;
}

}  // namespace lanehop
