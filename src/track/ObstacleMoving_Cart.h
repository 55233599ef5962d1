// ObstacleMoving_Cart: a cart that stands until a camera first sees it, then rolls toward the
// runner along its own -z for good, so a cart placed far ahead arrives when the runner does.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class ObstacleMoving_Cart : public Component {
public:
    static constexpr float kSpeed = 20.0f;  // units per second of game time

    bool isVisible = false;  // set when first seen and never cleared

    void Update() override;
    void OnRespawn() override { isVisible = false; }
    void OnBecameVisible() override;
};

}  // namespace lanehop
