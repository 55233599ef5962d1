/*
 * Simulates a fixed pool of voices without making sound. Play claims a free slot and returns an id
 * built from the slot and its generation; the other calls resolve that id through Find, so an id
 * whose voice has ended or whose slot was reused has no effect. Time moves only in Update, which
 * ends voices or wraps loops.
 */
#include "platform/audio/null/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace lanehop {

bool NullAudioBackend::Init() {
    StopAll();
    return true;
}

void NullAudioBackend::Shutdown() {
    StopAll();
}

int NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    // When all slots are busy the new sound is dropped; no running voice is cut. Refused plays
    // return 0 and are not counted.
    if (free == voices_.end()) return 0;
    Voice& v = *free;
    v.generation = NextGeneration(v.generation);
    v.active = true;
    v.loop = loop;
    v.paused = false;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.position = 0.0;
    v.length = clip.length();
    ++playCount_;
    return MakeVoiceId(static_cast<int>(free - voices_.begin()), v.generation);
}

void NullAudioBackend::Stop(int voice) {
    if (Voice* v = Find(voice)) v->active = false;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioBackend::SetPaused(int voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

bool NullAudioBackend::IsPlaying(int voice) const {
    // A paused voice is still active, so it counts as playing and keeps its slot.
    return Find(voice) != nullptr;
}

void NullAudioBackend::Update(double unscaledDeltaSeconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(unscaledDeltaSeconds > 0.0)) return;
    for (Voice& v : voices_) {
        if (v.active && !v.paused) Advance(v, unscaledDeltaSeconds);
    }
}

void NullAudioBackend::Advance(Voice& v, double seconds) {
    v.position += seconds;
    if (v.position < v.length) return;
    if (v.loop) {
        // The remainder is kept so loops do not drift: 1.9 s in a 1.5 s clip continues at 0.4. It
        // also covers a frame longer than several passes.
        v.position = std::fmod(v.position, v.length);
    } else {
        v.active = false;
    }
}

int NullAudioBackend::PlayingCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void NullAudioBackend::StopAll() {
    for (Voice& v : voices_) v.active = false;
}

double NullAudioBackend::Position(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : -1.0;
}

float NullAudioBackend::Volume(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.0f;
}

NullAudioBackend::Voice* NullAudioBackend::Find(int voice) {
    return const_cast<Voice*>(static_cast<const NullAudioBackend*>(this)->Find(voice));
}

const NullAudioBackend::Voice* NullAudioBackend::Find(int voice) const {
    const int slot = VoiceSlot(voice);
    if (slot < 0 || slot >= kVoices) return nullptr;
    const Voice& v = voices_[slot];
    return v.active && v.generation == VoiceGeneration(voice) ? &v : nullptr;
}

}  // namespace lanehop
