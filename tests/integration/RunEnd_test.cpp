// A crash whose continue offer runs out ends the run, and "PlayAgain" starts the next one from a freshly
// loaded game scene.
#include "core/RunStats.h"
#include "runner/RunnerContactFixture.h"

namespace lanehop::test {
namespace {

class RunEndTest : public RunnerContactFixture {
protected:
    void SetUp() override {
        RunnerContactFixture::SetUp();
        RunStats::Runs().clear();
    }
    void TearDown() override {
        RunnerContactFixture::TearDown();
        RunStats::Runs().clear();
    }
};

TEST_F(RunEndTest, ACrashEndsTheRunOnceItsOfferRunsOutAndPlayAgainStartsTheNextOne) {
    PlayerController& pc = Running(1);
    Pickup("Magnet", Ahead(pc, 3.0f));  // still on when the run ends
    Wall("Pf_Wall", "Obstacle", Ahead(pc, 8.0f));
    ASSERT_TRUE(RunUntil([&] { return Dead(pc); }, 30));
    ASSERT_TRUE(pc.isMagnetIndicator);
    const double crash = Time::timeAsDouble;
    Vex_IngameUiControl& hud = *Vex_IngameUiControl::Static;
    ASSERT_TRUE(RunUntil([&] { return hud.continueOfferOpen(); }, 90));
    EXPECT_NEAR(Time::timeAsDouble - crash, 1.5, 0.05);
    EXPECT_TRUE(Vex_IngameUiControl::isGameEnd);
    // Nobody takes the offer: its clock runs out into the end of the run.
    ASSERT_TRUE(RunUntil([&] { return hud.isShowGameEndMenu; }, 160));
    EXPECT_NEAR(Time::timeAsDouble - crash, 1.5 + 4.8, 0.1);

    const Handle<MainMenuScreens> oldMenu(MainMenuScreens::main);  // a new menu may reuse the address
    oldMenu->OnButtunClick("PlayAgain");
    EXPECT_TRUE(GameData::PlayAgain);
    EXPECT_EQ(GameData::restartGameNum, 1);
    ASSERT_TRUE(RunUntil([&] { return MainMenuScreens::main && !oldMenu && GameController::Static; }, 30));
    ASSERT_EQ(RunStats::Runs().size(), 1u);  // the first run was recorded as its scene went
    const RunRecord& first = RunStats::Runs()[0];
    EXPECT_EQ(first.chapter, 1);
    EXPECT_EQ(first.deaths, 1);
    EXPECT_EQ(first.cause_of_death, "Pf_Wall");
    EXPECT_EQ(first.magnets, 1);
    EXPECT_EQ(first.multipliers + first.jet_packs + first.jump_shoes + first.projectile_refills, 0);
    GameController& gc = *GameController::Static;
    EXPECT_EQ(gc.currentGameState, GameState::SelectPlayer);
    const double loaded = Time::timeAsDouble;  // within a frame of the new menu's start
    ASSERT_TRUE(RunUntil([&] { return gc.currentGameState == GameState::Ready; }, 30));
    EXPECT_NEAR(Time::timeAsDouble - loaded, 0.5, 0.05);
    EXPECT_FALSE(GameData::PlayAgain);

    PlayerController* next = InputController::Static->playerScript.get();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, &pc);
    WaitUntilPlaying();
    ASSERT_TRUE(RunUntil(
        [&] { return Vex_IngameUiControl::Static && next->CurrentState == PlayerStates::PlayerAlive; }, 60));
    // A fresh runner and HUD: the last run's end and magnet are gone.
    EXPECT_EQ(next->Coin, 0);
    EXPECT_FALSE(next->isMagnetIndicator);
    EXPECT_FALSE(coinControl::isONMagetPower);
    EXPECT_FALSE(Vex_IngameUiControl::isGameEnd);
    EXPECT_FALSE(Vex_IngameUiControl::Static->isShowGameEndMenu);
    EXPECT_EQ(gc.currentScene, 1);
    const float z = next->transform().position().z;
    Frames(30);
    EXPECT_GT(next->transform().position().z, z + 5.0f);
}

}  // namespace
}  // namespace lanehop::test
