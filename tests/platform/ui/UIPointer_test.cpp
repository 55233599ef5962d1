// Presses through the real input path: a widget takes the presses that land on it, and those presses
// are the UI's, not the 3D view's.
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIToggle.h"
#include "runner/InputController.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

// Gives the tests a window-filling panel with one button that spans x 200 to 400 and y 250 to 350.
// A press is queued as a pointer event and takes effect in the frame run after it. A click on a
// button without its own callback reaches clicks through the panel.
class UIPointerTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        SetWindow(1080, 1920);
        panel = &Rect("Panel", nullptr, UIRect::Anchor::Center, {}, {1080, 1920})
                     .gameObject()
                     .AddComponent<UIPanel>();
        panel->onButton = [this](std::string_view name) { clicks.emplace_back(name); };
        // Centred at (300, 300) in pixels at this window size.
        play = &Button("Play", &panel->gameObject(), UIRect::Anchor::BottomLeft, {200, 250}, {200, 100});
    }
    UIPanel* panel = nullptr;
    UIButton* play = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UIPointerTest, ReleaseInsideDeliversTheNameToThePanel) {
    Down({300, 300});
    EXPECT_TRUE(play->pressed());
    EXPECT_TRUE(Input::IsPointerOverGameObject());
    EXPECT_TRUE(clicks.empty()) << "a click happens on release";
    // The release is at another point than the press but still inside the button, so the click
    // depends on the widget and not on the exact position.
    Move({320, 310});
    Up({320, 310});
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_FALSE(play->pressed());
}

TEST_F(UIPointerTest, ReleaseOutsideDoesNotClick) {
    Down({300, 300});
    Move({700, 900});
    EXPECT_FALSE(play->pressed()) << "the pressed look goes when the pointer leaves";
    EXPECT_TRUE(play->held());
    EXPECT_TRUE(Input::IsPointerOverGameObject()) << "the press stays the UI's";
    Up({700, 900});
    EXPECT_TRUE(clicks.empty());
    // Coming back inside before the release still clicks.
    Down({300, 300});
    // Leaving does not cancel the press: back at (310, 300) the release counts, and as clicks was
    // still empty its size is then exactly 1.
    Move({700, 900});
    Move({310, 300});
    Up({310, 300});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UIPointerTest, OwnCallbackWinsAndDisabledButtonsBlockButNeverClick) {
    std::string own;
    play->onClick = [&](std::string_view name) { own = name; };
    Down({300, 300});
    Up({300, 300});
    EXPECT_EQ(own, "Play");
    EXPECT_TRUE(clicks.empty());
    // The name from the first click would otherwise still be there at the last check.
    own.clear();
    play->interactable = false;
    Down({300, 300});
    EXPECT_TRUE(Input::IsPointerOverGameObject()) << "a disabled button still keeps the press from the view";
    Up({300, 300});
    EXPECT_TRUE(own.empty());
}

TEST_F(UIPointerTest, APressAndReleaseBetweenTwoFramesClicks) {
    // Both events wait for the same frame. They have to be handled one by one and in order, since
    // a look at just the final pointer state would find nothing pressed.
    input.QueuePointer(InputSystem::PointerAction::Down, 300, 300);
    input.QueuePointer(InputSystem::PointerAction::Up, 300, 300);
    Frames(1);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UIPointerTest, OnlyRaycastTargetsAndSelectablesTakePresses) {
    UISprite& bar = Rect("Bar", nullptr, UIRect::Anchor::Top, {0, -100}, {800, 100})
                        .gameObject()
                        .AddComponent<UISprite>();
    Frames(1);
    // The bar's top edge is 100 below the window's, so it spans y 1720 to 1820 and 1770 is its
    // middle. The panel covers this point too, yet the first result is null: a panel by itself
    // takes no press.
    const Vector2 onBar(540, 1920 - 100 - 50);
    EXPECT_EQ(ui.WidgetAt(onBar), nullptr) << "a plain sprite lets presses through to the view";
    bar.raycastTarget = true;
    EXPECT_EQ(ui.WidgetAt(onBar), &bar);
    // A sprite on top of the button blocks it only when it is a raycast target.
    UISprite& cover = Rect("Cover", &play->gameObject(), UIRect::Anchor::Center, {}, {50, 50})
                          .gameObject()
                          .AddComponent<UISprite>();
    // The new sprite needs a layout before it can be hit. It spans 275 to 325 on both axes, so
    // (300, 300) is on sprite and button alike.
    Frames(1);
    EXPECT_EQ(ui.WidgetAt({300, 300}), play);
    cover.raycastTarget = true;
    EXPECT_EQ(ui.WidgetAt({300, 300}), &cover);
    EXPECT_EQ(ui.WidgetAt({900, 300}), nullptr);
}

