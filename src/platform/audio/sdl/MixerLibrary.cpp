/*
 * Binds the SDL2_mixer functions at run time: Load opens the shared library and fills the function
 * pointers, while Get and failure pass through to LoadedOnce. Callers take the library from Get
 * and must handle nullptr before using a pointer from it.
 */
#include "platform/audio/sdl/MixerLibrary.h"

#include "platform/system/DynamicLibrary.h"
#include "platform/system/LoadedOnce.h"

namespace lanehop {

bool MixerLibrary::Load(std::string& why) {
    // Kept for the rest of the process; "libSDL2_mixer-2.0.so.0" is the library's soname for all of 2.x.
    DynamicLibrary library;
    if (!library.Open("libSDL2_mixer-2.0.so.0", "the sound library", why)) return false;
    bool all = library.Find("Mix_OpenAudioDevice", OpenAudioDevice, why);
    // The lookup stands left of && so that it runs even after an earlier miss; a single missing
    // function keeps the result false to the end.
    all = library.Find("Mix_AllocateChannels", AllocateChannels, why) && all;
    all = library.Find("Mix_QuerySpec", QuerySpec, why) && all;
    all = library.Find("Mix_Volume", Volume, why) && all;
    all = library.Find("Mix_HaltChannel", HaltChannel, why) && all;
    all = library.Find("Mix_CloseAudio", CloseAudio, why) && all;
    all = library.Find("Mix_QuickLoad_RAW", QuickLoad_RAW, why) && all;
    all = library.Find("Mix_FreeChunk", FreeChunk, why) && all;
    all = library.Find("Mix_PlayChannelTimed", PlayChannelTimed, why) && all;
    all = library.Find("Mix_Playing", Playing, why) && all;
    all = library.Find("Mix_Pause", Pause, why) && all;
    all = library.Find("Mix_Resume", Resume, why) && all;
    return all;
}

const MixerLibrary* MixerLibrary::Get() {
    return LoadedOnce<MixerLibrary>::Get();
}

const std::string& MixerLibrary::failure() {
    return LoadedOnce<MixerLibrary>::failure();
}

}  // namespace lanehop
