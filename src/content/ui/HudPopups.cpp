/*
 * Builds one four-state machine per pop-up and turns its current state into the card's visibility,
 * offset and scale. Triggers move the machine on the holder; at each pose update the callback set
 * by Attach reads the state and its progress and writes the card's rect. The three controllers
 * differ only in their name and trigger names.
 */
#include "content/ui/HudPopups.h"

#include <algorithm>

#include "util/Equations.h"

namespace lanehop {

namespace {
AnimatorController Build(std::string_view name, std::string_view show, std::string_view hide) {
    AnimatorController c{std::string(name)};
    const int l = c.AddLayer("Base Layer");
    c.AddState(l, {.name = "Hidden", .length = 1.0f, .loop = true});
    c.AddState(l, {.name = "Show", .length = HudPopups::kShowTime});
    c.AddState(l, {.name = "Shown", .length = 1.0f, .loop = true});
    c.AddState(l, {.name = "Hide", .length = HudPopups::kHideTime});
    c.SetDefaultState(l, "Hidden");
    // No source state is named, so a show starts from anywhere, and even a running "Show" begins
    // again.
    c.AddTransition(l, {.to = "Show", .trigger = show, .canTransitionToSelf = true});
    c.AddTransition(l, {.from = "Show", .to = "Shown", .exitTime = 1.0f});
    c.AddTransition(l, {.from = "Show", .to = "Hide", .trigger = hide});
    c.AddTransition(l, {.from = "Shown", .to = "Hide", .trigger = hide});
    c.AddTransition(l, {.from = "Hide", .to = "Hidden", .exitTime = 1.0f});
    c.AddTransition(l, {.from = "Hide", .to = "Hide", .trigger = hide});
    // Uses up a hide that comes while nothing is shown; left pending, it would send the next card
    // out as soon as it appeared.
    c.AddTransition(l, {.from = "Hidden", .to = "Hidden", .trigger = hide});
    return c;
}

struct Pose {
    bool shown = false;
    float toward = 0.0f;  // 0 at the hidden place, 1 at the shown one
};

Pose PoseOf(const AnimatorStateInfo& info) {
    // Holds the end pose if the time runs past the state's length.
    const float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    // The ease overshoots 1 before it settles, so the card swings slightly past its place and,
    // with pop, past full size.
    if (info.IsName("Show")) return {true, Equations::EaseOutBack(t, 0.0f, 1.0f, 1.0f)};
    if (info.IsName("Shown")) return {true, 1.0f};
    // Falls from 1 to 0 as 1 - t²: halfway through the card is still at 0.75, then it leaves
    // faster.
    if (info.IsName("Hide")) return {true, Equations::EaseInQuad(t, 1.0f, -1.0f, 1.0f)};
    return {};
}
}  // namespace

const AnimatorController& HudPopups::PowerUpController() {
    // Static because Attach stores only the controller's address, which has to outlive the
    // animators using it.
    static const AnimatorController c = Build("PowerUpPopup", "ShowPowerUp", "HidePowerUps");
    return c;
}

const AnimatorController& HudPopups::HighestScoreController() {
    static const AnimatorController c = Build("HighestScorePopup", "ShowHighestScore", "HideHighestScore");
    return c;
}

const AnimatorController& HudPopups::MissionNoticeController() {
    static const AnimatorController c = Build("MissionNotice", "NewPosition", "Previous");
    return c;
}

Animator& HudPopups::Attach(GameObject& holder, UIRect& card, const AnimatorController& controller,
                            Vector2 hiddenOffset, bool pop) {
    auto& anim = holder.AddComponent<Animator>();
    anim.controller = &controller;
    // Read once, before any pose moves the card; reading it later would make the offsets add up.
    const Vector2 shownAt = card.offset;
    card.gameObject().SetActive(false);
    Handle<UIRect> cardHandle(&card);
    // Captures by value, as the callback outlives this call; the handle lets it notice that the
    // card is gone.
    anim.onPoseUpdate = [cardHandle, shownAt, hiddenOffset, pop](Animator& a) {
        UIRect* rect = cardHandle.get();
        if (!rect) return;
        const Pose pose = PoseOf(a.GetCurrentAnimatorStateInfo(0));
        rect->gameObject().SetActive(pose.shown);
        if (!pose.shown) return;
        // With an offset of {0, 60} and pop, toward 0.5 puts the card 30 above its place at scale
        // 0.65.
        rect->offset = shownAt + hiddenOffset * (1.0f - pose.toward);
        rect->scale = pop ? 0.3f + 0.7f * pose.toward : 1.0f;
    };
    return anim;
}

}  // namespace lanehop
