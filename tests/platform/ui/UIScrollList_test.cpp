// The scroll list through the real input path: drags, flings, the elastic ends, taps on its buttons,
// the wheel and the keyboard focus.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollList.h"

namespace lanehop::test {
namespace {

constexpr int kRows = 20;
constexpr float kRow = 150.0f;
// Vertical list: 800 x 1000 with its top 200 below the window's top (x 140..940, y 720..1720).
constexpr float kViewTop = 1720.0f;
constexpr float kViewBottom = 720.0f;

class UIScrollListTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        SetWindow(1080, 1920);  // one reference unit a pixel
        panel = &Rect("Store", nullptr, UIRect::Anchor::Center, {}, {1080, 1920})
                     .gameObject()
                     .AddComponent<UIPanel>();
        panel->onButton = [this](std::string_view name) { clicks.emplace_back(name); };
        // Earlier in the hierarchy than the list, so only the list's clip keeps rows off it.
        Button("Back", &panel->gameObject(), UIRect::Anchor::Bottom, {0, 300}, {400, 200});
        list = &MakeList("List", false, {0, -200}, {800, 1000});
        Frames(1);
    }

    UIScrollList& MakeList(const std::string& name, bool horizontal, Vector2 offset, Vector2 size) {
        const UIRect::Anchor anchor = horizontal ? UIRect::Anchor::Bottom : UIRect::Anchor::Top;
        UIRect& view = Rect(name, &panel->gameObject(), anchor, offset, size);
        UIScrollList& l = view.gameObject().AddComponent<UIScrollList>();
        l.horizontal = horizontal;
        UIRect& content = Rect("Content", &view.gameObject(), UIRect::Anchor::Center, {}, {});
        // Across the axis the content fills the view; along it, it is as long as its rows.
        if (horizontal) {
            content.anchorMin.y = 0.0f;
            content.anchorMax.y = 1.0f;
            content.size = Vector2(kRows * kRow, 0.0f);
        } else {
            content.anchorMin.x = 0.0f;
            content.anchorMax.x = 1.0f;
            content.size = Vector2(0.0f, kRows * kRow);
        }
        for (int i = 0; i < kRows; ++i) {
            const float along = kRow * 0.5f + static_cast<float>(i) * kRow;
            UIButton& row = horizontal ? Button(name + "Row" + std::to_string(i), &content.gameObject(),
                                                UIRect::Anchor::Left, {along - 70.0f, 0}, {140, 260})
                                       : Button("Row" + std::to_string(i), &content.gameObject(),
                                                UIRect::Anchor::Top, {0, -along + 70.0f}, {700, 140});
            row.pressedScale = 1.0f;  // keeps the rows' rects steady under a press
            if (!horizontal) rows.push_back(&row);
        }
        return l;
    }

    // A press at a that moves in equal steps to b over the given seconds of frames of length dt and
    // lets go with the last step, or after standing still when hold is set.
    void Drag(Vector2 a, Vector2 b, double seconds, double dt = kFrame, bool hold = false) {
        input.QueuePointer(InputSystem::PointerAction::Down, a.x, a.y);
        Frames(1, dt);
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / dt)));
        for (int k = 1; k <= steps; ++k) {
            const Vector2 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
            input.QueuePointer(InputSystem::PointerAction::Move, p.x, p.y);
            if (k == steps && !hold) input.QueuePointer(InputSystem::PointerAction::Up, p.x, p.y);
            Frames(1, dt);
        }
        if (!hold) return;
        Frames(static_cast<int>(std::lround(0.3 / dt)), dt);
        input.QueuePointer(InputSystem::PointerAction::Up, b.x, b.y);
        Frames(1, dt);
    }
    // Runs frames of length dt for that long, returning the farthest and nearest positions seen.
    std::pair<float, float> Run(double seconds, double dt = kFrame) {
        float hi = list->scrollPosition(), lo = hi;
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) {
            Frames(1, dt);
            hi = std::max(hi, list->scrollPosition());
            lo = std::min(lo, list->scrollPosition());
        }
        return {hi, lo};
    }
    static bool InView(const UIRect& r) {
        const ScreenRect& s = r.screenRect();
        return s.y >= kViewBottom - 0.5f && s.y + s.height <= kViewTop + 0.5f;
    }

    UIPanel* panel = nullptr;
    UIScrollList* list = nullptr;
    std::vector<UIButton*> rows;
    std::vector<std::string> clicks;
};

