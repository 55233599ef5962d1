// WheelsRotating: spins a wheel about its own z axis, whether seen or not.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class WheelsRotating : public Component {
public:
    static constexpr float kDegreesPerSecond = 500.0f;  // of game time

    bool isVisible = false;  // kept up to date for the scene; the spin does not wait for it

    void Update() override;
    void OnRespawn() override { isVisible = false; }
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace lanehop
