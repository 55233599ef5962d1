// SdlAudioBackend: plays clips through SDL2_mixer, one mixer channel per voice; Init loads the mixer
// (see MixerLibrary). Without a sound device it falls back to SDL's silent "dummy" driver, so the
// game runs the same with or without speakers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace lanehop {

class MixerLibrary;

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool Init() override;
    void Shutdown() override;
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    bool IsPlaying(int voice) const override;
    void Update(double unscaledDeltaSeconds) override;
    int PlayingCount() const override;
    long PlayCount() const override { return playCount_; }
    void StopAll() override;

    // The SDL audio driver in use ("dummy" after the silent fallback); empty while not running.
    const std::string& DriverName() const { return driver_; }

private:
    // The mixer reads a chunk's bytes in place, so converted samples are owned here next to the chunk.
    struct CachedChunk {
        const int16_t* source = nullptr;
        std::size_t sourceCount = 0;
        std::vector<uint8_t> converted;
        Mix_Chunk* chunk = nullptr;
    };

    bool StartSubsystem(const char* driver);
    void StopSubsystem();
    bool OpenDevice();
    void LogDevice() const;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool BuildChunk(const AudioClip& clip, CachedChunk& entry) const;
    void FreeChunks();
    int FreeChannel() const;
    // Mixer channel of a live voice id, or -1.
    int ChannelOf(int voice) const;

    const MixerLibrary* mix_ = nullptr;  // loaded by Init
    bool subsystemStarted_ = false;
    bool open_ = false;
    std::string driver_;
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    std::array<uint32_t, kChannels> generations_{};
    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
    long playCount_ = 0;
};

}  // namespace lanehop
