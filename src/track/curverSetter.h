// curverSetter: bends the rendered world to the right, then 30 s later to the left, and so on.
// The bend eases by a fixed step per rendered frame and is published as the shader global "_Offset";
// switching the component off flattens the world.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class curverSetter : public Component {
public:
    static constexpr float kStepPerFrame = 0.04f;  // per rendered frame, not scaled by time
    static constexpr float kSwingSeconds = 30.0f;  // game time between bends
    static constexpr Vector4 kRightBend{18.0f, -12.0f, 0.0f, 0.0f};
    static constexpr Vector4 kLeftBend{-18.0f, -12.0f, 0.0f, 0.0f};

    Vector4 curveOffsetValues{0.0f};  // the bend as published
    Vector4 targetCurveVector{0.0f};  // the bend it eases toward

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Each sets the target and schedules the other.
    void CurveRight();
    void CurveLeft();
};

}  // namespace lanehop
