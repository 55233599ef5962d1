// ObstacleMoving: a prop that drives toward the runner along its own -z, whether seen or not.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class ObstacleMoving : public Component {
public:
    static constexpr float kSpeed = 10.0f;  // units per second of game time

    bool isVisible = false;  // kept up to date for the scene; the motion does not wait for it

    void Update() override;
    void OnRespawn() override { isVisible = false; }
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace lanehop
