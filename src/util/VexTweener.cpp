#include "util/VexTweener.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace lanehop {

void VexTweener::Awake() {
    RegisterMessage("beginTween", &VexTweener::beginTween);
}

void VexTweener::OnEnable() {
    // The first enable comes before Start, which runs the start procedure itself.
    if (enabledCount > 0) StartProcedure();
    ++enabledCount;
    tweenRepeat = tweenRepeatCount;
    thisTransfrom = &transform();
}

void VexTweener::Start() {
    StartProcedure();
}

void VexTweener::StartProcedure() {
    if (selectedType == TweenerType::Position && UseSlidersForPosition) {
        tweenFinish = transform().position();
        tweenBegin = Vector3{tweenFinish.x * OutX, tweenFinish.y * OutY, tweenFinish.z};
        if (delayTime != 0.0f) Apply(tweenBegin);
    } else {
        UseSlidersForPosition = false;
    }
    if (useScaleAmount) {
        tweenFinish = transform().localScale();
        tweenBegin = tweenFinish * ScaleAmount;
    }
    beginTween();
}

void VexTweener::beginTween() {
    const float now = Time::timeSinceLevelLoad;
    // now < lastTime only after a scene load reset the clock; that must not hold the tween back.
    if (now >= lastTime && now - lastTime < kRestartGuard) return;
    lastTime = now;
    startTime = Time::time;
    canSendMessageOnComplete = true;
}

void VexTweener::Update() {
    const float now = Time::time;
    const float d = timetoFinishTween;
    if (d == 0.0f) Apply(tweenFinish);
    if (now > CycleEnd()) {
        EndCycle();
    } else if (now > startTime + delayTime) {
        Apply(Equations::ChangeVector(now - startTime - delayTime, tweenBegin, tweenFinish - tweenBegin, d,
                                      ease));
    }
}

void VexTweener::EndCycle() {
    Apply(tweenFinish);
    // The ending cycle's message goes out before the next cycle starts; the other way round the
    // next cycle's start would swallow it and the last of the repeats would end silently.
    if (canSendMessageOnComplete) {
        canSendMessageOnComplete = false;
        // An unset receiver means this object; a receiver that is gone just gets nothing.
        GameObject* target = reciver.id().generation == 0 ? &gameObject() : reciver.get();
        if (target) target->SendMessage(functionName);
    }
    if (loopTween) beginTween();
    if (tweenRepeat > 1 && selectedType == TweenerType::Scale) {
        beginTween();
        --tweenRepeat;
    }
    if (canDisableScript && tweenRepeatCount == 1) setEnabled(false);
}

bool VexTweener::CycleUnderWay() const {
    return lastTime >= 0.0f && Time::time <= CycleEnd();
}

void VexTweener::OnDisable() {
    // A position-derived tween reads its finish from where the object stands when enabled again,
    // so an object switched off halfway is put back at its finish first.
    if (CycleUnderWay()) Apply(tweenFinish);
}

void VexTweener::Apply(const Vector3& value) {
    Transform& t = thisTransfrom ? *thisTransfrom : transform();
    if (selectedType == TweenerType::Position) {
        t.SetPosition(value);
    } else {
        t.SetLocalScale(value);
    }
}

}  // namespace lanehop
