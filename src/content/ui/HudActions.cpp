/*
 * Finds the projectile badge in an already built HUD and gives it three parts: a scale tween, a
 * component that copies the tweened scale onto the badge's rect, and an action named
 * "projectileTween" whose message starts the tween. The badge has to exist below the given root
 * when Bind runs; without one nothing is bound.
 */
#include "content/ui/HudActions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIRect.h"
#include "util/VexAction.h"
#include "util/VexTweener.h"

namespace lanehop {

namespace {

// Widgets draw from their rect, not their Transform: this carries a tweened scale over to the rect.
class RectFollowsScale : public Component {
public:
    // Copies x alone, so the tween has to scale both axes alike.
    void LateUpdate() override {
        if (UIRect* rect = GetComponent<UIRect>()) rect->scale = transform().localScale().x;
    }
};

// Also finds objects of a HUD that is still hidden.
GameObject* FindBelow(GameObject& root, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling, and root itself is
    // not tested.
    for (std::size_t i = 0; i < root.childObjectCount(); ++i) {
        GameObject& child = root.childObject(i);
        if (child.name == name) return &child;
        if (GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

void BindProjectilePulse(GameObject& badge) {
    auto& tween = badge.AddComponent<VexTweener>();
    tween.selectedType = TweenerType::Scale;
    tween.useScaleAmount = true;
    tween.ScaleAmount = HudActions::kPulseScale;
    tween.timetoFinishTween = HudActions::kPulseTime;
    tween.ease = Ease::EaseOutBack;
    badge.AddComponent<RectFollowsScale>();

    auto& action = badge.AddComponent<VexAction>();
    action.SelectionState = ActionState::ScriptCall;
    action.ScriptName = "projectileTween";
    action.selectedTask = TaskType::SendMessage;
    action.findMethod = TargetFindMedhtod::thisObject;
    action.functionName = "beginTween";
    action.Validate();
}

}  // namespace

void HudActions::Bind(GameObject& hud) {
    GameObject* badge = FindBelow(hud, kProjectileBadge);
    // The VexAction doubles as the mark of a bound badge; without this test a second Bind would
    // stack another tween and action.
    if (badge && !badge->GetComponent<VexAction>()) BindProjectilePulse(*badge);
}

}  // namespace lanehop
