// NullAudioBackend: plays nothing but keeps time, so a one-shot ends after its length of Update time,
// loops run on and paused voices hold. Used headless and in tests.
#pragma once

#include <array>
#include <cstdint>

#include "platform/audio/AudioBackend.h"

namespace lanehop {

class NullAudioBackend : public AudioBackend {
public:
    static constexpr int kVoices = 32;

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

    // Seconds into the clip (wrapped for loops), or -1 for a voice that does not exist; for tests.
    double Position(int voice) const;
    float Volume(int voice) const;

private:
    struct Voice {
        uint32_t generation = 0;
        bool active = false;
        bool loop = false;
        bool paused = false;
        float volume = 1.0f;
        double position = 0.0;
        double length = 0.0;
    };

    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    void Advance(Voice& v, double seconds);

    std::array<Voice, kVoices> voices_{};
    long playCount_ = 0;
};

}  // namespace lanehop
