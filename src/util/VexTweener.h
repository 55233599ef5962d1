// VexTweener: moves its object's world position or local scale from tweenBegin to tweenFinish
// along an easing curve on game time, with a delay, looping, scale repeats and a message sent to
// a receiver whenever a cycle ends.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "util/Equations.h"

namespace lanehop {

enum class TweenerType : std::int32_t { Position = 0, Scale = 1 };

class VexTweener : public Component {
public:
    // Calls to beginTween closer together than this (time since scene load) start one cycle.
    static constexpr float kRestartGuard = 0.1f;

    // Scene data.
    TweenerType selectedType = TweenerType::Position;
    Vector3 tweenBegin{0.0f};
    Vector3 tweenFinish{0.0f};
    float timetoFinishTween = 1.0f;
    float delayTime = 0.0f;
    Ease ease = Ease::EaseOutBounce;
    bool UseSlidersForPosition = true;
    float OutX = 1.0f;
    float OutY = 1.0f;
    bool useScaleAmount = false;
    float ScaleAmount = 0.0f;
    bool loopTween = false;
    int tweenRepeatCount = 0;
    bool canDisableScript = false;
    std::string functionName = "OnComplete";
    Handle<GameObject> reciver;  // own object when unset

    // State.
    float startTime = 0.0f;
    Transform* thisTransfrom = nullptr;
    int enabledCount = 0;
    int tweenRepeat = 0;
    bool canSendMessageOnComplete = true;
    float lastTime = -1.0f;  // no cycle yet, so the first beginTween always starts one

    // Starts a cycle now, unless one started less than kRestartGuard ago.
    void beginTween();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartProcedure();
    void Apply(const Vector3& value);
    void EndCycle();
    float CycleEnd() const { return startTime + delayTime + timetoFinishTween; }
    bool CycleUnderWay() const;
};

}  // namespace lanehop
