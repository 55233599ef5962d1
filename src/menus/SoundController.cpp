/*
 * Plays effects and background music through scene audio sources, gated by the switches in
 * GameData. Effects test Sound_state at each call, while music follows Music_state only when Awake
 * or ToggleBGM applies it. Choosing a tune and playing it are separate steps.
 */
#include "menus/SoundController.h"

#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void SoundController::Awake() {
    GameData::Sound_state = PrefsStore::GetInt(PrefsKeys::SoundOn, 1) == 1;
    GameData::Music_state = PrefsStore::GetInt(PrefsKeys::MusicOn, 1) == 1;
    if (!GameData::Music_state) CloseBG();
}

void SoundController::Start() {
    // Static is null until Start has run, so callers test it first.
    Static = this;
}

void SoundController::OnDestroy() {
    if (Static == this) Static = nullptr;
}

void SoundController::playSoundFromName(std::string_view name) {
    if (!GameData::Sound_state) return;
    // Stops at the shorter list, so a name without a clip entry is not found. With duplicate names
    // the first one wins, even if its clip is null.
    for (std::size_t i = 0; i < ClipsName.size() && i < Clips.size(); ++i) {
        if (ClipsName[i] == name) {
            if (Clips[i]) swithAudioSources(*Clips[i]);
            return;
        }
    }
    // An unknown name is a set-up fault of the scene: it plays nothing.
}

void SoundController::swithAudioSources(const AudioClip& clip) {
    if (audioSources.size() < 2) return;
    AudioSource* first = audioSources[0].get();
    AudioSource* second = audioSources[1].get();
    // The second source is used only while the first is busy, so a new effect need not share a
    // source with the one still sounding.
    if (first && first->isPlaying()) {
        if (second) second->PlayOneShot(clip, 1.0f);
    } else if (first) {
        first->PlayOneShot(clip, 1.0f);
    }
}

void SoundController::playCoinSound() {
    if (!GameData::Sound_state || !coinSound) return;
    if (AudioSource* s = coinSoundSource.get()) s->PlayOneShot(*coinSound, 1.0f);
}

void SoundController::ChangeBackgroundMusic(int i) {
    AudioSource* bg = bgSound.get();
    if (!bg || i < 0 || i >= static_cast<int>(backgrounds.size())) return;
    // Choosing the tune already set leaves it playing without a break.
    if (bg->clip == backgrounds[static_cast<std::size_t>(i)]) return;
    // A new clip silences the old tune; the next Play starts the new one from its beginning.
    bg->Stop();
    bg->clip = backgrounds[static_cast<std::size_t>(i)];
}

void SoundController::PlayBG() {
    if (AudioSource* bg = bgSound.get()) {
        bg->setEnabled(true);
        // Tested so that a tune already playing does not start over.
        if (!bg->isPlaying()) bg->Play();
    }
}

void SoundController::CloseBG() {
    if (AudioSource* bg = bgSound.get()) bg->setEnabled(false);
}

void SoundController::ToggleBGM() {
    if (GameData::Music_state) {
        PlayBG();
    } else {
        CloseBG();
    }
}

void SoundController::StopBG() {
    // Mutes through the volume, whereas CloseBG disables the source.
    if (AudioSource* bg = bgSound.get()) bg->SetVolume(0.0f);
}

void SoundController::StopSounds() {
    if (AudioSource* own = gameObject().GetComponent<AudioSource>()) own->Stop();
}

}  // namespace lanehop