TEST_F(UIPointerTest, ToggleFlipsAndSliderFollowsTheDrag) {
    UIToggle& sound = Rect("Sound", &panel->gameObject(), UIRect::Anchor::BottomLeft, {600, 250}, {200, 100})
                          .gameObject()
                          .AddComponent<UIToggle>();
    std::vector<bool> states;
    sound.onValueChanged = [&](bool on) { states.push_back(on); };
    UISlider& volume =
        Rect("Volume", &panel->gameObject(), UIRect::Anchor::BottomLeft, {100, 1000}, {800, 60})
            .gameObject()
            .AddComponent<UISlider>();
    Down({700, 300});
    Up({700, 300});
    EXPECT_TRUE(sound.isOn);
    EXPECT_EQ(states, std::vector<bool>{true});
    // A toggle also reports its name to the panel, as a button does.
    EXPECT_EQ(clicks, std::vector<std::string>{"Sound"});
    // The slider runs from x 100 to 900, so the press alone gives (300 - 100) / 800 = 0.25. The
    // later move to 1200 would give 1.375 and is held at 1.
    Down({300, 1030});
    EXPECT_NEAR(volume.value(), 0.25f, 1e-4f);
    Move({1200, 1500});  // past the end, outside: still following, clamped
    EXPECT_FLOAT_EQ(volume.value(), 1.0f);
    Up({1200, 1500});
    EXPECT_EQ(clicks.size(), 1u) << "a slider delivers no name";
}

// A dialog faded out, or on its way out (drawn, not interactable), leaves presses, focus and the back
// key to what lies under it.
TEST_F(UIPointerTest, APanelFadedOrLeavingTakesNoPressesNorTheFocus) {
    // A dialog over the menu: a dimmer that blocks presses and an Ok button right over Play.
    UIRect& dialog = Rect("Dialog", nullptr, UIRect::Anchor::Center, {}, {1080, 1920});
    dialog.sortingOrder = 10;
    dialog.gameObject().AddComponent<UISprite>().raycastTarget = true;
    dialog.gameObject().AddComponent<UIPanel>().onButton = [this](std::string_view name) {
        clicks.push_back("dialog " + std::string(name));
    };
    UIButton& ok = Button("Ok", &dialog.gameObject(), UIRect::Anchor::BottomLeft, {200, 250}, {200, 100});
    const struct {
        float dialogAlpha;
        float okAlpha;
        bool dialogInput;
        std::vector<std::string> clicks;
    } cases[] = {
        {0.0f, 1.0f, true, {"Play"}},        // faded out: the menu below takes the press
        {0.05f, 1.0f, true, {"dialog Ok"}},  // barely there is still there
        {1.0f, 0.0f, true, {}},              // only the button is gone: the dimmer blocks
        {1.0f, 1.0f, false, {"Play"}},       // leaving: drawn, but the press goes through
    };
    for (const auto& c : cases) {
        dialog.alpha = c.dialogAlpha;
        dialog.interactable = c.dialogInput;
        ok.rect()->alpha = c.okAlpha;
        clicks.clear();
        Frames(1);
        Down({300, 300});
        Up({300, 300});
        EXPECT_EQ(clicks, c.clicks) << "dialog at " << c.dialogAlpha << ", its button at " << c.okAlpha
                                    << (c.dialogInput ? "" : ", leaving");
    }
    for (const bool faded : {true, false}) {
        dialog.alpha = faded ? 0.0f : 1.0f;
        dialog.interactable = faded;  // the other way out: drawn but not interactable
        Frames(1);
        Tap(KeyCode::DownArrow);
        EXPECT_EQ(ui.focused(), play)
            << "the dialog's button cannot hold the focus, " << (faded ? "faded" : "leaving");
        EXPECT_EQ(ok.rect()->laidOut(), !faded) << "a leaving dialog is still drawn";
    }
}

// The run's swipe detection leaves presses on widgets alone.
class UISwipeTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        GameLoop::AddSystem(&ui);
        pc = StartRun(0);
        WaitUntilPlaying();
        Frames(5);
        in = InputController::Static;
        ASSERT_NE(in, nullptr);
        GameObject* go = GameObject::Create("Pause");
        // At one pixel per unit the button spans x 400 to 680 and y 700 to 900. It has no panel,
        // so its own callback counts the clicks.
        go->AddComponent<UIRect>().Place(UIRect::Anchor::BottomLeft, {400, 700}, {280, 200});
        go->AddComponent<UIButton>().onClick = [this](std::string_view) { ++pauseClicks; };
    }
    // Spreads the gesture over three frames, so that press, movement and release arrive one after
    // another.
    void Drag(Vector2 from, Vector2 to) {
        input.QueuePointer(InputSystem::PointerAction::Down, from.x, from.y);
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Move, to.x, to.y);
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Up, to.x, to.y);
        Frames(1);
    }
    UISystem ui;
    PlayerController* pc = nullptr;
    InputController* in = nullptr;
    int pauseClicks = 0;
};

TEST_F(UISwipeTest, APressOnAButtonIsNoSwipe) {
    Drag({500, 750}, {650, 750});  // starts on the button, ends on it: a click
    EXPECT_EQ(pauseClicks, 1);
    EXPECT_FALSE(in->swipeRight);
    // This covers the same 400 pixels to the right as the last drag, which does swipe, so the
    // start point makes the difference.
    Drag({500, 750}, {900, 750});  // starts on the button, leaves it: neither click nor swipe
    EXPECT_EQ(pauseClicks, 1);
    EXPECT_FALSE(in->swipeRight);
    Drag({500, 1500}, {900, 1500});  // on the view: a swipe as before
    EXPECT_TRUE(in->swipeRight);
    EXPECT_EQ(pauseClicks, 1);
}

}  // namespace
}  // namespace lanehop::test
