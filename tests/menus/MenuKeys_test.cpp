// The desktop's keys at the end of a run: while the end screen has no buttons of its own, Space plays
// again in the same chapter and Escape goes home; once it has them, they answer and the keys here stay
// quiet, so nothing is pressed twice. During a run the keys are not the menu's (Escape pauses).
#include "menus/MenuKeys.h"

#include <vector>

#include "menus/PanelAnim.h"
#include "menus/UIAssistant.h"
#include "platform/engine/Application.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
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
    // A run in chapter 1 that has crashed, turned the continue offer down and shows its end.
    void EndARun() {
        PlayerController& pc = Running(1);
        Wall("Pf_Wall", "Obstacle", Ahead(pc, 8.0f));
        ASSERT_TRUE(RunUntil([] { return Vex_IngameUiControl::isGameEnd; }, 150));
        ASSERT_TRUE(RunUntil([] { return MainMenuScreens::main != nullptr; }, 1));
        MainMenuScreens::main->OnButtunClick("CloseContinuePanel");
        ASSERT_TRUE(RunUntil(
            [] { return Vex_IngameUiControl::Static && Vex_IngameUiControl::Static->isShowGameEndMenu; },
            400));
        oldMenu = MainMenuScreens::main;
    }
    // Takes the end screen's own buttons away, as a scene without them would be.
    static void StripEndScreenButtons() {
        std::vector<UIButton*> buttons;
        for (const Handle<PanelAnim>& p : UIAssistant::main->panels) {
            if (p->page.name == "GameEndMenu")
                p->gameObject().GetComponentsInChildren<UIButton>(buttons, true);
        }
        for (UIButton* b : buttons) Object::Destroy(b);
        Frames(1);
    }
    bool NewSceneLoaded() const {
        return MainMenuScreens::main && MainMenuScreens::main != oldMenu && GameController::Static;
    }
    MainMenuScreens* oldMenu = nullptr;
    UISystem ui;
};

TEST_F(MenuKeysTest, WithoutEndScreenButtonsSpacePlaysAgainAndEscapeGoesHome) {
    struct Case {
        const char* name;
        KeyCode key;
        int restarts;
        GameState next;
    };
    const Case cases[] = {
        {"Space", KeyCode::Space, 1, GameState::Ready},
        {"Return", KeyCode::Return, 1, GameState::Ready},
        {"Escape", KeyCode::Escape, 0, GameState::SelectPlayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::restartGameNum = 0;
        EndARun();
        StripEndScreenButtons();
        ASSERT_FALSE(MenuKeys::EndScreenHasButtons());
        Tap(c.key);
        ASSERT_TRUE(RunUntil([&] { return NewSceneLoaded(); }, 30));
        Frames(30);  // past the half second a replay waits
        EXPECT_EQ(GameData::restartGameNum, c.restarts);
        if (c.next == GameState::SelectPlayer) {
            EXPECT_EQ(GameController::Static->currentGameState, GameState::SelectPlayer);
            EXPECT_EQ(MainMenuScreens::currentScreen, MainMenuScreens::MenuScreens::MainMenu);
        } else {
            EXPECT_NE(GameController::Static->currentGameState, GameState::SelectPlayer);
        }
        EXPECT_FALSE(Application::quitRequested());
    }
}

// The end screen's Play Again, clicked, replays once: the click is the button's, not also a key's.
TEST_F(MenuKeysTest, TheEndScreensOwnButtonsLeaveTheKeysQuiet) {
    EndARun();
    ASSERT_TRUE(MenuKeys::EndScreenHasButtons());
    UIButton* again = nullptr;
    for (int i = 0; i < 200 && !again; ++i) {
        std::vector<UIButton*> buttons;
        for (const Handle<PanelAnim>& p : UIAssistant::main->panels) {
            if (p->page.name == "GameEndMenu") p->gameObject().GetComponentsInChildren<UIButton>(buttons);
        }
        for (UIButton* b : buttons) {
            if (b->gameObject().name == "PlayAgain" && b->rect()->laidOut()) again = b;
        }
        if (!again) Frames(1);
    }
    ASSERT_NE(again, nullptr) << "the end screen shows its Play Again";
    Frames(30);
    const Vector2 at = again->rect()->screenRect().center();
    input.QueuePointer(InputSystem::PointerAction::Down, at.x, at.y);
    Frames(1);
    input.QueuePointer(InputSystem::PointerAction::Up, at.x, at.y);
    ASSERT_TRUE(RunUntil([&] { return NewSceneLoaded(); }, 30));
    EXPECT_EQ(GameData::restartGameNum, 1);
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
