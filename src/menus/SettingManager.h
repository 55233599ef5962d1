// SettingManager: the settings panel's sound and music switches, kept on the device and shown by
// the two buttons' icons.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

class SettingManager : public Component {
public:
    Handle<UISprite> SoundBtn, MusicBtn;
    std::string SoundOn, SoundOff, MusicOn, MusicOff;  // sprite names of each button's two states

    void SoundButton();
    void MusicButton();
    void SetSoundState();
    void SetMusicState();

    void Awake() override;
    void OnEnable() override;

private:
    static void ShowSprite(UISprite* button, const std::string& sprite);
};

}  // namespace lanehop
