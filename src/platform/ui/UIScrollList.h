// UIScrollList: a viewport on a longer list. Its object's rect is the window onto the content rect
// (by default the first child with a UIRect), which it clips to itself and moves along one axis:
//
//   UIScrollList& list = viewport.AddComponent<UIScrollList>();   // vertical; horizontal = true for rows
//   contentRect.size.y = rows * rowHeight;                         // the content's length is its size
//
// The list lines the content's start up with its own (the top edge, or the left one when horizontal)
// and owns the content's anchors and offset along the axis. A press that moves more than dragThreshold
// along the axis drags the list, even one that began on a button in it (the button then does not
// click); a press that stays put clicks as usual, and one on a list in motion only stops it. Released,
// the list keeps the drag's speed and slows down; past an end it gives way like rubber and springs
// back. The mouse wheel scrolls the list under the pointer, and the keyboard focus moving to a child
// scrolls that child into view. Motion runs on unscaled time (menus scroll while the game is paused)
// and its end point does not depend on the frame rate.
#pragma once

#include <array>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/UIWidget.h"

namespace lanehop {

class UIScrollList : public UIWidget {
public:
    UIScrollList() { raycastTarget = true; }

    Handle<UIRect> content;  // unset: the first child with a UIRect
    bool horizontal = false;
    float dragThreshold = 24.0f;      // reference units a press moves along the axis before it drags
    float decelerationRate = 0.135f;  // share of a fling's speed left after a second of coasting
    float elasticity = 0.1f;          // seconds; how stiffly the list springs back from past an end
    float wheelStep = 160.0f;         // reference units per wheel notch
    float revealMargin = 16.0f;       // reference units kept free around a child scrolled into view

    // Reference units scrolled from the start; within 0..maxScroll() at rest.
    float scrollPosition() const { return position_; }
    float maxScroll() const;
    // Reference units per second, positive towards the end.
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // Coasting, springing back or easing towards a wheel or focus target.
    bool moving() const;

    // Jumps to that position (clamped to the ends), stopping any motion.
    void SetScrollPosition(float position);
    // Eases to the nearest position that shows the child (laid out in this frame) whole, with the margin.
    void ScrollIntoView(const UIRect& child);
    // Eases by this many wheel notches (y positive away from the user).
    void Scroll(const Vector2& notches);

    // From the UI system; positions are window pixels. BeginPress is true when the press caught the
    // list in motion (it stops, and the press goes to nothing below).
    bool BeginPress(const Vector2& position);
    bool PassedThreshold(const Vector2& position) const;
    void BeginDrag();
    void DragTo(const Vector2& position);
    void EndPress();

    bool ClipsChildren() const override { return true; }
    void OnEnable() override;
    void Update() override;

private:
    struct Sample {
        double time = 0.0;
        float position = 0.0f;
    };
    static constexpr std::size_t kSamples = 16;

    UIRect* ContentRect() const;
    float ViewLength() const;
    float Axis(const Vector2& v) const { return horizontal ? v.x : v.y; }
    float PixelsPerUnit() const;
    float Friction() const;
    float Rubber(float raw) const;
    float Unrubber(float shown) const;
    void Step(float dt);
    void Coast(float dt);
    void SpringBack(float dt, float end);
    void Seek(float dt);
    void Record(double time, float position);
    float ReleaseSpeed() const;
    void ApplyToContent();

    float position_ = 0.0f;
    float velocity_ = 0.0f;
    float target_ = 0.0f;
    bool seeking_ = false;
    bool pressing_ = false;
    bool dragging_ = false;
    Vector2 pressPoint_{0.0f};
    double pressTime_ = 0.0;
    float rawStart_ = 0.0f;  // the drag's starting position before the rubber at the ends
    std::array<Sample, kSamples> samples_{};
    std::size_t sampleCount_ = 0;
    std::size_t sampleNext_ = 0;
};

}  // namespace lanehop
