// The HUD of the real game scene with the widget kit: its buttons through the real pointer path, and
// its layout on upright phones and on a landscape window.
#include <string>
#include <vector>

#include "hud/HudButtons.h"
#include "hud/Vex_IngameUiControl.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "runner/ProgressBar.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

// Starts a real run and waits until it is playing, so every test begins with a live HUD, runner
// and controller. Pointer events go through the input system and the UI system, as a finger's
// would, instead of calling the button handlers.
class HudSceneTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        UILayout::Reset();
        // The UI system is registered before the run starts, so it is already in the loop when the
        // HUD appears.
        GameLoop::AddSystem(&ui);
        pc = StartRun(1);
        WaitUntilPlaying();
        // The HUD registers itself at some point after the scene starts. The wait ends as soon as
        // it has, and gives up after 60 frames so that a missing HUD fails the test instead of
        // hanging it.
        for (int i = 0; i < 60 && !Vex_IngameUiControl::Static; ++i) Frames(1);
        hud = Vex_IngameUiControl::Static;
        // A fatal failure during set-up makes the test framework skip the test body, so the tests
        // can use hud and pc without checking them.
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(pc, nullptr);
        Frames(1);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        UILayout::Reset();
    }
    static GameObject& Named(std::string_view name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            // The first object of that name with a UIRect wins; others that share the name but are
            // not widgets are passed over.
            if (!found && go.name == name && go.GetComponent<UIRect>()) found = &go;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static Vector2 Centre(std::string_view name) {
        return Named(name).GetComponent<UIRect>()->screenRect().center();
    }
    void Press(InputSystem::PointerAction action, Vector2 p) {
        input.QueuePointer(action, p.x, p.y);
        // Each pointer action gets its own frame, so a press and its release are never handled
        // together.
        Frames(1);
    }

    // The loop holds this object's address. As a member it outlives TearDown, where the scene is
    // taken apart.
    UISystem ui;
    PlayerController* pc = nullptr;
    Vex_IngameUiControl* hud = nullptr;
};

TEST_F(HudSceneTest, TheThrowButtonThrowsOnItsPressAndIsNeverASwipe) {
    GameController& gc = *GameController::Static;
    const int before = gc.TotalProjectileCount;
    const auto lane = pc->currentLane;
    const Vector2 at = Centre("Throw");
    Press(InputSystem::PointerAction::Down, at);
    EXPECT_EQ(gc.TotalProjectileCount, before - 1) << "thrown as the press lands";
    EXPECT_EQ(hud->ProjectileCountText->text, std::to_string(before - 1));
    // A drag that starts on the button stays the button's: no lane change, no jump.
    Press(InputSystem::PointerAction::Move, at + Vector2(-400.0f, 0.0f));
    // The drag goes far to the side and then far along y, enough to read as swipes if the button
    // did not keep the pointer.
    Press(InputSystem::PointerAction::Move, at + Vector2(-400.0f, 500.0f));
    Press(InputSystem::PointerAction::Up, at + Vector2(-400.0f, 500.0f));
    EXPECT_EQ(gc.TotalProjectileCount, before - 1) << "the release throws nothing more";
    const InputController& in = *InputController::Static;
    EXPECT_FALSE(in.swipeLeft || in.swipeUp || in.isJump);
    EXPECT_EQ(pc->currentLane, lane);
}

TEST_F(HudSceneTest, PauseStopsTheRunAndResumeGoesOnAtTheRunsTimeScale) {
    // A scale other than 1 is chosen so that a resume which merely sets it back to 1 would be
    // caught.
    Time::timeScale = 1.2f;
    const Vector2 pause = Centre("Pause");
    Press(InputSystem::PointerAction::Down, pause);
    Press(InputSystem::PointerAction::Up, pause);
    const float distance = hud->inGameDistance;
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Pause);
    EXPECT_TRUE(Named("PausePage").activeInHierarchy());
    Frames(60);
    // Exact equality is meant: nothing at all may be added to the distance during 60 paused
    // frames.
    EXPECT_EQ(hud->inGameDistance, distance);
    const Vector2 resume = Centre("NoGiveUp");
    Press(InputSystem::PointerAction::Down, resume);
    Press(InputSystem::PointerAction::Up, resume);
    EXPECT_NEAR(Time::timeScale, 1.2f, 1e-3f) << "the run's scale, ramp included, not 1";
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Playing);
    EXPECT_FALSE(Named("PausePage").activeInHierarchy());
    Frames(1);
    EXPECT_GT(hud->inGameDistance, distance);
}

