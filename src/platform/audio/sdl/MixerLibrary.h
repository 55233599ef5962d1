// MixerLibrary: SDL2_mixer, loaded when the sound device is first opened rather than with the game.
// The mixer brings in its decoders and their libraries (a couple of MiB of pages the process
// touches), and a game without sound (headless runs, tests) never needs them. The functions the
// backend uses are looked up once; without the library (or with one that lacks them) opening the
// device fails with a clear message and the game plays on silently. Private to the SDL backend's
// sources: it includes the mixer's header.
#pragma once

#include <SDL_mixer.h>

#include <string>

#include "platform/system/LoadedOnce.h"

namespace lanehop {

class MixerLibrary {
public:
    // The loaded library; nullptr when it cannot be had (the reason in failure()).
    static const MixerLibrary* Get();
    static const std::string& failure();

    int (*OpenAudioDevice)(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                           int allowedChanges) = nullptr;
    int (*AllocateChannels)(int count) = nullptr;
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    void (*CloseAudio)() = nullptr;
    Mix_Chunk* (*QuickLoad_RAW)(Uint8* mem, Uint32 len) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*Playing)(int channel) = nullptr;
    void (*Pause)(int channel) = nullptr;
    void (*Resume)(int channel) = nullptr;

private:
    friend class LoadedOnce<MixerLibrary>;
    bool Load(std::string& why);
};

}  // namespace lanehop
