/*
 * Keeps one voice for the source's own clip and a small ring of voices for one-shots, each an id
 * handed out by the current backend, with 0 for none. Play and PlayOneShot fill these slots; the
 * other methods read or clear them. An id means something only to the backend that issued it, so
 * ResumeLoops has to run after the backend is swapped.
 */
#include "platform/audio/AudioSource.h"

#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace lanehop {

void AudioSource::Play() {
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = backend.Play(*clip, EffectiveVolume(), loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    AudioBackend& backend = AudioBackend::Current();
    int& slot = oneShots_[static_cast<std::size_t>(nextOneShot_)];
    // Slots are reused in a circle: with four of them, the fifth one-shot lands in slot 0 again.
    nextOneShot_ = (nextOneShot_ + 1) % kMaxOneShots;
    if (slot && backend.IsPlaying(slot)) backend.Stop(slot);  // the oldest makes room
    slot = backend.Play(oneShot, EffectiveVolume(volumeScale), false);
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    for (int& v : oneShots_) {
        if (v) backend.Stop(v);
        v = 0;
    }
}

bool AudioSource::isPlaying() const {
    const AudioBackend& backend = AudioBackend::Current();
    if (voice_ && backend.IsPlaying(voice_)) return true;
    for (int v : oneShots_) {
        if (v && backend.IsPlaying(v)) return true;
    }
    return false;
}

void AudioSource::SetVolume(float v) {
    volume = v;
    // One-shots already sounding keep the level they started with.
    if (voice_) AudioBackend::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::ResumeLoops() {
    std::vector<AudioSource*> sources;
    World::ForEachObject([&sources](GameObject& go) { go.GetComponents<AudioSource>(sources); });
    for (AudioSource* s : sources) {
        const bool wasPlaying = s->voice_ != 0;
        // Cleared before Play, which would otherwise hand the old id to the new backend's Stop,
        // where it could match an unrelated voice.
        s->voice_ = 0;
        for (int& v : s->oneShots_) v = 0;
        if (wasPlaying && s->loop && s->isActiveAndEnabled()) s->Play();
    }
}

void AudioSource::OnEnable() {
    AudioBackend& backend = AudioBackend::Current();
    // A voice paused by OnDisable still counts as playing, so it resumes where it was instead of
    // starting over.
    if (voice_ && backend.IsPlaying(voice_)) {
        backend.SetPaused(voice_, false);
    } else if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    AudioBackend& backend = AudioBackend::Current();
    if (voice_) backend.SetPaused(voice_, true);
    for (int& v : oneShots_) {
        if (v) backend.Stop(v);
        v = 0;
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace lanehop
