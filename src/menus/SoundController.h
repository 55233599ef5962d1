// SoundController: plays named effects on two alternating sources, the coin sound on its own
// source, and owns the background music whose clip is chosen per chapter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace lanehop {

class SoundController : public Component {
public:
    static inline SoundController* Static = nullptr;

    std::vector<Handle<AudioSource>> audioSources;  // at least two one-shot sources
    std::vector<const AudioClip*> Clips;
    std::vector<std::string> ClipsName;  // parallel to Clips
    Handle<AudioSource> bgSound;
    Handle<AudioSource> coinsCount;
    Handle<AudioSource> jetPackSound;
    Handle<AudioSource> coinSoundSource;
    const AudioClip* coinSound = nullptr;
    std::vector<const AudioClip*> backgrounds;  // index = chapter number (0 is the menu tune)

    void playSoundFromName(std::string_view name);
    void swithAudioSources(const AudioClip& clip);
    void playCoinSound();
    void ChangeBackgroundMusic(int i);
    void PlayBG();
    void CloseBG();
    void ToggleBGM();
    void StopBG();
    void StopSounds();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lanehop
