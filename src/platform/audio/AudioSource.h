// AudioSource: a component that plays clips through the current audio backend. Disabling it
// pauses what it plays; enabling it again resumes (and starts its clip if it plays on awake).
#pragma once

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace lanehop {

class AudioSource : public Component {
public:
    static constexpr int kMaxOneShots = 4;

    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void Stop();
    // True while the clip or any one-shot of this source is sounding (paused counts).
    bool isPlaying() const;
    void SetVolume(float v);

    // After the backend has been replaced: every enabled looping source that was playing starts its
    // clip again on the new one (the old voices are gone with the old backend); one-shots are dropped.
    static void ResumeLoops();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume(float scale = 1.0f) const { return mute ? 0.0f : volume * scale; }
    int voice_ = 0;
    std::array<int, kMaxOneShots> oneShots_{};
    int nextOneShot_ = 0;
};

}  // namespace lanehop
