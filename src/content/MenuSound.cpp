/*
 * Builds one object that carries the sound controller, with child objects for the effect sources
 * and the looping music, and fills the controller's lists from the sound bank before handing it
 * back.
 */
#include "content/MenuSound.h"

#include <string_view>

#include "content/SoundBank.h"
#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace lanehop {

namespace {
constexpr int kEffectSources = 2;
constexpr float kMusicVolume = 0.6f;
}  // namespace

SoundController& MenuSound::Build() {
    GameObject* go = GameObject::Create("SoundController");
    auto& sound = go->AddComponent<SoundController>();
    for (int i = 0; i < kEffectSources; ++i) {
        sound.audioSources.emplace_back(
            &GameObject::Create("Source", &go->transform())->AddComponent<AudioSource>());
    }
    // Names and clips are pushed in step, so index i in one list belongs to index i in the other.
    for (std::string_view name : SoundBank::EffectNames()) {
        sound.ClipsName.emplace_back(name);
        sound.Clips.push_back(SoundBank::Effect(name));
    }
    auto& bg = GameObject::Create("Music", &go->transform())->AddComponent<AudioSource>();
    bg.loop = true;
    bg.clip = SoundBank::Music(0);
    bg.volume = kMusicVolume;
    bg.playOnAwake = true;
    sound.bgSound = &bg;
    return sound;
}

}  // namespace lanehop
