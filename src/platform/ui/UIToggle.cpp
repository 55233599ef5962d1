/*
 * Flips a two-state switch on a click and paints it as a pill-shaped track, with the knob at the
 * right end when on and at the left when off.
 */
#include "platform/ui/UIToggle.h"

#include <algorithm>

#include "platform/render/Canvas2D.h"

namespace lanehop {

void UIToggle::SetIsOn(bool on) {
    if (isOn == on) return;
    isOn = on;
    if (onValueChanged) onValueChanged(isOn);
}

void UIToggle::OnClick() {
    SetIsOn(!isOn);
    Deliver();
}

void UIToggle::Paint(UIPaint& paint) {
    const ScreenRect& r = paint.rect;
    const Color tint = LookTint();
    const float radius = std::min(r.width, r.height) * 0.5f;
    paint.canvas.FillRoundedRect(r, radius, (isOn ? onColor : offColor) * tint);
    const float inset = std::max(1.0f, r.height * 0.1f);
    // On a 100 by 50 rect at x = 0 the inset is 5 and the knob 40, so it starts at 55 when on and
    // 5 when off.
    const float knob = std::max(0.0f, r.height - 2.0f * inset);
    const float x = isOn ? r.x + r.width - inset - knob : r.x + inset;
    paint.canvas.FillRoundedRect(ScreenRect{x, r.y + inset, knob, knob}, knob * 0.5f, knobColor * tint);
}

}  // namespace lanehop
