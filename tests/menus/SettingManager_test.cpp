/*
 * Checks that the settings panel's two switches keep three things in step: the flags in GameData,
 * the stored preferences and the sprite names on the buttons. Build makes the panel together with
 * a sound controller whose music source is looping, because the music switch must act on that
 * source at once. The store and GameData are shared by the whole process, so they are reset around
 * each test. A test that needs a stored switch writes it before Build, since the panel's first
 * pictures come from it.
 */
#include "menus/SettingManager.h"
#include "content/sound/SoundRecipes.h"
#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "menus/SoundController.h"
#include "platform/audio/AudioBackend.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UIButton.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class SettingManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        GameData::ResetToLaunch();
        AudioBackend::SetCurrent(nullptr);
        tune = SoundRecipes::Make("JetPack");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PrefsStore::ResetForTests();
        GameData::ResetToLaunch();
    }
    // The panel as the scene builds it: both buttons with their two sprite names, and a music source.
    SettingManager& Build() {
        // Between Begin and EndConstruction the fields can be filled in before the first hooks
        // run; a source set to play on awake needs its clip by then.
        World::BeginConstruction();
        GameObject* sound = GameObject::Create("Sound");
        auto& sc = sound->AddComponent<SoundController>();
        bg = &GameObject::Create("Music", &sound->transform())->AddComponent<AudioSource>();
        // The source points at the fixture's own clip, so the clip has to stay a member and can't
        // be a local of Build.
        bg->clip = &tune;
        bg->loop = true;
        bg->playOnAwake = true;
        sc.bgSound = bg;
        GameObject* panel = GameObject::Create("SettingPanel");
        auto& sm = panel->AddComponent<SettingManager>();
        GameObject* sb = GameObject::Create("SoundButton", &panel->transform());
        sm.SoundBtn = &sb->AddComponent<UISprite>();
        soundButton = &sb->AddComponent<UIButton>();
        GameObject* mb = GameObject::Create("MusicButton", &panel->transform());
        sm.MusicBtn = &mb->AddComponent<UISprite>();
        sm.SoundOn = "sound_on";
        sm.SoundOff = "sound_off";
        sm.MusicOn = "music_on";
        sm.MusicOff = "music_off";
        World::EndConstruction();
        Frames(1);
        return sm;
    }
    AudioClip tune;
    AudioSource* bg = nullptr;
    UIButton* soundButton = nullptr;
};

TEST_F(SettingManagerTest, FreshProfileShowsBothSwitchesOn) {
    SettingManager& sm = Build();
    EXPECT_TRUE(GameData::Sound_state);
    EXPECT_TRUE(GameData::Music_state);
    EXPECT_EQ(sm.SoundBtn->spriteName, "sound_on");
    // The button keeps its own normalSprite besides the sprite's name, and both have to change.
    EXPECT_EQ(soundButton->normalSprite, "sound_on");
    EXPECT_EQ(sm.MusicBtn->spriteName, "music_on");
}

TEST_F(SettingManagerTest, SwitchesAreStoredAndMusicFollowsAtOnce) {
    SettingManager& sm = Build();
    ASSERT_TRUE(bg->isPlaying());
    sm.MusicButton();
    // The fallback is the opposite of the expected value, here 1 against 0, so a key that was
    // never written fails the check.
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::MusicOn, 1), 0);
    EXPECT_EQ(sm.MusicBtn->spriteName, "music_off");
    EXPECT_FALSE(bg->enabled());
    sm.MusicButton();
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::MusicOn, 0), 1);
    EXPECT_TRUE(bg->enabled());
    EXPECT_TRUE(bg->isPlaying());

    sm.SoundButton();
    EXPECT_FALSE(GameData::Sound_state);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::SoundOn, 1), 0);
    EXPECT_EQ(soundButton->normalSprite, "sound_off");
}

TEST_F(SettingManagerTest, ReopenedPanelShowsTheStoredSwitches) {
    PrefsStore::SetInt(PrefsKeys::SoundOn, 0);
    SettingManager& sm = Build();
    EXPECT_EQ(sm.SoundBtn->spriteName, "sound_off");
    sm.gameObject().SetActive(false);
    // The store still holds 0 here, so the "sound_on" below proves that reopening reads GameData
    // and not the preference.
    GameData::Sound_state = true;  // changed elsewhere meanwhile
    sm.gameObject().SetActive(true);
    EXPECT_EQ(sm.SoundBtn->spriteName, "sound_on");
}

}  // namespace
}  // namespace lanehop::test
