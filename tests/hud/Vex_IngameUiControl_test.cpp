// The HUD's counters on a bare run: a run controller set playing and the HUD with its labels and
// pop-up machines (their triggers stay set, as no animator system consumes them here).
#include "hud/Vex_IngameUiControl.h"

#include <string>
#include <vector>

#include "content/ui/HudPopups.h"
#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Builds the HUD by hand on an empty world for each test. The tests write its public fields, run
// frames and read back label texts, triggers and stored values.
class HudTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared before any component is added, because the HUD takes its starting values from
        // the store when it starts.
        PrefsStore::ResetForTests();
        Time::timeScale = 1.0f;
        gc = &GameObject::Create("GameController")->AddComponent<GameController>();
        GameObject* go = GameObject::Create("HUD");
        hud = &go->AddComponent<Vex_IngameUiControl>();
        hud->coinsCountText = &Label(*go, "Coins");
        hud->distanceCountText = &Label(*go, "Distance");
        hud->multiplierCountText = &Label(*go, "Multiplier");
        hud->missionCompletedText = &Label(*go, "Mission");
        hud->ProjectileCountText = &Label(*go, "Projectiles");
        hud->highestScoreText = &Label(*go, "Best");
        hud->moveIndicatorAnim = &Anim(*go, "MissionNotice", HudPopups::MissionNoticeController());
        hud->powerIndicatorAnim = &Anim(*go, "PowerUp", HudPopups::PowerUpController());
        hud->highestScoreAnim = &Anim(*go, "BestPopup", HudPopups::HighestScoreController());
        Frames(1);  // starts: the HUD reads the store, the run controller becomes Static
        // Set after the starting frame, so a test body begins with nothing counted: distance 0 and
        // no coins.
        gc->currentGameState = GameState::Playing;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Comes after the base teardown, so anything written to the store while that runs is
        // cleared as well.
        PrefsStore::ResetForTests();
        Time::timeScale = 1.0f;
    }
    static UILabel& Label(GameObject& hudObject, const std::string& name) {
        return GameObject::Create(name, &hudObject.transform())->AddComponent<UILabel>();
    }
    // The animator keeps the address of c and makes no copy, so the controller must outlive it; do
    // not pass a temporary.
    static Animator& Anim(GameObject& hudObject, const std::string& name, const AnimatorController& c) {
        auto& a = GameObject::Create(name, &hudObject.transform())->AddComponent<Animator>();
        a.controller = &c;
        return a;
    }
    const std::string& Text(const Handle<UILabel>& label) const { return label->text; }
    // The pickup counter stands at 1 before the first jet pack is handed out, hence the
    // subtraction.
    int JetPacks() const { return gc->newPowerUp - 1; }

    GameController* gc = nullptr;
    Vex_IngameUiControl* hud = nullptr;
};

struct DigitCase {
    const char* name;
    float distance;
    int coins;
    const char* distanceText;
    const char* coinsText;
};

class HudDigitsTest : public HudTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(HudDigitsTest, CountersShowTheirPaddedDigits) {
    const DigitCase& c = GetParam();
    hud->multiplierValue = 0.0f;  // the distance stays where it is set
    hud->inGameDistance = c.distance;
    hud->inGameCoinCount = c.coins;
    Frames(1);
    EXPECT_EQ(Text(hud->distanceCountText), c.distanceText);
    EXPECT_EQ(Text(hud->coinsCountText), c.coinsText);
}

