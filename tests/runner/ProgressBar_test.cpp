// The power-up bars are the power-ups' timers: real pickups in the game scene start them, and each
// level drains its bar in its own time.
#include "runner/ProgressBar.h"

#include <ostream>
#include <string>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "runner/RunnerContactFixture.h"

namespace lanehop::test {
namespace {

struct BarCase {
    const char* tag;
    std::string_view key;
    int level;  // 0: the key was never stored
    double seconds;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of BarCase.
void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.tag << " level " << c.level;
}

// Picks the runner's flag that belongs to a pickup's tag. A tag not listed falls through to the
// fly mode flag, so a misspelt tag in a row would watch the wrong power-up.
bool Active(const PlayerController& pc, std::string_view tag) {
    if (tag == "Magnet") return pc.isMagnetIndicator;
    if (tag == "Multiplier") return pc.isMultiplierIndicator;
    if (tag == "JumpMode") return pc.isJumpModeIndicator;
    return pc.isFlyModeIndicator;
}

class BarDurationTest : public RunnerContactFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarDurationTest, APickupLastsTheTimeItsLevelGivesThenItsBarIsFullAgain) {
    const BarCase c = GetParam();
    // The level is stored before the scene loads. A level of 0 writes nothing, and its row expects
    // the same 25/3 s as level 1.
    if (c.level > 0) PrefsStore::SetInt(c.key, c.level);
    PlayerController& pc = Running();
    Pickup(c.tag, Ahead(pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return Active(pc, c.tag); }, 20));
    const double taken = Time::timeAsDouble;  // the bar drained for this frame already
    // 2100 frames are 70 s, above the longest row of 60 s, so the limit leaves room for every
    // level. The 0.05 s tolerance below is one and a half frames.
    ASSERT_TRUE(RunUntil([&] { return !Active(pc, c.tag); }, 2100));
    EXPECT_NEAR(Time::timeAsDouble - taken, c.seconds, 0.05);
    const ProgressBar& bars = *ProgressBar::main;
    for (const UISprite* bar : {bars.magnetProgressBar.get(), bars.multiplierProgressBar.get(),
                                bars.flyModeProgressBar.get(), bars.jumpModeProgressbar.get()}) {
        EXPECT_EQ(bar->fillAmount(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BarDurationTest,
                         ::testing::Values(BarCase{"Magnet", PrefsKeys::MagnetCountIngame, 1, 25.0 / 3.0},
                                           BarCase{"Magnet", PrefsKeys::MagnetCountIngame, 0, 25.0 / 3.0},
                                           BarCase{"Multiplier", PrefsKeys::MultiplierCountIngame, 2, 12.5},
                                           BarCase{"JumpMode", PrefsKeys::JumpPowerIngame, 3, 25.0},
                                           BarCase{"FlyMode", PrefsKeys::FlyPowerIngame, 4, 30.0},
                                           BarCase{"Magnet", PrefsKeys::MagnetCountIngame, 5, 35.0},
                                           BarCase{"JumpMode", PrefsKeys::JumpPowerIngame, 11, 60.0}),
                         [](const auto& info) {
                             // The suffix keeps the two 25/3 s magnet rows apart, as MagnetLevel1
                             // and MagnetNeverBought; GoogleTest needs unique names without spaces
                             // or punctuation.
                             const int level = info.param.level;
                             return std::string(info.param.tag) +
                                    (level > 0 ? "Level" + std::to_string(level) : "NeverBought");
                         });

class ProgressBarTest : public RunnerContactFixture {};

TEST_F(ProgressBarTest, NothingDrainsWhilePausedOrOutsideThePlayingState) {
    PlayerController& pc = Running();
    Pickup("Magnet", Ahead(pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.isMagnetIndicator; }, 20));
    UISprite& bar = *ProgressBar::main->magnetProgressBar;
    GameController& gc = *GameController::Static;
    const float fill = bar.fillAmount();
    // Time and game state are stopped in turn, so each is shown to hold the bar alone. 300 frames
    // are 10 s, more than the 25/3 s of an unstored level, so a bar that kept draining would have
    // run out.
    Time::timeScale = 0.0f;
    Frames(300);
    EXPECT_EQ(bar.fillAmount(), fill);
    Time::timeScale = 1.0f;
    gc.currentGameState = GameState::Pause;
    Frames(300);
    EXPECT_EQ(bar.fillAmount(), fill);
    EXPECT_TRUE(pc.isMagnetIndicator);
    gc.currentGameState = GameState::Playing;
    Frames(1);
    EXPECT_LT(bar.fillAmount(), fill);
}

TEST_F(ProgressBarTest, AMagnetTakenTwoSecondsBeforeTheEndLastsItsFullTimeFromThatPickup) {
    PlayerController& pc = Running();
    Pickup("Magnet", Ahead(pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.isMagnetIndicator; }, 20));
    const double first = Time::timeAsDouble;
    while (Time::timeAsDouble - first < 25.0 / 3.0 - 2.0) Frames(1);
    Pickup("Magnet", Ahead(pc, 1.0f));
    // The flag is still set from the first magnet, so the second pickup is recognised by its
    // sound; Running cleared the record, which makes the expected count 2. Without a refill the
    // magnet would end about 2 s after this point.
    ASSERT_TRUE(RunUntil([&] { return sounds->Count("PickUp") == 2; }, 10));
    const double second = Time::timeAsDouble;
    ASSERT_TRUE(RunUntil([&] { return !pc.isMagnetIndicator; }, 400));
    EXPECT_NEAR(Time::timeAsDouble - second, 25.0 / 3.0, 0.05);
    EXPECT_FALSE(pc.magnet->activeSelf());
    EXPECT_FALSE(coinControl::isONMagetPower);
}

TEST_F(ProgressBarTest, TheMultiplierEndsBackAtTheBoughtLevel) {
    PrefsStore::SetInt(PrefsKeys::MultiplierCountIngame, 2);
    PlayerController& pc = Running();
    Vex_IngameUiControl& hud = *Vex_IngameUiControl::Static;
    EXPECT_EQ(hud.multiplierValue, 2.0f);
    Pickup("Multiplier", Ahead(pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.isMultiplierIndicator; }, 20));
    EXPECT_EQ(hud.multiplierValue, 4.0f);
    // Level 2 lasts 12.5 s, or 375 frames, which fits in the 400 allowed. The value must return to
    // the stored 2, not to 1.
    ASSERT_TRUE(RunUntil([&] { return !pc.isMultiplierIndicator; }, 400));
    EXPECT_EQ(hud.multiplierValue, 2.0f);
}

}  // namespace
}  // namespace lanehop::test
