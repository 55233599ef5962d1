/*
 * Keeps the sound and music switches in GameData, which the sound code reads, and in PrefsStore,
 * which Awake loads them from. A button press flips the flag, stores it and then redraws the icon
 * from it.
 */
#include "menus/SettingManager.h"

#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "menus/SoundController.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UIButton.h"

namespace lanehop {

void SettingManager::Awake() {
    // A missing key counts as on; a stored value other than 1 counts as off.
    GameData::Sound_state = PrefsStore::GetInt(PrefsKeys::SoundOn, 1) == 1;
    GameData::Music_state = PrefsStore::GetInt(PrefsKeys::MusicOn, 1) == 1;
}

void SettingManager::OnEnable() {
    SetSoundState();
    SetMusicState();
}

void SettingManager::ShowSprite(UISprite* button, const std::string& sprite) {
    if (!button) return;
    button->spriteName = sprite;
    // The button holds its own normal sprite, so both must change together.
    if (UIButton* b = button->gameObject().GetComponent<UIButton>()) b->normalSprite = sprite;
}

void SettingManager::SetSoundState() {
    ShowSprite(SoundBtn.get(), GameData::Sound_state ? SoundOn : SoundOff);
}

void SettingManager::SetMusicState() {
    ShowSprite(MusicBtn.get(), GameData::Music_state ? MusicOn : MusicOff);
}

void SettingManager::SoundButton() {
    GameData::Sound_state = !GameData::Sound_state;
    PrefsStore::SetInt(PrefsKeys::SoundOn, GameData::Sound_state ? 1 : 0);
    SetSoundState();
}

void SettingManager::MusicButton() {
    GameData::Music_state = !GameData::Music_state;
    PrefsStore::SetInt(PrefsKeys::MusicOn, GameData::Music_state ? 1 : 0);
    SetMusicState();
    // ToggleBGM reads Music_state, so it must run after the flip.
    if (SoundController* sound = SoundController::Static) sound->ToggleBGM();
}

}  // namespace lanehop