TEST_F(UIScrollListTest, ContentStartsAtTheTopAndScrollsAsFarAsItIsLong) {
    EXPECT_FLOAT_EQ(list->maxScroll(), kRows * kRow - 1000.0f);
    EXPECT_FLOAT_EQ(rows[0]->rect()->screenRect().y + 145.0f, kViewTop) << "the first row 5 below the top";
    list->SetScrollPosition(1e6f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScroll());
    Frames(1);
    EXPECT_NEAR(rows.back()->rect()->screenRect().y, kViewBottom + 5.0f, 1e-3f)
        << "the last row at the bottom";
}

TEST_F(UIScrollListTest, ADragScrollsByTheDragDistance) {
    UIScrollList& sideways = MakeList("Shelf", true, {0, 100}, {800, 300});  // y 100..400
    Frames(1);
    const struct {
        bool horizontal;
        Vector2 from;
        Vector2 move;
        float expected;
    } cases[] = {
        {false, {540, 1000}, {0, 300}, 800},  // finger up: on towards the end
        {false, {540, 1000}, {0, -200}, 300},
        {false, {540, 1000}, {0, 40}, 540},  // just past the threshold, all of it counts
        {true, {500, 250}, {-300, 0}, 800},  // finger left: on towards the end
        {true, {500, 250}, {250, 0}, 250},
    };
    for (const auto& c : cases) {
        UIScrollList& l = c.horizontal ? sideways : *list;
        l.SetScrollPosition(500);
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Down, c.from.x, c.from.y);
        Frames(1);
        for (int k = 1; k <= 4; ++k) {
            const Vector2 p = c.from + c.move * (static_cast<float>(k) / 4.0f);
            input.QueuePointer(InputSystem::PointerAction::Move, p.x, p.y);
            Frames(1);
        }
        EXPECT_TRUE(l.dragging());
        EXPECT_NEAR(l.scrollPosition(), c.expected, 1e-3f)
            << "while held, moving " << c.move.x << ", " << c.move.y;
        Frames(6);  // standing still before letting go: no fling
        Up(c.from + c.move);
        Frames(10);
        EXPECT_NEAR(l.scrollPosition(), c.expected, 1e-3f)
            << "after release, moving " << c.move.x << ", " << c.move.y;
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UIScrollListTest, ATapOnAButtonInTheListClicksItAndADragStartingOnItDoesNot) {
    list->SetScrollPosition(300);
    Frames(1);
    const Vector2 row5 = rows[5]->rect()->screenRect().center();
    const struct {
        Vector2 move;
        bool clicks;
    } cases[] = {
        {{0, 0}, true},     {{0, 15}, true},   // a finger wobbles a little on a tap
        {{0, 120}, false},                     // along the list: a drag
        {{0, -120}, false}, {{120, 0}, true},  // across a vertical list the press stays the button's
    };
    for (const auto& c : cases) {
        clicks.clear();
        Down(row5);
        EXPECT_TRUE(rows[5]->pressed());
        Move(row5 + c.move * 0.5f);
        Move(row5 + c.move);
        EXPECT_EQ(rows[5]->held(), c.clicks) << "a drag takes the press from the button";
        Frames(6);
        Up(row5 + c.move);
        EXPECT_EQ(clicks, c.clicks ? std::vector<std::string>{"Row5"} : std::vector<std::string>{})
            << "moving " << c.move.x << ", " << c.move.y;
        EXPECT_NEAR(list->scrollPosition(), 300.0f + (c.clicks ? 0.0f : c.move.y), 1e-3f);
        list->SetScrollPosition(300);
        Frames(1);
    }
}

TEST_F(UIScrollListTest, RowsScrolledOutOfTheViewportTakeNoPresses) {
    // Row 8 lies below the view, over the Back button, which was laid out first.
    const Vector2 hidden = rows[8]->rect()->screenRect().center();
    ASSERT_LT(hidden.y, kViewBottom);
    EXPECT_NE(ui.WidgetAt(hidden), rows[8]);
    Down(hidden);
    Up(hidden);
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});
}

TEST_F(UIScrollListTest, AFlingKeepsMovingWhileTheGameIsPausedAndComesToRestWithinTheEnds) {
    Time::timeScale = 0.0f;
    Drag({540, 900}, {540, 1200}, 0.2);  // 1500 units a second
    const float released = list->scrollPosition();
    EXPECT_FALSE(list->dragging());
    EXPECT_GT(list->velocity(), 1000.0f);
    Frames(1);
    EXPECT_GT(list->scrollPosition(), released + 10.0f) << "the content keeps its speed";
    Run(6.0);
    EXPECT_FALSE(list->moving());
    // A glide that slows by the same factor every second covers speed / ln(1 / rate) in all.
    const float glide = 1500.0f / -std::log(0.135f);
    EXPECT_NEAR(list->scrollPosition(), 300.0f + glide, 5.0f);
    Time::timeScale = 1.0f;
}

