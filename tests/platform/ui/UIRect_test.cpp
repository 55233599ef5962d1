/*
 * Checks where rects land on screen: anchors at several window sizes, nesting, stretching,
 * safe-area insets, scale and inactive objects. A test builds its rects, sets the inputs and runs
 * a frame before it reads screenRect or laidOut, because the layout is worked out in the frame.
 * Positions count from the window's bottom-left with y upwards, so an offset down from a top
 * anchor is negative. Window size and insets are static state shared by the rects.
 */
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

#include "UIFixture.h"

namespace lanehop::test {
namespace {

struct WindowCase {
    const char* name;
    int width;
    int height;
    float scale;  // pixels per reference unit
};

class UIRectOnWindows : public UIFixture, public ::testing::WithParamInterface<WindowCase> {};

// Each corner-anchored rect keeps its reference offset from its own corner on every window shape.
TEST_P(UIRectOnWindows, CornerAnchorsKeepTheirReferenceOffset) {
    const WindowCase& w = GetParam();
    SetWindow(w.width, w.height);
    UIRect& topLeft = Rect("TopLeft", nullptr, UIRect::Anchor::TopLeft, {40, -60}, {200, 100});
    UIRect& bottomRight = Rect("BottomRight", nullptr, UIRect::Anchor::BottomRight, {-40, 60}, {200, 100});
    UIRect& centre = Rect("Centre", nullptr, UIRect::Anchor::Center, {0, 0}, {1080, 300});
    Frames(1);
    const float s = w.scale;
    const ScreenRect& a = topLeft.screenRect();
    EXPECT_NEAR(a.x, 40 * s, 1e-3f);
    // The gap at the top is the window height less the rect's upper edge. At 1280 x 720 it is 60 *
    // 0.375 = 22.5 pixels.
    EXPECT_NEAR(w.height - (a.y + a.height), 60 * s, 1e-3f);
    EXPECT_NEAR(a.width, 200 * s, 1e-3f);
    const ScreenRect& b = bottomRight.screenRect();
    EXPECT_NEAR(w.width - (b.x + b.width), 40 * s, 1e-3f);
    EXPECT_NEAR(b.y, 60 * s, 1e-3f);
    const ScreenRect& c = centre.screenRect();
    EXPECT_NEAR(c.center().x, w.width * 0.5f, 1e-3f);
    EXPECT_LE(c.width, static_cast<float>(w.width) + 1e-3f) << "the reference width fits every window";
    EXPECT_FLOAT_EQ(topLeft.unitScale(), s);
}

// The expected scale is the smaller of width / 1080 and height / 1920: for 1280 x 720 that is
// min(1.185, 0.375) = 0.375, for 1080 x 2400 min(1, 1.25) = 1.
INSTANTIATE_TEST_SUITE_P(Windows, UIRectOnWindows,
                         ::testing::Values(WindowCase{"Portrait540x960", 540, 960, 0.5f},
                                           WindowCase{"Desktop1280x720", 1280, 720, 0.375f},
                                           WindowCase{"TallPhone1080x2400", 1080, 2400, 1.0f},
                                           WindowCase{"Reference1080x1920", 1080, 1920, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

using UIRectTest = UIFixture;

TEST_F(UIRectTest, ChildrenFollowTheirParentAndStretchInsets) {
    SetWindow(1080, 1920);
    UIRect& panel = Rect("Panel", nullptr, UIRect::Anchor::Center, {100, 0}, {600, 400});
    UIRect& fill = Rect("Fill", &panel.gameObject(), UIRect::Anchor::Center, {}, {});
    // The order is left, bottom, right, top: the width loses 10 + 30 and the height 20 + 40. The
    // zero size given above no longer counts.
    fill.Stretch(10, 20, 30, 40);
    UIRect& corner = Rect("Corner", &panel.gameObject(), UIRect::Anchor::TopRight, {-5, -5}, {50, 50});
    Frames(1);
    const ScreenRect& p = panel.screenRect();
    EXPECT_FLOAT_EQ(p.x, 540 + 100 - 300);
    EXPECT_FLOAT_EQ(p.y, 960 - 200);
    const ScreenRect& f = fill.screenRect();
    EXPECT_FLOAT_EQ(f.x, p.x + 10);
    EXPECT_FLOAT_EQ(f.y, p.y + 20);
    EXPECT_FLOAT_EQ(f.width, 600 - 40);
    EXPECT_FLOAT_EQ(f.height, 400 - 60);
    const ScreenRect& k = corner.screenRect();
    EXPECT_FLOAT_EQ(k.x + k.width, p.x + p.width - 5);
    EXPECT_FLOAT_EQ(k.y + k.height, p.y + p.height - 5);
}

TEST_F(UIRectTest, SafeAreaInsetsTopLevelRectsButNotFullWindowOnes) {
    SetWindow(1080, 1920);
    // The fourth inset, 90, is the one at the top: Top's upper edge drops to 1830, while the
    // backdrop keeps the full 1920.
    UILayout::safeInsets = UIInsets{0, 30, 0, 90};
    UIRect& top = Rect("Top", nullptr, UIRect::Anchor::Top, {0, 0}, {200, 100});
    UIRect& backdrop = Rect("Backdrop", nullptr, UIRect::Anchor::Center, {}, {});
    backdrop.Stretch(0, 0, 0, 0);
    backdrop.ignoreSafeArea = true;
    Frames(1);
    EXPECT_FLOAT_EQ(top.screenRect().y + top.screenRect().height, 1920 - 90);
    EXPECT_FLOAT_EQ(backdrop.screenRect().height, 1920);
}

TEST_F(UIRectTest, ScaleShrinksARectAndItsChildrenAboutItsCentre) {
    SetWindow(1080, 1920);
    UIRect& panel = Rect("Panel", nullptr, UIRect::Anchor::Center, {}, {400, 400});
    UIRect& child = Rect("Child", &panel.gameObject(), UIRect::Anchor::TopLeft, {20, -20}, {100, 100});
    // Size and offset halve together: the panel spans x 440 to 640 and the child, 20 units in,
    // starts at 440 + 10 = 450.
    panel.scale = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(panel.screenRect().width, 200);
    EXPECT_FLOAT_EQ(panel.screenRect().center().x, 540);
    EXPECT_FLOAT_EQ(child.screenRect().width, 50);
    EXPECT_FLOAT_EQ(child.screenRect().x, panel.screenRect().x + 10);
}

TEST_F(UIRectTest, InactiveObjectsAreNotLaidOut) {
    UIRect& panel = Rect("Panel", nullptr, UIRect::Anchor::Center, {}, {400, 400});
    UIRect& child = Rect("Child", &panel.gameObject(), UIRect::Anchor::Center, {}, {100, 100});
    Frames(1);
    EXPECT_TRUE(child.laidOut());
    // The child is not switched off itself. It loses its layout with its parent, once the next
    // frame has run.
    panel.gameObject().SetActive(false);
    Frames(1);
    EXPECT_FALSE(child.laidOut());
    EXPECT_FALSE(panel.laidOut());
}

}  // namespace
}  // namespace lanehop::test
