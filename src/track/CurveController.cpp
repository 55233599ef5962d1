/*
 * Eases two shader-wide curvatures toward targets whose signs flip on repeating timers. Start
 * publishes the start values, then sets the end targets and timers; each Update closes part of the
 * gap and publishes again, so a flip shows as a gradual swing.
 */
#include "track/CurveController.h"

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/render/Shader.h"

namespace lanehop {

void CurveController::Awake() {
    RegisterMessage("FlipCurveX", &CurveController::FlipCurveX);
    RegisterMessage("FlipCurveY", &CurveController::FlipCurveY);
}

void CurveController::Start() {
    CurveX = TargetX = startX;
    CurveY = TargetY = startY;
    Publish();
    TargetX = EndX;
    TargetY = -EndY;
    // A period of zero would flip on every timer check; without a period the targets stand.
    if (TimeToChange > 0.0f) {
        InvokeRepeating("FlipCurveX", 4.0f * TimeToChange, 4.0f * TimeToChange);
        InvokeRepeating("FlipCurveY", TimeToChange, TimeToChange);
    }
    Static = this;
}

void CurveController::Update() {
    // The share of the gap closed this frame: speed 2 and a 0.1 s frame give 0.2. The clamp keeps
    // a long frame from overshooting the target.
    const float t = Mathf::Clamp01(SpeedToChange * Time::deltaTime);
    CurveX += (TargetX - CurveX) * t;
    CurveY += (TargetY - CurveY) * t;
    Publish();
}

void CurveController::OnDestroy() {
    if (Static == this) Static = nullptr;
}

void CurveController::FlipCurveX() {
    TargetX = -TargetX;
}

void CurveController::FlipCurveY() {
    TargetY = -TargetY;
}

void CurveController::Publish() const {
    Shader::SetGlobalFloat("_CurvatureX", CurveX);
    Shader::SetGlobalFloat("_CurvatureY", CurveY);
}

}  // namespace lanehop
