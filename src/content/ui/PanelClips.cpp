/*
 * Animates panels by computing their pose in code from the state and time of a shared state
 * machine. Attach gives a panel an Animator on the shared controller and stores the rect's current
 * values as its rest. On each pose update ProgressOf turns the state's time into how far the panel
 * is shown, and Pose applies that to scale, alpha or offset according to the style.
 */
#include "content/ui/PanelClips.h"

#include <algorithm>

#include "menus/PanelAnim.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "util/Equations.h"

namespace lanehop {

namespace {
constexpr float kPopFrom = 0.6f;  // a dialog grows from this scale

AnimatorController Build() {
    AnimatorController c{"PanelClips"};
    const int l = c.AddLayer("Base Layer");
    c.AddState(l, {.name = "Idle", .length = 1.0f, .loop = true});
    c.AddState(l, {.name = "Show", .length = PanelClips::kShowTime});
    c.AddState(l, {.name = "Hide", .length = PanelClips::kHideTime});
    c.SetDefaultState(l, "Idle");
    // Each of the three states has a transition for both triggers, so neither can be left pending.
    // Nothing leads back to Idle.
    c.AddTransition(l, {.from = "Idle", .to = "Show", .trigger = "Show"});
    c.AddTransition(l, {.from = "Hide", .to = "Show", .trigger = "Show"});
    c.AddTransition(l, {.from = "Show", .to = "Show", .trigger = "Show"});
    c.AddTransition(l, {.from = "Idle", .to = "Hide", .trigger = "Hide"});
    c.AddTransition(l, {.from = "Show", .to = "Hide", .trigger = "Hide"});
    c.AddTransition(l, {.from = "Hide", .to = "Hide", .trigger = "Hide"});
    return c;
}

// The rect's values at the time of Attach; poses are always computed from these, never from the
// previous frame's.
struct Rest {
    Vector2 offset;
    float scale = 1.0f;
    float alpha = 1.0f;
};

// 0 hidden, 1 as laid out, eased per direction; gone once a hide is over.
struct Progress {
    float shown = 1.0f;
    bool gone = false;
};

Progress ProgressOf(const AnimatorStateInfo& info, PanelClips::Style style) {
    // A dialog overshoots a little as it pops; panels that move or fade settle without one.
    const Ease in = style == PanelClips::Style::Pop ? Ease::EaseOutBack : Ease::EaseOutCubic;
    // Time is clamped so that a finished clip holds its end value.
    const float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    if (info.IsName("Show")) return {Equations::ChangeFloat(t, 0.0f, 1.0f, 1.0f, in), false};
    // The arguments after t are start, change and duration. Halfway through a hide the quadratic
    // ease gives 1 - 0.5 * 0.5 = 0.75, so the panel leaves slowly at first.
    if (info.IsName("Hide"))
        return {Equations::ChangeFloat(t, 1.0f, -1.0f, 1.0f, Ease::EaseInQuad), t >= 1.0f};
    return {};
}

void Pose(UIRect& rect, const Rest& rest, PanelClips::Style style, const AnimatorStateInfo& info) {
    const Progress p = ProgressOf(info, style);
    // Everything is reset first, so a style need only write what it moves and no change adds up
    // over frames.
    rect.offset = rest.offset;
    rect.scale = rest.scale;
    rect.alpha = rest.alpha;
    if (p.gone) {
        // Shrunk to nothing, so while it waits to go off it takes no presses.
        rect.scale = 0.0f;
        rect.alpha = 0.0f;
        return;
    }
    // The pop's overshoot takes shown above 1; scale may follow it, but opacity must stay within 0
    // to 1.
    const float opacity = std::clamp(p.shown, 0.0f, 1.0f);
    switch (style) {
        case PanelClips::Style::Pop:
            // Shown 0 gives 0.6 of the resting scale, 1 gives all of it, and an overshoot of 1.1
            // gives 0.6 + 0.4 * 1.1 = 1.04.
            rect.scale = rest.scale * (kPopFrom + (1.0f - kPopFrom) * p.shown);
            rect.alpha = rest.alpha * opacity;
            break;
        case PanelClips::Style::Slide:
            // At shown 0 the panel is one full reference width to the right of its place; at 0.75
            // a quarter of it remains.
            rect.offset.x = rest.offset.x + UILayout::referenceSize.x * (1.0f - p.shown);
            break;
        case PanelClips::Style::Fade:
            rect.alpha = rest.alpha * opacity;
            break;
    }
}
}  // namespace

const AnimatorController& PanelClips::Controller() {
    static const AnimatorController c = Build();
    return c;
}

PanelAnim& PanelClips::Attach(GameObject& panel, Style style) {
    UIRect* rect = panel.GetComponent<UIRect>();
    if (!rect) rect = &panel.AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    auto& anim = panel.AddComponent<Animator>();
    anim.controller = &Controller();
    anim.updateMode = Animator::UpdateMode::UnscaledTime;
    // Copied once, here. Code that later sets this rect's offset, scale or alpha directly will
    // have it overwritten by the next pose.
    const Rest rest{rect->offset, rect->scale, rect->alpha};
    Handle<UIRect> rectHandle(rect);
    anim.onPoseUpdate = [rectHandle, rest, style](Animator& a) {
        if (UIRect* r = rectHandle.get()) Pose(*r, rest, style, a.GetCurrentAnimatorStateInfo(0));
    };
    auto& panelAnim = panel.AddComponent<PanelAnim>();
    panelAnim.anim = &anim;
    return panelAnim;
}

}  // namespace lanehop
