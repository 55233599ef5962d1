// The HUD of the real game scene with the widget kit: its buttons through the real pointer path, the
// paused page over it (by buttons and keys), the scene's pages at start, and the HUD's layout on
// upright phones and on a landscape window.
#include <string>
#include <vector>

#include "hud/HudButtons.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/PanelAnim.h"
#include "menus/UIAssistant.h"
#include "platform/engine/Application.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "runner/ProgressBar.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

// Drives the HUD of a started run with queued pointer events and key taps, one frame at a time,
// and checks the game state, the pages and the widget rectangles that result. SetUp registers the
// UI system and starts the run, so these tests begin with the runner playing and the HUD present.
// Press and Click take their positions from the current layout, and so exercise the same hit
// testing as a finger. The page test further down uses the plain scene fixture without a run,
// while the layout test inherits this one and repeats for several window sizes.
class HudSceneTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        UILayout::Reset();
        GameLoop::AddSystem(&ui);
        pc = StartRun(1);
        WaitUntilPlaying();
        // The HUD may appear some frames after play begins, so it gets up to 60. If it is still
        // missing, the fatal assertion keeps the test body from running on a null pointer.
        for (int i = 0; i < 60 && !Vex_IngameUiControl::Static; ++i) Frames(1);
        hud = Vex_IngameUiControl::Static;
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(pc, nullptr);
        Frames(1);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        UILayout::Reset();
    }
    // Finds hidden widgets too, such as the paused page before it opens. Objects of that name
    // without a UIRect are skipped. The reference belongs to the current scene, so look it up
    // again after a scene change.
    static GameObject& Named(std::string_view name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            if (!found && go.name == name && go.GetComponent<UIRect>()) found = &go;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static Vector2 Centre(std::string_view name) {
        return Named(name).GetComponent<UIRect>()->screenRect().center();
    }
    // One event and one frame, so the effect of each pointer step can be checked before the next.
    void Press(InputSystem::PointerAction action, Vector2 p) {
        input.QueuePointer(action, p.x, p.y);
        Frames(1);
    }
    void Click(std::string_view button) {
        // Taken once, so the release lands where the press did even if the press moves or hides
        // the button.
        const Vector2 at = Centre(button);
        Press(InputSystem::PointerAction::Down, at);
        Press(InputSystem::PointerAction::Up, at);
    }
    static GameState State() { return GameController::Static->currentGameState; }
    static MainMenuScreens::MenuScreens CurrentScreen() { return MainMenuScreens::currentScreen; }

    UISystem ui;
    // Both point into the scene that SetUp started and must not be used once another scene is
    // loaded.
    PlayerController* pc = nullptr;
    Vex_IngameUiControl* hud = nullptr;
};

TEST_F(HudSceneTest, TheThrowButtonThrowsOnItsPressAndIsNeverASwipe) {
    GameController& gc = *GameController::Static;
    const int before = gc.TotalProjectileCount;
    const auto lane = pc->currentLane;
    const Vector2 at = Centre("Throw");
    Press(InputSystem::PointerAction::Down, at);
    // Checked between press and release, which tells a throw on the press from one on a completed
    // click.
    EXPECT_EQ(gc.TotalProjectileCount, before - 1) << "thrown as the press lands";
    EXPECT_EQ(hud->ProjectileCountText->text, std::to_string(before - 1));
    // A drag that starts on the button stays the button's: no lane change, no jump.
    Press(InputSystem::PointerAction::Move, at + Vector2(-400.0f, 0.0f));
    // The drag goes 400 left and then 500 along the other axis, far enough that either leg on the
    // open road would pass for a swipe.
    Press(InputSystem::PointerAction::Move, at + Vector2(-400.0f, 500.0f));
    Press(InputSystem::PointerAction::Up, at + Vector2(-400.0f, 500.0f));
    EXPECT_EQ(gc.TotalProjectileCount, before - 1) << "the release throws nothing more";
    const InputController& in = *InputController::Static;
    EXPECT_FALSE(in.swipeLeft || in.swipeUp || in.isJump);
    EXPECT_EQ(pc->currentLane, lane);
}

