// Keyboard and pad focus: arrows move between the buttons of the topmost panel by position, Return
// presses the focused one, Escape is the panel's back key.
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/ui/UINavigator.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISlider.h"

namespace lanehop::test {
namespace {

// Drives focus with queued key presses: each Tap() runs one frame after the key goes down and one
// after it comes up, and the test then reads ui.focused() and the names the panels reported.
// SetUp() builds one menu with four buttons, and some tests put a second panel over it to check
// which panel gets the keys. The last test calls UINavigator::Next() directly on bare rects,
// without the fixture. Button positions decide where an arrow leads, so moving one in SetUp() can
// change what the tests should expect.
class UIFocusTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Has to follow the base SetUp(), which sets the window to 540 x 960.
        SetWindow(1080, 1920);
        panel = &MakePanel("Menu");
        // A 2 x 2 grid: Play Store / Settings Quit.
        play = &Button("Play", &panel->gameObject(), UIRect::Anchor::Center, {-200, 100}, {300, 120});
        store = &Button("Store", &panel->gameObject(), UIRect::Anchor::Center, {200, 100}, {300, 120});
        settings =
            &Button("Settings", &panel->gameObject(), UIRect::Anchor::Center, {-200, -100}, {300, 120});
        quit = &Button("Quit", &panel->gameObject(), UIRect::Anchor::Center, {200, -100}, {300, 120});
        Frames(1);
    }
    UIPanel& MakePanel(const std::string& name) {
        UIRect& r = Rect(name, nullptr, UIRect::Anchor::Center, {}, {1080, 1920});
        UIPanel& p = r.gameObject().AddComponent<UIPanel>();
        // Each panel made here reports into the same list, so a click delivered by the wrong panel
        // shows up as an extra name.
        p.onButton = [this](std::string_view n) { clicks.emplace_back(n); };
        return p;
    }
    UIPanel* panel = nullptr;
    UIButton *play = nullptr, *store = nullptr, *settings = nullptr, *quit = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UIFocusTest, ArrowsMoveByPositionAndReturnPresses) {
    EXPECT_EQ(ui.focused(), nullptr) << "no focus ring before the keyboard is used";
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.focused(), play) << "the first arrow shows the focus on the top-left button";
    EXPECT_TRUE(ui.focusVisible());
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(ui.focused(), store);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.focused(), quit);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(ui.focused(), settings);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(ui.focused(), settings) << "nothing further left: the focus stays";
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"Settings"});
    // Settings still holds the focus, so this adds a second click to the one from Return.
    Tap(KeyCode::Space);  // the pad's A
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UIFocusTest, SkipsDisabledButtonsAndStartsAtTheChosenOne) {
    store->interactable = false;
    panel->firstSelected = quit;
    // With no focus yet, this first arrow only places it on firstSelected; the second one moves.
    // Up from Quit at (200, -100) would lead to Store at (200, 100), but that is disabled, so Play
    // at (-200, 100) gets the focus.
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(ui.focused(), quit);
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(ui.focused(), play) << "the disabled button above is passed over for the nearest one";
}

TEST_F(UIFocusTest, TheTopmostPanelOwnsFocusAndBack) {
    int menuBacks = 0, dialogBacks = 0;
    panel->onBack = [&] { ++menuBacks; };
    UIPanel& dialog = MakePanel("Dialog");
    dialog.onBack = [&] { ++dialogBacks; };
    // Settings and Quit lie above this button, so Up would reach them if the search were not kept
    // to the topmost panel.
    UIButton& ok = Button("Ok", &dialog.gameObject(), UIRect::Anchor::Center, {0, -400}, {300, 120});
    Frames(1);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.focused(), &ok);
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(ui.focused(), &ok) << "the menu behind the dialog is out of reach";
    Tap(KeyCode::Escape);
    EXPECT_EQ(dialogBacks, 1);
    EXPECT_EQ(menuBacks, 0);
    dialog.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(ui.focused(), nullptr) << "a hidden widget loses the focus";
    Tap(KeyCode::Escape);
    EXPECT_EQ(menuBacks, 1);
}

// An overlay whose only button is still to come (an ad's close button after its countdown) owns the
// keys all the same: the focused button under it is neither moved nor pressed.
TEST_F(UIFocusTest, AnOverlayWithNothingToFocusYetStillKeepsTheKeysFromThePanelUnder) {
    Tap(KeyCode::DownArrow);
    ASSERT_EQ(ui.focused(), play);
    UIPanel& overlay = MakePanel("Overlay");
    UIButton& close = Button("Close", &overlay.gameObject(), UIRect::Anchor::Center, {0, -600}, {300, 120});
    close.gameObject().SetActive(false);
    Frames(1);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "nothing under the overlay was pressed";
    EXPECT_EQ(ui.focused(), nullptr);
    close.gameObject().SetActive(true);
    Frames(1);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.focused(), &close);
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
}

TEST_F(UIFocusTest, PanelsWithoutNavigationIgnoreTheArrows) {
    panel->navigation = false;
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(ui.focused(), nullptr);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UIFocusTest, ASliderTakesLeftAndRightWhileFocused) {
    UISlider& volume = Rect("Volume", &panel->gameObject(), UIRect::Anchor::Center, {0, -400}, {600, 60})
                           .gameObject()
                           .AddComponent<UISlider>();
    volume.SetValue(0.5f);
    ui.SetFocus(&volume);
    Tap(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(volume.value(), 0.6f);
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(volume.value(), 0.4f);
    EXPECT_EQ(ui.focused(), &volume);
    // Settings and Quit are equally near, 300 up and 200 to either side of the slider; the test
    // fixes the choice on Settings, which was created first.
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(ui.focused(), settings);
}

TEST(UINavigator, PrefersTheNeighbourInTheSameRow) {
    // A row of three and one button diagonally closer below-right of the middle one.
    const std::vector<ScreenRect> rects{
        {0, 100, 50, 50}, {200, 100, 50, 50}, {400, 100, 50, 50}, {260, 0, 50, 50}};
    // Y grows upwards, and the result is an index into rects, or -1 if nothing lies that way. From
    // the middle rect, centred at (225, 125), the fourth is 60 right and 100 down, about 117 away,
    // while the third is 200 away in the same row. Right has to pick the third in spite of that;
    // down picks the fourth.
    EXPECT_EQ(UINavigator::Next(rects, 1, {1, 0}), 2);
    EXPECT_EQ(UINavigator::Next(rects, 1, {-1, 0}), 0);
    EXPECT_EQ(UINavigator::Next(rects, 1, {0, -1}), 3);
    EXPECT_EQ(UINavigator::Next(rects, 0, {0, 1}), -1);
    EXPECT_EQ(UINavigator::Next(rects, -1, {0, 1}), 0) << "no focus yet: the top-left one";
}

}  // namespace
}  // namespace lanehop::test
