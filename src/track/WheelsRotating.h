// WheelsRotating: spins a wheel about its own z axis, whether seen or not.
#pragma once

#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class WheelsRotating : public Component {
public:
    static constexpr float kDegreesPerSecond = 500.0f;  // of game time

    bool isVisible = false;  // kept up to date for the scene; the spin does not wait for it

    void Update() override;
    void OnRespawn() override { isVisible = false; }
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    // The last frame's turn, kept while the frame length stays (every frame of a steady run).
    float turnDegrees_ = std::numeric_limits<float>::quiet_NaN();
    Quaternion turn_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace lanehop
