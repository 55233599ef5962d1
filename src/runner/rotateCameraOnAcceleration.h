// rotateCameraOnAcceleration: sways its object with the device's sideways tilt.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace lanehop {

// Sideways tilt drives both pitch and yaw: at an acceleration of 1, target nears 5, giving -5 and
// 25 degrees.
class rotateCameraOnAcceleration : public Component {
public:
    Handle<Transform> camTrans;
    float target = 0.0f;

    void Start() override { camTrans = &transform(); }
    void Update() override {
        const float a = Input::acceleration.x;
        // The clamp keeps a long frame from overshooting the goal.
        target += (a * 5.0f - target) * Mathf::Clamp01(Time::deltaTime * 0.1f);
        (camTrans ? *camTrans : transform()).SetEulerAngles(Vector3(-target, 5.0f * target, 0.0f));
    }
};

}  // namespace lanehop