TEST_F(UIScrollListTest, APressOnAMovingListStopsItAndClicksNothing) {
    Drag({540, 900}, {540, 1300}, 0.2);
    Frames(3);
    ASSERT_TRUE(list->moving());
    const Vector2 onRow = rows[6]->rect()->screenRect().center();
    Down(onRow);
    const float caught = list->scrollPosition();
    Up(onRow);
    Frames(20);
    EXPECT_NEAR(list->scrollPosition(), caught, 1e-3f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UIScrollListTest, TheEndsGiveWayLikeRubberAndSpringBackWithoutRinging) {
    const float end = list->maxScroll();
    const struct {
        float start;
        float pull;  // finger movement up
        float rest;
    } cases[] = {{0.0f, -400.0f, 0.0f}, {end, 400.0f, end}};
    for (const auto& c : cases) {
        list->SetScrollPosition(c.start);
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Down, 540, 1200);
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Move, 540, 1200 + c.pull);
        Frames(1);
        const float stretch = std::abs(list->scrollPosition() - c.rest);
        EXPECT_GT(stretch, 100.0f) << "the list follows past its end";
        EXPECT_LT(stretch, 0.55f * 400.0f) << "but gives way less and less";
        Frames(6);
        Up({540, 1200 + c.pull});
        const auto [hi, lo] = Run(1.0);
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.rest);
        EXPECT_FALSE(list->moving());
        EXPECT_TRUE(c.rest == 0.0f ? hi <= 0.0f : lo >= end) << "springs back without overshooting";
    }
    // A fling into the end runs past it, then rests on it.
    list->SetScrollPosition(end - 300.0f);
    Frames(1);
    Drag({540, 900}, {540, 1300}, 0.2);
    const auto [hi, lo] = Run(3.0);
    EXPECT_GT(hi, end + 10.0f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), end);
}

TEST_F(UIScrollListTest, TheSameFlingAt30And60FramesASecondEndsInTheSamePlace) {
    const auto fling = [&](double dt) {
        list->SetScrollPosition(0);
        Frames(2, dt);
        Drag({540, 900}, {540, 1150}, 0.2, dt);
        Run(0.5 - dt, dt);  // the release frame already coasted one frame: half a second in all
        const float midway = list->scrollPosition();
        Run(5.0, dt);
        return std::pair<float, float>{midway, list->scrollPosition()};
    };
    const auto [mid30, end30] = fling(1.0 / 30.0);
    const auto [mid60, end60] = fling(1.0 / 60.0);
    EXPECT_GT(end30, 250.0f + 300.0f) << "it flung";
    EXPECT_NEAR(mid30, mid60, 1.0f);
    EXPECT_NEAR(end30, end60, 1.0f);
}

TEST_F(UIScrollListTest, FocusMovingToARowOutOfViewScrollsItIn) {
    ui.SetFocus(rows[12]);
    Run(1.0);
    EXPECT_TRUE(InView(*rows[12]->rect())) << "row 12 at " << rows[12]->rect()->screenRect().y;
    EXPECT_GT(list->scrollPosition(), 0.0f);
    // The arrows walk back up row by row; each focused row comes into view.
    for (int i = 11; i >= 0; --i) {
        Tap(KeyCode::UpArrow);
        ASSERT_EQ(ui.focused(), rows[static_cast<std::size_t>(i)]);
        Run(0.5);
        EXPECT_TRUE(InView(*rows[static_cast<std::size_t>(i)]->rect())) << "row " << i;
    }
    Run(1.0);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
}

TEST_F(UIScrollListTest, TheWheelScrollsTheListUnderThePointer) {
    Move({540, 1000});
    input.QueueWheel(0, -1);  // towards the user: on down the list
    Run(1.0);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->wheelStep);
    // From SDL, where natural scrolling flips the sign.
    SdlInputTranslator sdl(input);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 2.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    sdl.Handle(e);
    Run(1.0);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 3.0f * list->wheelStep);
    // Up past the start stops at the start; a wheel away from the list does nothing.
    input.QueueWheel(0, 10);
    Run(1.0);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
    Move({540, 300});
    input.QueueWheel(0, -1);
    Run(1.0);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
}

}  // namespace
}  // namespace lanehop::test
