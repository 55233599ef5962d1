// RocketMoving: a rocket that flies along its own -z only while some camera sees it; it stops when
// it leaves every view and goes on when seen again.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class RocketMoving : public Component {
public:
    static constexpr float kSpeed = 5.0f;  // units per second of game time

    bool isMoving = false;

    void Update() override;
    void OnRespawn() override { isMoving = false; }
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace lanehop
