// The desktop's keys at the end of a run: Space plays again in the same chapter, Escape goes home;
// during a run they are not the menu's (Escape pauses, through the widget kit's back key).
#include "menus/MenuKeys.h"

#include "platform/ui/UISystem.h"
#include "runner/RunnerContactFixture.h"

namespace lanehop::test {
namespace {

class MenuKeysTest : public RunnerContactFixture {
protected:
    void SetUp() override {
        RunnerContactFixture::SetUp();
        GameLoop::AddSystem(&ui);
    }
    // A run in chapter 1 that has crashed and shows its end.
    void EndARun() {
        PlayerController& pc = Running(1);
        Wall("Pf_Wall", "Obstacle", Ahead(pc, 8.0f));
        ASSERT_TRUE(RunUntil(
            [] { return Vex_IngameUiControl::Static && Vex_IngameUiControl::Static->isShowGameEndMenu; },
            150));
        oldMenu = MainMenuScreens::main;
    }
    bool NewSceneLoaded() const {
        return MainMenuScreens::main && MainMenuScreens::main != oldMenu && GameController::Static;
    }
    MainMenuScreens* oldMenu = nullptr;
    UISystem ui;
};

TEST_F(MenuKeysTest, SpaceAfterTheEndStartsTheNextRun) {
    EndARun();
    Tap(KeyCode::Space);
    ASSERT_TRUE(RunUntil([&] { return NewSceneLoaded(); }, 30));
    ASSERT_TRUE(RunUntil([] { return GameController::Static->currentGameState == GameState::Ready; }, 30));
    EXPECT_EQ(GameData::restartGameNum, 1);
}

TEST_F(MenuKeysTest, EscapeAfterTheEndGoesHomeToTheMainMenu) {
    EndARun();
    Tap(KeyCode::Escape);
    ASSERT_TRUE(RunUntil([&] { return NewSceneLoaded(); }, 30));
    Frames(30);  // past the half second a replay would wait
    EXPECT_EQ(GameController::Static->currentGameState, GameState::SelectPlayer);
    EXPECT_EQ(MainMenuScreens::currentScreen, MainMenuScreens::MenuScreens::MainMenu);
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(MenuKeysTest, KeysDuringARunDoNotEndOrRestartIt) {
    PlayerController& pc = Running(1);
    const int scene = SceneManager::GetActiveScene().id;
    Tap(KeyCode::Escape);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Pause) << "Escape pauses instead";
    Tap(KeyCode::Return);
    Tap(KeyCode::Space);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Pause);
    Tap(KeyCode::Escape);
    Frames(5);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Playing);
    EXPECT_EQ(SceneManager::GetActiveScene().id, scene);
    EXPECT_EQ(pc.CurrentState, PlayerStates::PlayerAlive);
    EXPECT_FALSE(Application::quitRequested());
}

}  // namespace
}  // namespace lanehop::test