// The two half cases belong together: rounding halves up would pass 13.5 but turn 12.5 into 13.
// Both values are exact in a float, so they are true ties. The padding is a minimum width, six
// digits for distance and three for coins, and longer numbers keep all their digits. The case
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Formats, HudDigitsTest,
                         ::testing::Values(DigitCase{"Zero", 0.0f, 0, "000000", "000"},
                                           DigitCase{"HalfRoundsDownToEven", 12.5f, 5, "000012", "005"},
                                           DigitCase{"HalfRoundsUpToEven", 13.5f, 7, "000014", "007"},
                                           DigitCase{"BelowHalf", 99.49f, 99, "000099", "099"},
                                           DigitCase{"SevenDigitsAllShown", 1234567.0f, 1234, "1234567",
                                                     "1234"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The nearest float to 0.1 is about 0.1000000015, so printing it with too many digits would show a
// tail. Whole values must come out without a decimal point.
TEST_F(HudTest, MultiplierShowsTheShortestDecimal) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{1.0f, "x 1"}, {2.0f, "x 2"}, {0.1f, "x 0.1"}, {16.0f, "x 16"}};
    for (const auto& c : cases) {
        hud->multiplierValue = c.value;
        Frames(1);
        EXPECT_EQ(Text(hud->multiplierCountText), c.text);
    }
}

TEST_F(HudTest, TheRunStartsWithTheStoredMultiplierAndZeroes) {
    EXPECT_FLOAT_EQ(hud->multiplierValue, 1.0f);
    EXPECT_EQ(Text(hud->coinsCountText), "000");
    EXPECT_EQ(Text(hud->distanceCountText), "000000");
    EXPECT_EQ(Text(hud->multiplierCountText), "x 1");
    // Compared with the controller's own total, not a literal, so a change of the starting stock
    // does not break the test.
    EXPECT_EQ(Text(hud->ProjectileCountText), std::to_string(gc->TotalProjectileCount));
}

// The step is the 30 fps frame's: multiplier 2 at time scale 1.5 adds 3 a frame at 30 fps.
TEST_F(HudTest, DistanceGrowsByMultiplierTimesTimeScaleAThirtiethOfASecond) {
    hud->multiplierValue = 2.0f;
    Time::timeScale = 1.5f;
    Frames(10);
    EXPECT_NEAR(hud->inGameDistance, 30.0f, 1e-3f);
    EXPECT_EQ(Text(hud->distanceCountText), "000030");
}

// Drives the loop directly to choose the frame length. Adding 0.5 rounds to the nearest whole
// frame count, such as 7200 for 120 s at 60 fps. Returning the difference lets a run begin at a
// distance other than zero. It needs a started HUD in Static.
float DistanceAfter(double seconds, double fps) {
    Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    const float start = hud->inGameDistance;
    const int frames = static_cast<int>(seconds * fps + 0.5);
    for (int i = 0; i < frames; ++i) GameLoop::RunFrame(1.0 / fps);
    return hud->inGameDistance - start;
}

// The same run at another frame rate scores the same, also deep into a long run where a float sum
// would drift with the number of steps.
TEST_F(HudTest, TheSameRunScoresTheSameAtThirtyAndSixtyFramesASecond) {
    hud->multiplierValue = 2.0f;
    Time::timeScale = 1.237f;
    const float at30 = DistanceAfter(120.0, 30.0);
    hud->inGameDistance = 0.0f;
    const float at60 = DistanceAfter(120.0, 60.0);
    EXPECT_NEAR(at30, 2.0f * 1.237f * 30.0f * 120.0f, 0.05f);
    EXPECT_NEAR(at60, at30, 0.05f);
    // Past a million a float step is 1/16: this scale rounds the 30 and 60 fps steps apart.
    Time::timeScale = 1.2688f;
    // At this size a plain float sum would round each 30 fps step of 2.5376 to 2.5625 and each 60
    // fps step of 1.2688 to 1.25. Over 60 s that gives 4612.5 against 4500, far outside the
    // tolerance below.
    hud->inGameDistance = 1.0e6f;
    const float far30 = DistanceAfter(60.0, 30.0);
    hud->inGameDistance = 1.0e6f;
    const float far60 = DistanceAfter(60.0, 60.0);
    EXPECT_NEAR(far60, far30, 0.2f);
}

