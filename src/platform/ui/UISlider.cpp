/*
 * Holds one value that the pointer, the arrows and game code all change through SetValue, which
 * clamps it and reports real changes. The pointer overrides call the base first because it decides
 * whether a press is held.
 */
#include "platform/ui/UISlider.h"

#include <algorithm>

#include "platform/render/Canvas2D.h"
#include "platform/ui/UIRect.h"

namespace lanehop {

void UISlider::SetValue(float v) {
    // The ends may be reversed, so they are sorted for the clamp.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (v == value_) return;
    // Stored before the callback, so a handler that sets the same value again stops at the test
    // above.
    value_ = v;
    if (onValueChanged) onValueChanged(value_);
}

float UISlider::normalizedValue() const {
    const float range = maxValue - minValue;
    // The signed range handles reversed ends: 7.5 on a slider from 10 to 0 gives -2.5 / -10 =
    // 0.25.
    return range == 0.0f ? 0.0f : Mathf::Clamp01((value_ - minValue) / range);
}

void UISlider::SetFromPointer(const Vector2& position) {
    const UIRect* r = rect();
    if (!r || r->screenRect().width <= 0.0f) return;
    const ScreenRect& s = r->screenRect();
    const float t = Mathf::Clamp01((position.x - s.x) / s.width);
    SetValue(minValue + t * (maxValue - minValue));
}

void UISlider::OnPointerDown(const Vector2& position) {
    UISelectable::OnPointerDown(position);
    // The base leaves held() false when not interactable, so a disabled slider does not move.
    if (held()) SetFromPointer(position);
}

void UISlider::OnPointerDrag(const Vector2& position, bool inside) {
    UISelectable::OnPointerDrag(position, inside);
    // A slider follows the finger even outside its rect, as long as the press lasts.
    if (held()) SetFromPointer(position);
}

bool UISlider::OnNavigate(const Vector2& direction) {
    if (direction.x == 0.0f || !interactable) return false;
    // With a range of 0 to 20 and step 0.1, an arrow moves the value by 2. At the end of the range
    // the arrow still counts as used, so the focus stays here.
    SetValue(value_ + (direction.x > 0.0f ? 1.0f : -1.0f) * step * (maxValue - minValue));
    return true;
}

void UISlider::Paint(UIPaint& paint) {
    const ScreenRect& r = paint.rect;
    const Color tint = LookTint();
    const float trackH = std::max(2.0f, r.height * 0.3f);
    const ScreenRect track{r.x, r.y + (r.height - trackH) * 0.5f, r.width, trackH};
    paint.canvas.FillRoundedRect(track, trackH * 0.5f, trackColor * tint);
    const float t = normalizedValue();
    if (t > 0.0f) {
        paint.canvas.FillRoundedRect(ScreenRect{track.x, track.y, track.width * t, trackH}, trackH * 0.5f,
                                     fillColor * tint);
    }
    const float knob = r.height;
    const float cx = r.x + r.width * t;
    paint.canvas.FillRoundedRect(ScreenRect{cx - knob * 0.5f, r.y, knob, knob}, knob * 0.5f,
                                 knobColor * tint);
}

}  // namespace lanehop