TEST_F(HudSceneTest, PauseShowsThePausedPageOverTheHudAndResumeGoesOnAtTheRunsTimeScale) {
    Time::timeScale = 1.2f;
    Click("Pause");
    // Read after the click, when time already stands still, so the 60 frames below must leave it
    // unchanged.
    const float distance = hud->inGameDistance;
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_EQ(CurrentScreen(), MainMenuScreens::MenuScreens::PauseMenu);
    GameObject& page = Named("PauseMenu");
    Frames(60);
    EXPECT_TRUE(page.activeInHierarchy());
    EXPECT_EQ(PanelAnim::uiAnimation, 0) << "its clip ended on real time";
    EXPECT_EQ(page.GetComponent<UIRect>()->alpha, 1.0f);
    EXPECT_TRUE(hud->gameObject().activeInHierarchy()) << "the HUD stays up behind the dimmer";
    EXPECT_EQ(hud->inGameDistance, distance);
    Click("NoGiveUp");
    // The tolerance leaves room for the speed ramp to move the scale a little during the frame
    // that resumes.
    EXPECT_NEAR(Time::timeScale, 1.2f, 1e-3f) << "the run's scale, ramp included, not 1";
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_EQ(CurrentScreen(), MainMenuScreens::MenuScreens::HudMenu);
    EXPECT_FALSE(page.activeInHierarchy()) << "gone at once, so the next swipe is the run's";
    Frames(1);
    EXPECT_GT(hud->inGameDistance, distance);
}

// Escape is the HUD's back key and the paused page's; P toggles. The menu's own keys stay out of it.
TEST_F(HudSceneTest, EscapeAndPPauseTheRunAndResumeIt) {
    struct Case {
        const char* name;
        KeyCode pause;
        KeyCode resume;
    };
    // The third case mixes the keys: a pause made with P must also end with Escape.
    const Case cases[] = {
        {"EscapeEscape", KeyCode::Escape, KeyCode::Escape},
        {"PP", KeyCode::P, KeyCode::P},
        {"PEscape", KeyCode::P, KeyCode::Escape},
    };
    // A new scene has a new id, so an unchanged id at the end shows that no key press reloaded the
    // game.
    const int scene = SceneManager::GetActiveScene().id;
    GameObject& page = Named("PauseMenu");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(c.pause);
        EXPECT_EQ(State(), GameState::Pause);
        EXPECT_EQ(Time::timeScale, 0.0f);
        EXPECT_TRUE(page.activeInHierarchy());
        Frames(3);
        Tap(c.resume);
        EXPECT_EQ(State(), GameState::Playing);
        EXPECT_GT(Time::timeScale, 0.0f);
        EXPECT_FALSE(page.activeInHierarchy());
    }
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().id, scene) << "no key went home or played again";
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(HudSceneTest, ThePausedPagesButtonsTakeTheKeyboardFocus) {
    Tap(KeyCode::P);
    // Nothing has the focus at first, so the first arrow picks the top button instead of moving
    // past it.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.focused(), Named("NoGiveUp").GetComponent<UIButton>()) << "Resume first";
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.focused(), Named("Home").GetComponent<UIButton>());
    // Back from Home to NoGiveUp, so Return presses the button that resumes; on Home it would
    // leave the run.
    Tap(KeyCode::UpArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(HudSceneTest, HomeOnThePausedPageOpensAFreshSceneOnTheMainMenu) {
    const int scene = SceneManager::GetActiveScene().id;
    Click("Pause");
    Frames(20);
    Click("Home");
    for (int i = 0; i < 30 && SceneManager::GetActiveScene().id == scene; ++i) Frames(1);
    ASSERT_NE(SceneManager::GetActiveScene().id, scene);
    Frames(30);  // past the half second a replay would wait
    // Fetched after the change of scene, because the menu object of the old scene is gone with it.
    const MainMenuScreens& menu = *MainMenuScreens::main;
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(GameData::PlayAgain);
    EXPECT_EQ(State(), GameState::SelectPlayer);
    EXPECT_EQ(CurrentScreen(), MainMenuScreens::MenuScreens::MainMenu);
    EXPECT_TRUE(menu.MainMenuParent->activeInHierarchy());
    EXPECT_FALSE(menu.HudMenuParent->activeInHierarchy());
    EXPECT_FALSE(Named("PauseMenu").activeInHierarchy());
}

TEST_F(HudSceneTest, ThePowerUpRowsShowTheirBarsDraining) {
    GameObject& row = *hud->magnetIndicator;
    // Starts from a row known to be hidden, whatever the run has done so far. The row and the flag
    // are then set by hand, and the bar must drain from them alone.
    pc->switchOffMagnet();
    Frames(1);
    EXPECT_FALSE(row.activeSelf());
    // What the runner's magnet pickup does to the HUD, without a magnet on the road.
    row.SetActive(true);
    pc->isMagnetIndicator = true;
    Frames(30);
    const UISprite& bar = *ProgressBar::main->magnetProgressBar;
    EXPECT_LT(bar.fillAmount(), 1.0f);
    // The fill amount would fall even for a bar that is never drawn, so its rectangle is checked
    // as well.
    EXPECT_TRUE(bar.rect()->laidOut()) << "the draining bar is on screen";
    EXPECT_GT(bar.rect()->screenRect().width, 0.0f);
}

// Builds on the plain scene fixture: no run is started and no UISystem is registered, so the test
// presses Play by calling the menu directly.
class GameScenePagesTest : public GameSceneFixture {};

// The scene opens on the main menu's page with every other page hidden; Play hands over to the HUD's.
TEST_F(GameScenePagesTest, TheSceneOpensOnTheMainMenuPageAndPlayHandsOverToTheHud) {
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    Frames(2);
    const UIAssistant* pages = UIAssistant::main;
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->panels.size(), 16u + 4u);  // the pages and the ninja carousel's four dialogs
    const MainMenuScreens& menu = *MainMenuScreens::main;
    // Lists the open pages by their own active flag, in panel order. Comparing the whole list
    // proves that one page is open and the others are closed.
    auto shown = [&] {
        std::vector<std::string> names;
        for (const Handle<PanelAnim>& p : pages->panels) {
            if (p->gameObject().activeSelf()) names.push_back(p->gameObject().name);
        }
        return names;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"MainPanel"});
    EXPECT_EQ(menu.MainMenuParent.get(), &pages->panels[0]->gameObject());
    MainMenuScreens::main->OnButtunClick("PlayButton");
    // Waits for the HUD page to be switched on; the 30 frames after it let the page clips finish,
    // so the main page is off and uiAnimation is back at 0.
    for (int i = 0; i < 60 && !menu.HudMenuParent->activeSelf(); ++i) Frames(1);
    Frames(30);
    EXPECT_EQ(shown(), std::vector<std::string>{"hud"});
    EXPECT_EQ(PanelAnim::uiAnimation, 0);
}