TEST_F(HudTest, AHitchCountsNoMoreThanTheGameTimeItLetsPass) {
    hud->multiplierValue = 1.0f;
    // Counted in full, this one frame would add 5 x 30 = 150; the distance may grow just by what
    // the capped delta time allows.
    GameLoop::RunFrame(5.0);
    EXPECT_NEAR(hud->inGameDistance, Time::maximumDeltaTime * 30.0f, 1e-3f);
}

// Coin counts set frame by frame, and the jet-pack pickups handed out after each.
TEST_F(HudTest, JetPacksComeAtTwoHundredSixHundredAndEighteenHundredCoins) {
    const struct {
        int coins;
        int jetPacks;
    } steps[] = {{199, 0}, {201, 1}, {202, 1}, {599, 1}, {600, 2}, {601, 2}, {1799, 2}, {1800, 3}, {5399, 3}};
    // The thresholds triple, 200, 600, 1800, along with coinBoost, which is 3 after the first
    // pickup and 27 after the third. By that rule the next one lies at 200 x 27 = 5400, so 5399 is
    // one coin short.
    for (const auto& s : steps) {
        hud->inGameCoinCount = s.coins;
        Frames(1);
        EXPECT_EQ(JetPacks(), s.jetPacks) << "at " << s.coins << " coins";
    }
    EXPECT_EQ(hud->coinBoost, 27);
}

TEST_F(HudTest, TwoCoinsInOneFrameAcrossTheThresholdStillGiveOneJetPack) {
    hud->inGameCoinCount = 199;
    Frames(1);
    // The HUD is not shown a count of exactly 200, so a test for equality would miss the pickup.
    // The further frames at 201 check that staying above the threshold does not hand out another.
    hud->inGameCoinCount = 201;
    Frames(3);
    EXPECT_EQ(JetPacks(), 1);
    EXPECT_EQ(hud->coinBoost, 3);
}

// A task is announced when its mission count is zero or less and its state key is 1. Announcing
// sets the state to 2, which keeps it from being repeated. Coins come before jumps although the
// jump keys are written first here.
TEST_F(HudTest, MissionNoticeAnnouncesOneTaskAFrameInOrderAndOnce) {
    PrefsStore::SetInt(PrefsKeys::MissionJumpCount, -2);
    PrefsStore::SetInt(PrefsKeys::JumpCount, 1);
    PrefsStore::SetInt(PrefsKeys::MissionCoinsCount, 0);
    PrefsStore::SetInt(PrefsKeys::CollectCoins, 1);
    PrefsStore::SetInt(PrefsKeys::MissionFlyPowerCount, 3);  // still open
    PrefsStore::SetInt(PrefsKeys::FlyPower, 1);
    PrefsStore::SetInt(PrefsKeys::Mission2XPowerCount, 0);  // done but never armed
    Frames(1);
    EXPECT_EQ(Text(hud->missionCompletedText), "Collect Coins Completed");
    EXPECT_TRUE(hud->moveIndicatorAnim->IsTriggerSet("NewPosition"));
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::CollectCoins), 2);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::JumpCount), 1) << "the second task waits for the next frame";
    Frames(1);
    EXPECT_EQ(Text(hud->missionCompletedText), "Jump Completed");
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::JumpCount), 2);
    Frames(30);
    EXPECT_EQ(Text(hud->missionCompletedText), "Jump Completed");
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::FlyPower), 1);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TwoXPower), 0);
    EXPECT_FALSE(hud->moveIndicatorAnim->IsTriggerSet("Previous"));
    Frames(4 * 30);  // 4 s after the first notice
    EXPECT_TRUE(hud->moveIndicatorAnim->IsTriggerSet("Previous"));
}

