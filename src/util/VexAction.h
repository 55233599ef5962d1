// VexAction: a designer's behaviour without code. On one occasion (enabled, disabled, a trigger or a
// contact beginning or ending, or a game event whose name it contains) it does one task to a target,
// now or after a delay on game time. One rule: it acts only on the occasion SelectionState names, yet
// every contact that passes the filter becomes the Target, whatever the occasion.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace lanehop {

enum class ActionState : std::int32_t {
    WhenEnabled = 0,
    WhenDisabled = 1,
    WhenTriggerEnter = 2,
    WhenTriggerExit = 3,
    WhenContactEnter = 4,
    WhenContactExit = 5,
    ScriptCall = 6,
};

enum class ActionType : std::int32_t { GameEvents = 0, OrvoEvents = 1 };

enum class OtherObject : std::int32_t { AnyOne = 0, SpecifiedName = 1, SpecifiedTag = 2 };

enum class TargetFindMedhtod : std::int32_t {
    thisObject = 0,
    byCollision = 1,
    byTriggered = 2,
    byTag = 3,
    byName = 4
};

enum class TaskType : std::int32_t {
    Activate = 0,
    Deactivate = 1,
    SendMessage = 2,
    BroadCastMessage = 3,
    VexActionScriptCall = 4,
    DestroyThisObject = 5,
    DestroyTarget = 6,
    PlaySingleShotSound = 7,
    PlayLoopSound = 8,
    StopLoopSound = 9,
    AddCoins = 10,
    AddScore = 11,
    SetPosition = 12,
    SetRotation = 13,
    SetScale = 14,
    SetTransfrom = 15,
    Translate = 16,
    Rotate = 17,
};

class VexAction : public Component {
public:
    // What a ScriptCall component that would raise its own name gets instead, so it cannot call itself.
    static constexpr std::string_view kDualScriptCall = "Dual Script Call Wont Work";

    Handle<GameObject> Target;  // found when the task runs, or set by the last contact

    // Scene data.
    ActionState SelectionState = ActionState::WhenEnabled;
    ActionType SelectionActionType = ActionType::GameEvents;
    OtherObject SelectedObject = OtherObject::AnyOne;
    std::string ScriptName = "Empty";
    TaskType selectedTask = TaskType::Activate;
    float DelayInAction = 0.0f;
    TargetFindMedhtod findMethod = TargetFindMedhtod::thisObject;
    std::string value;
    std::string functionName;
    std::string otherObjectName;
    std::vector<std::function<void()>> OrvoAction;
    bool isLocal = false;
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    Vector3 Scale{1.0f};

    // Checks the configuration as it is entered; content calls it after setting the fields.
    void Validate();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void OnContact(GameObject& other, ActionState occasion);
    bool PassesFilter(const GameObject& other) const;
    void OnScriptCall(std::string_view sender);
    void ProcessAction();
    void Act();
    void DoTask();
    GameObject* FindTarget();
    void SetPositionOf(Transform& t) const;
    void SetRotationOf(Transform& t) const;

    Connection scriptCall_;
};

}  // namespace lanehop
