// CurveController: the other world-bend controller. It eases the curvatures "_CurvatureX" and
// "_CurvatureY" toward targets whose signs flip on timers: sideways every 4 x TimeToChange seconds,
// vertically every TimeToChange seconds.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class Transform;

class CurveController : public Component {
public:
    static inline CurveController* Static = nullptr;

    // Scene data.
    float startX = 0.0f, startY = 0.0f;
    float EndX = 0.0f, EndY = 0.0f;
    float SpeedToChange = 0.0f;  // share of the remaining gap closed per second of game time
    float TimeToChange = 0.0f;   // seconds of game time
    Handle<Transform> pivot;     // kept for the scene; not read

    // State.
    float CurveX = 0.0f, CurveY = 0.0f;
    float TargetX = 0.0f, TargetY = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FlipCurveX();
    void FlipCurveY();

private:
    void Publish() const;
};

}  // namespace lanehop
