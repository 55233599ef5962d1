/*
 * Checks how the sound controller shares out its sources and obeys the two switches: effects go to
 * a small pool, while music, jet pack loop, coin counter and coin sound each have a source of
 * their own. Build wires these up like a scene, and the null backend counts plays without a
 * device. The switches are read from the store when the controller is built, so a test writes them
 * first; later changes to GameData need a call such as ToggleBGM to reach the music.
 */
#include "menus/SoundController.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/Tunes.h"
#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class SoundControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        GameData::ResetToLaunch();
        AudioBackend::SetCurrent(std::make_unique<NullAudioBackend>());
        // The loop gets the address of a fixture member, which is why the audio system lives as
        // long as the test object.
        GameLoop::AddSystem(&audio);
        jump = SoundRecipes::Make("Jump");
        click = SoundRecipes::Make("Click");
        coin = SoundRecipes::Make("Coin");
        loopClip = SoundRecipes::Make("JetPack");
        tune = Tunes::Make(1);
    }
    void TearDown() override {
        // The base teardown runs first, while the null backend is still the current one.
        EngineFixture::TearDown();
        AudioBackend::SetCurrent(nullptr);
        PrefsStore::ResetForTests();
        GameData::ResetToLaunch();
    }
    AudioSource& Source(GameObject& owner, bool loop) {
        auto& s = GameObject::Create("src", &owner.transform())->AddComponent<AudioSource>();
        s.loop = loop;
        return s;
    }
    // Built as a scene is: every field set before the first hook runs.
    SoundController& Build() {
        World::BeginConstruction();
        GameObject* go = GameObject::Create("Sound");
        auto& sc = go->AddComponent<SoundController>();
        first = &Source(*go, false);
        second = &Source(*go, false);
        sc.audioSources = {first, second};
        // Clips and ClipsName run in parallel: the name at index 1, "Click", plays the clip at
        // index 1. Add to both or neither.
        sc.Clips = {&jump, &click};
        sc.ClipsName = {"Jump", "Click"};
        bg = &Source(*go, true);
        bg->clip = &tune;
        bg->playOnAwake = true;
        sc.bgSound = bg;
        jet = &Source(*go, true);
        jet->clip = &loopClip;
        jet->playOnAwake = true;
        sc.jetPackSound = jet;
        counter = &Source(*go, true);
        counter->clip = &click;
        // The counter lacks playOnAwake, so it stays silent until a test plays it.
        sc.coinsCount = counter;
        coinSource = &Source(*go, false);
        sc.coinSoundSource = coinSource;
        sc.coinSound = &coin;
        sc.backgrounds = {&tune, &loopClip};
        World::EndConstruction();
        return sc;
    }
    AudioSystem audio;
    AudioClip jump, click, coin, loopClip, tune;
    AudioSource *first = nullptr, *second = nullptr, *bg = nullptr, *jet = nullptr, *counter = nullptr,
                *coinSource = nullptr;
};

TEST_F(SoundControllerTest, TwoEffectsInOneFramePlayOnTheTwoSources) {
    SoundController& sc = Build();
    sc.playSoundFromName("Jump");
    // No frame passes between the two calls, so the second must take the other source and not cut
    // off the first.
    sc.playSoundFromName("Click");
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    sc.playSoundFromName("NoSuchClip");  // a scene fault: nothing happens
}

TEST_F(SoundControllerTest, EffectsSwitchSilencesEffectsButNotLoopsOrCounting) {
    PrefsStore::SetInt(PrefsKeys::SoundOn, 0);
    SoundController& sc = Build();
    EXPECT_FALSE(GameData::Sound_state);
    // The loops that started on awake may already have been counted, so only the difference from
    // here matters.
    const long before = AudioBackend::Current().PlayCount();
    sc.playSoundFromName("Jump");
    sc.playCoinSound();
    EXPECT_EQ(AudioBackend::Current().PlayCount(), before);
    EXPECT_TRUE(jet->isPlaying());
    counter->Play();
    EXPECT_TRUE(counter->isPlaying());
}

TEST_F(SoundControllerTest, MusicSwitchClosesAndReopensTheTune) {
    PrefsStore::SetInt(PrefsKeys::MusicOn, 0);
    SoundController& sc = Build();
    Frames(1);
    EXPECT_FALSE(GameData::Music_state);
    EXPECT_FALSE(bg->enabled());
    GameData::Music_state = true;
    // Setting the flag alone leaves the source disabled; this call applies it.
    sc.ToggleBGM();
    EXPECT_TRUE(bg->enabled());
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_EQ(SoundController::Static, &sc);
}

TEST_F(SoundControllerTest, DisabledMusicPausesAndResumesWhereItWas) {
    SoundController& sc = Build();
    Frames(30);
    auto& backend = static_cast<NullAudioBackend&>(AudioBackend::Current());
    sc.CloseBG();
    Frames(30);
    // A paused source still counts as playing, so isPlaying can't tell a pause from sound.
    EXPECT_TRUE(bg->isPlaying());  // paused, still there
    sc.PlayBG();
    Frames(1);
    EXPECT_TRUE(bg->isPlaying());
    EXPECT_GT(backend.PlayingCount(), 0);
    // Index 1 of backgrounds is loopClip, a different clip from the one playing.
    sc.ChangeBackgroundMusic(1);
    EXPECT_FALSE(bg->isPlaying());  // a new tune waits for Play
}

}  // namespace
}  // namespace lanehop::test
