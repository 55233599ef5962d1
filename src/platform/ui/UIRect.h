// UIRect: the widget kit's layout node. Every widget object carries one; its rect follows from the
// nearest UIRect up the Transform hierarchy (or, at the top, from the window's safe area):
//
//   rect->Place(UIRect::Anchor::TopRight, {-40, -40}, {200, 120});  // 40 units in from the top-right corner
//   rect->Stretch(20, 20, 20, 20);                                   // the parent less 20 units each side
//
// Offsets and sizes are in reference units (see UILayout), y up. The anchors pick a point or a span of
// the parent (0..1 each way); the pivot is the point of this rect that the offset places. Where the
// anchors span, size adds to the spanned length (negative values inset). The UI system lays rects out
// each frame; screenRect() is in window pixels, y up from the bottom-left like the pointer.
//
// alpha fades a rect with everything below it (the factors multiply down the tree). A rect whose
// alpha comes to 0 counts as hidden: it and its children are not laid out, drawn, pressed or
// focused, so a panel faded out never eats the clicks meant for what lies under it.
//
// interactable false keeps a rect and everything below it drawn but out of reach: no press, focus or
// back key lands there and clicks pass through to what lies under it (a page on its way out).
#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/CanvasTypes.h"

namespace lanehop {

class UIRect : public Component {
public:
    enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 offset{0.0f, 0.0f};
    Vector2 size{100.0f, 100.0f};
    // Draws this rect and its children scaled about its centre (panel tweens; buttons add press feedback).
    float scale = 1.0f;
    // Opacity of this rect and everything below it, multiplied down the tree (panel fades).
    float alpha = 1.0f;
    // Among top-level rects, higher orders draw later (on top); equal orders keep creation order.
    int sortingOrder = 0;
    // A top-level rect that spans the whole window rather than its safe area (backgrounds, dimmers).
    bool ignoreSafeArea = false;
    // False: this rect and everything below it takes no input.
    bool interactable = true;

    // Anchors and pivot at one point of the parent, offset from it, of a fixed size.
    UIRect& Place(Anchor anchor, const Vector2& offsetUnits, const Vector2& sizeUnits);
    // Anchors spanning the whole parent, inset by the given reference units.
    UIRect& Stretch(float left, float bottom, float right, float top);
    static Vector2 AnchorPoint(Anchor anchor);

    // This rect inside a parent rect, with unitScale pixels per reference unit (without scale).
    ScreenRect Resolve(const ScreenRect& parent, float unitScale) const;

    // As of the last layout: the rect in pixels and the pixels per reference unit (scales included).
    const ScreenRect& screenRect() const { return screenRect_; }
    float unitScale() const { return unitScale_; }
    // As of the last layout: the product of the scales above and at this rect (tweens, press feedback).
    float drawScale() const { return drawScale_; }
    // Laid out in the last layout pass, so shown on screen.
    bool laidOut() const;
    // As of the last layout: the product of alpha from the top rect down to this one.
    float groupAlpha() const { return groupAlpha_; }
    // As of the last layout: whether a clipping ancestor (a scroll viewport) limits where this rect
    // shows, and the window pixels it leaves.
    bool clipped() const { return clipped_; }
    // As of the last layout: this rect and every rect above it are interactable.
    bool takesInput() const { return takesInput_; }
    const ScreenRect& clipRect() const { return clip_; }
    // The point lies on the shown part of this rect.
    bool ShowsPoint(const Vector2& p) const {
        return screenRect_.Contains(p) && (!clipped_ || clip_.Contains(p));
    }

    void OnEnable() override;
    void OnDisable() override;
    UIRect();
    ~UIRect() override;

    // The enabled rects of active objects, in the order they were enabled.
    static std::span<UIRect* const> ActiveRects();

private:
    friend class UISystem;
    void Register();
    void Unregister();

    static inline std::uint64_t currentPass_ = 0;  // the UI system's last layout pass

    ScreenRect screenRect_{};
    float unitScale_ = 1.0f;
    float drawScale_ = 1.0f;
    float groupAlpha_ = 1.0f;
    bool takesInput_ = true;
    bool clipped_ = false;
    ScreenRect clip_{};
    std::uint64_t layoutPass_ = 0;
    bool registered_ = false;
};

}  // namespace lanehop
