/*
 * Turns one occasion into one task, both chosen by scene data. The enable, disable, contact and
 * script-call handlers compare SelectionState and meet in ProcessAction, which runs Act at once or
 * from a routine after DelayInAction. Act then calls the OrvoAction callbacks or hands over to
 * DoTask, which asks FindTarget for an object where the task needs one. Target is the shared
 * state: OnContact writes it and FindTarget may overwrite it, so it is settled only when the task
 * runs.
 */
#include "util/VexAction.h"

#include "core/VexEvents.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "util/VexHelper.h"

namespace lanehop {

void VexAction::Validate() {
    // Raising its own name from its own handler would call itself without end.
    if (SelectionState == ActionState::ScriptCall && selectedTask == TaskType::VexActionScriptCall)
        ScriptName = kDualScriptCall;
}

void VexAction::Awake() {
    Validate();
}

void VexAction::OnEnable() {
    if (SelectionState == ActionState::WhenEnabled) ProcessAction();
    scriptCall_.Connect(VexEvents::VexActionCall,
                        [this](std::string_view sender, const EventArgs&) { OnScriptCall(sender); });
}

void VexAction::OnDisable() {
    // A delayed action started here is dropped with the object's routines when the object goes off.
    if (SelectionState == ActionState::WhenDisabled) ProcessAction();
    scriptCall_.Disconnect();
}

void VexAction::OnTriggerEnter(Collider& other) {
    OnContact(other.gameObject(), ActionState::WhenTriggerEnter);
}

void VexAction::OnTriggerExit(Collider& other) {
    OnContact(other.gameObject(), ActionState::WhenTriggerExit);
}

void VexAction::OnCollisionEnter(const Collision& collision) {
    OnContact(*collision.gameObject, ActionState::WhenContactEnter);
}

void VexAction::OnCollisionExit(const Collision& collision) {
    OnContact(*collision.gameObject, ActionState::WhenContactExit);
}

void VexAction::OnContact(GameObject& other, ActionState occasion) {
    if (!PassesFilter(other)) return;
    // Stored before the action starts, because an undelayed task with byCollision or byTriggered
    // reads it within this same call.
    Target = &other;
    if (SelectionState == occasion) ProcessAction();
}

// Matches by case-sensitive substring, not equality: otherObjectName "Coin" accepts "GoldCoin2"
// but not "coin". An empty otherObjectName accepts every object.
bool VexAction::PassesFilter(const GameObject& other) const {
    switch (SelectedObject) {
        case OtherObject::SpecifiedName:
            return other.name.find(otherObjectName) != std::string::npos;
        case OtherObject::SpecifiedTag:
            return other.tag.find(otherObjectName) != std::string::npos;
        case OtherObject::AnyOne:
            break;
    }
    return true;
}

// With ScriptName "StartEnd" both "Start" and "End" trigger the action; with ScriptName "Start"
// the sender "StartEnd" does not.
void VexAction::OnScriptCall(std::string_view sender) {
    // The configured name holds the sender's text, so one name can answer several senders.
    if (SelectionState == ActionState::ScriptCall && ScriptName.find(sender) != std::string::npos)
        ProcessAction();
}

void VexAction::ProcessAction() {
    // Only a delay of exactly zero acts inside the calling handler. Otherwise the target is looked
    // up after the wait, so a later contact can replace the one that started the action.
    if (DelayInAction == 0.0f) {
        Act();
        return;
    }
    StartCoroutine(VexHelper::waitThenCallback(DelayInAction, [this] { Act(); }));
}

void VexAction::Act() {
    if (SelectionActionType == ActionType::OrvoEvents) {
        for (const auto& callback : OrvoAction) {
            // Calling an empty std::function would throw, so unset entries are skipped.
            if (callback) callback();
        }
        return;
    }
    DoTask();
}

GameObject* VexAction::FindTarget() {
    switch (findMethod) {
        case TargetFindMedhtod::thisObject:
            Target = &gameObject();
            break;
        case TargetFindMedhtod::byName:
            Target = GameObject::Find(value);
            break;
        case TargetFindMedhtod::byTag:
            Target = GameObject::FindWithTag(value);
            break;
        case TargetFindMedhtod::byCollision:
        case TargetFindMedhtod::byTriggered:
            break;  // the last contact set it
    }
    return Target.get();
}

void VexAction::DoTask() {
    // Tasks that need no target are settled first, so a failed lookup cannot stop them.
    switch (selectedTask) {
        case TaskType::VexActionScriptCall:
            // ScriptName travels as the sender text, which listening components search for in
            // their own ScriptName.
            VexEvents::Raise(VexEvents::VexActionCall, ScriptName);
            return;
        case TaskType::DestroyThisObject:
            Object::Destroy(&gameObject());
            return;
        case TaskType::PlaySingleShotSound:
        case TaskType::PlayLoopSound:
        case TaskType::StopLoopSound:
        case TaskType::AddCoins:
        case TaskType::AddScore:
            return;
        default:
            break;
    }
    GameObject* target = FindTarget();
    if (!target) return;
    Transform& t = target->transform();
    switch (selectedTask) {
        case TaskType::Activate:
            target->SetActive(true);
            break;
        case TaskType::Deactivate:
            target->SetActive(false);
            break;
        case TaskType::SendMessage:
            target->SendMessage(functionName);
            break;
        case TaskType::BroadCastMessage:
            target->BroadcastMessage(functionName);
            break;
        case TaskType::DestroyTarget:
            Object::Destroy(target);
            break;
        case TaskType::SetPosition:
            SetPositionOf(t);
            break;
        case TaskType::SetRotation:
            SetRotationOf(t);
            break;
        case TaskType::SetScale:
            t.SetLocalScale(Scale);
            break;
        case TaskType::SetTransfrom:
            SetPositionOf(t);
            SetRotationOf(t);
            t.SetLocalScale(Scale);
            break;
        case TaskType::Translate:
            // position is an offset here. For an object turned 180 degrees about y, (0, 0, 1)
            // moves it toward world +z with isLocal true and toward world -z with it false.
            t.Translate(position, isLocal ? Space::World : Space::Self);
            break;
        case TaskType::Rotate:
            t.Rotate(rotation, isLocal ? Space::World : Space::Self);
            break;
        default:
            break;
    }
}

// The flag reads backwards on purpose: the scene data sets world values with isLocal true.
void VexAction::SetPositionOf(Transform& t) const {
    // Under an unrotated, unscaled parent at x = 10, a position x of 2 ends at world x 2 when true
    // and 12 when false.
    if (isLocal) {
        t.SetPosition(position);
    } else {
        t.SetLocalPosition(position);
    }
}

void VexAction::SetRotationOf(Transform& t) const {
    // Under a parent turned 90 degrees about y, a y rotation of 30 gives a world heading of 30
    // when true and 120 when false.
    if (isLocal) {
        t.SetEulerAngles(rotation);
    } else {
        t.SetLocalEulerAngles(rotation);
    }
}

}  // namespace lanehop