struct WindowCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int width;
    int height;
};

// The run is started by the inherited SetUp before the test body changes the window, so the HUD
// has to adapt to a new size while it is up.
class HudLayoutTest : public HudSceneTest, public ::testing::WithParamInterface<WindowCase> {};

// The comparisons are strict, so widgets that only touch do not overlap: spans 0 to 100 and 100 to
// 200 fail on 100 < 100.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every control and counter on screen, none over another, with every power-up row shown.
TEST_P(HudLayoutTest, EveryWidgetIsInTheWindowAndNoneCoversAnother) {
    const WindowCase& c = GetParam();
    Screen::width = c.width;
    Screen::height = c.height;
    // The rows come and go with their power-ups; having the four up together is the most crowded
    // the HUD gets here.
    for (const Handle<GameObject>* row : {&hud->magnetIndicator, &hud->multiplierIndicator,
                                          &hud->playerInFlyIndicator, &hud->playerInJumpIndicator}) {
        (*row)->SetActive(true);
    }
    Frames(2);
    // Laid out for exactly this window just before the rectangles are read, so they cannot stem
    // from the earlier size.
    ui.Layout(c.width, c.height);
    const std::vector<std::string> names = {
        "Coins",           "Distance",     "Multiplier",          "Pause",        "Throw",
        "MagnetIndicator", "FlyIndicator", "MultiplierIndicator", "JumpIndicator"};
    std::vector<ScreenRect> rects;
    for (const std::string& n : names) {
        const ScreenRect r = Named(n).GetComponent<UIRect>()->screenRect();
        EXPECT_GE(r.x, 0.0f) << n;
        EXPECT_GE(r.y, 0.0f) << n;
        // Half a pixel of slack for rounding at the right and bottom: in a window 540 wide, an
        // edge at 540.5 still passes.
        EXPECT_LE(r.x + r.width, static_cast<float>(c.width) + 0.5f) << n;
        EXPECT_LE(r.y + r.height, static_cast<float>(c.height) + 0.5f) << n;
        rects.push_back(r);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a widget with itself: 36 pairs for the
        // nine names.
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " over " << names[j];
        }
    }
}

// The first two windows have the same 9:16 shape at different sizes, the third is taller at 9:20
// and the last is wider than high, so both scale and shape vary.
INSTANTIATE_TEST_SUITE_P(Windows, HudLayoutTest,
                         ::testing::Values(WindowCase{"Phone540x960", 540, 960},
                                           WindowCase{"Phone1080x1920", 1080, 1920},
                                           WindowCase{"TallPhone1080x2400", 1080, 2400},
                                           WindowCase{"Landscape1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanehop::test