TEST_F(HudSceneTest, ThePowerUpRowsShowTheirBarsDraining) {
    GameObject& row = *hud->magnetIndicator;
    // The magnet is switched off first, so the row is known to be hidden before the test shows it.
    pc->switchOffMagnet();
    Frames(1);
    EXPECT_FALSE(row.activeSelf());
    // What the runner's magnet pickup does to the HUD, without a magnet on the road.
    row.SetActive(true);
    // Showing the row is only half of a pickup; this flag is set too, so that the bar drains
    // during the frames that follow.
    pc->isMagnetIndicator = true;
    Frames(30);
    const UISprite& bar = *ProgressBar::main->magnetProgressBar;
    EXPECT_LT(bar.fillAmount(), 1.0f);
    // A falling fill amount alone would also pass for a bar nobody can see, so its place on the
    // screen is checked as well.
    EXPECT_TRUE(bar.rect()->laidOut()) << "the draining bar is on screen";
    EXPECT_GT(bar.rect()->screenRect().width, 0.0f);
}

// The name becomes part of the test's name, which allows only letters, digits and underscores.
struct WindowCase {
    const char* name;
    int width;
    int height;
};

// Inherits the running scene, so each window size gets a run of its own.
class HudLayoutTest : public HudSceneTest, public ::testing::WithParamInterface<WindowCase> {};

// The comparisons are strict, so widgets that only share an edge do not overlap: one from 0 to 100
// beside one starting at 100 passes.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every control and counter on screen, none over another, with every power-up row shown.
TEST_P(HudLayoutTest, EveryWidgetIsInTheWindowAndNoneCoversAnother) {
    const WindowCase& c = GetParam();
    // The size changes after the scene has been set up, so the HUD has to follow a change of
    // window and not just its first size.
    Screen::width = c.width;
    Screen::height = c.height;
    for (const Handle<GameObject>* row : {&hud->magnetIndicator, &hud->multiplierIndicator,
                                          &hud->playerInFlyIndicator, &hud->playerInJumpIndicator}) {
        (*row)->SetActive(true);
    }
    Frames(2);
    // The layout is asked for once more at exactly this size, so the rectangles read below belong
    // to this window.
    ui.Layout(c.width, c.height);
    const std::vector<std::string> names = {
        "Coins",           "Distance",     "Multiplier",          "Pause",        "Throw",
        "MagnetIndicator", "FlyIndicator", "MultiplierIndicator", "JumpIndicator"};
    std::vector<ScreenRect> rects;
    for (const std::string& n : names) {
        const ScreenRect r = Named(n).GetComponent<UIRect>()->screenRect();
        EXPECT_GE(r.x, 0.0f) << n;
        EXPECT_GE(r.y, 0.0f) << n;
        // Half a pixel of slack on the far edges allows for rounding when the layout is scaled.
        EXPECT_LE(r.x + r.width, static_cast<float>(c.width) + 0.5f) << n;
        EXPECT_LE(r.y + r.height, static_cast<float>(c.height) + 0.5f) << n;
        rects.push_back(r);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Starting at i + 1 compares each pair once and no widget with itself, which makes 36
        // pairs for the nine names.
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " over " << names[j];
        }
    }
}

// The last argument names each case after its window, so a failure reads as Phone540x960 instead
// of a bare index.
INSTANTIATE_TEST_SUITE_P(Windows, HudLayoutTest,
                         ::testing::Values(WindowCase{"Phone540x960", 540, 960},
                                           WindowCase{"Phone1080x1920", 1080, 1920},
                                           WindowCase{"TallPhone1080x2400", 1080, 2400},
                                           WindowCase{"Landscape1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanehop::test
