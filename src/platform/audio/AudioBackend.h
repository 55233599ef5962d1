// Audio: sounds are synthesised at start-up (Synth) and played through one process-wide backend,
// SDL2_mixer in the windowed game, the null backend headless and in tests.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace lanehop {

// What audio sources call. A voice is a small handle (slot + generation); 0 means none, and a handle whose
// slot has been reused reports as finished. Clips are not copied: keep a clip alive while it plays.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False only if even a silent fallback failed.
    virtual bool Init() = 0;
    virtual void Shutdown() = 0;

    // Volume 0..1. Returns a voice id (>0), or 0 for an empty clip, no free voice or a backend not running.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // A disabled looping source pauses; it keeps its position and resumes from there.
    virtual void SetPaused(int voice, bool paused) = 0;
    // True while the voice exists: started and neither finished nor stopped. A paused voice still exists.
    virtual bool IsPlaying(int voice) const = 0;
    // Once per frame, with the unscaled frame time.
    virtual void Update(double unscaledDeltaSeconds) = 0;
    // Voices that exist (paused ones included).
    virtual int PlayingCount() const = 0;
    // Play calls that started a voice since creation, for reports and tests.
    virtual long PlayCount() const = 0;
    virtual void StopAll() = 0;

    // The backend in use; a null backend until the host sets another.
    static AudioBackend& Current();
    // Replaces (and destroys) the current backend; nullptr restores a null backend.
    static void SetCurrent(std::unique_ptr<AudioBackend> backend);

protected:
    static constexpr int kSlotBits = 8;
    static constexpr int kMaxSlots = (1 << kSlotBits) - 1;

    static int MakeVoiceId(int slot, uint32_t generation) {
        return static_cast<int>((generation << kSlotBits) | static_cast<uint32_t>(slot + 1));
    }
    // Slot index of a voice id, or -1 if the id cannot be one.
    static int VoiceSlot(int voice) { return voice > 0 ? (voice & kMaxSlots) - 1 : -1; }
    static uint32_t VoiceGeneration(int voice) { return static_cast<uint32_t>(voice) >> kSlotBits; }
    // Generations stay below 2^23 so that an id is always a positive int.
    static uint32_t NextGeneration(uint32_t generation) {
        return generation >= (1u << (31 - kSlotBits)) - 1 ? 1u : generation + 1;
    }
};

}  // namespace lanehop