TEST_F(HudTest, PausedNoLabelChangesNoNoticeAndThePendingHidesWait) {
    hud->ShowPowerIndicatorAnim();
    hud->ShowHighestIndicatorAnim();
    Frames(30);
    Time::timeScale = 0.0f;
    const std::string distance = Text(hud->distanceCountText);
    const float before = hud->inGameDistance;
    // These values change while time stands still and must show up on the first running frame, not
    // before.
    hud->inGameCoinCount = 250;
    hud->multiplierValue = 2.0f;
    PrefsStore::SetInt(PrefsKeys::CollectCoins, 1);
    Frames(10 * 30);
    EXPECT_EQ(Text(hud->coinsCountText), "000");
    EXPECT_EQ(Text(hud->distanceCountText), distance);
    EXPECT_EQ(hud->inGameDistance, before);
    EXPECT_EQ(Text(hud->multiplierCountText), "x 1");
    EXPECT_EQ(Text(hud->missionCompletedText), "");
    EXPECT_EQ(JetPacks(), 0);
    EXPECT_FALSE(hud->powerIndicatorAnim->IsTriggerSet("HidePowerUps"));
    EXPECT_FALSE(hud->highestScoreAnim->IsTriggerSet("HideHighestScore"));

    Time::timeScale = 1.0f;
    Frames(1);
    EXPECT_EQ(Text(hud->coinsCountText), "250");
    EXPECT_EQ(Text(hud->multiplierCountText), "x 2");
    EXPECT_EQ(Text(hud->missionCompletedText), "Collect Coins Completed");
    EXPECT_EQ(JetPacks(), 1);
    // The 30 frames before the pause and 1 + 58 after it make 89, one short of the 90 that 3 s
    // take at 30 fps. The 300 paused frames do not count.
    Frames(2 * 30 - 2);
    EXPECT_FALSE(hud->powerIndicatorAnim->IsTriggerSet("HidePowerUps"));
    Frames(2);
    EXPECT_TRUE(hud->powerIndicatorAnim->IsTriggerSet("HidePowerUps")) << "3 s of game time after the show";
    EXPECT_TRUE(hud->highestScoreAnim->IsTriggerSet("HideHighestScore"));
}

TEST_F(HudTest, NothingIsCountedOutsidePlayingOrWhileTheRunnerIsDown) {
    // Each pass leaves one condition blocking: first the game state, then the fallen runner while
    // the state is Playing.
    for (const bool down : {false, true}) {
        gc->currentGameState = down ? GameState::Playing : GameState::Pause;
        Vex_IngameUiControl::isGameEnd = down;
        hud->inGameCoinCount = 300;
        Frames(30);
        EXPECT_EQ(hud->inGameDistance, 0.0f);
        EXPECT_EQ(Text(hud->coinsCountText), "000");
        EXPECT_EQ(JetPacks(), 0);
    }
    // The flag is static and outlives this HUD, and HudTest does not reset it, so it is cleared
    // here for the tests that follow.
    Vex_IngameUiControl::isGameEnd = false;
}

TEST_F(HudTest, BestDistancePopupShowsTheStoredBestOnceTheRunPassesIt) {
    PrefsStore::SetFloat(PrefsKeys::BestDistance, 40.5f);
    // The fixture's HUD has already read the store, so a new one is needed to pick up this best
    // distance. It gets just the pop-up's label and animator; its other labels stay unset.
    GameObject* go = GameObject::Create("SecondHud");
    auto& second = go->AddComponent<Vex_IngameUiControl>();
    second.highestScoreText = &Label(*go, "Best");
    second.highestScoreAnim = &Anim(*go, "BestPopup", HudPopups::HighestScoreController());
    hud->gameObject().SetActive(false);
    Frames(1);
    second.multiplierValue = 1.0f;
    // At one unit a frame the run is now at 39 or 40, depending on whether the starting frame
    // counted, and still below 40.5. Two more frames take it past that either way.
    Frames(39);
    EXPECT_FALSE(second.highestScoreAnim->IsTriggerSet("ShowHighestScore"));
    Frames(2);
    EXPECT_TRUE(second.highestScoreAnim->IsTriggerSet("ShowHighestScore"));
    EXPECT_EQ(second.highestScoreText->text, "40") << "ties go to the even neighbour";
}

}  // namespace
}  // namespace lanehop::test
