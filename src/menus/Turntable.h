// Turntable: the dressing room's stand. It swings its object slowly to and fro about the vertical
// axis around the yaw it started with, so the animal on it shows its sides and never its back.
#pragma once

#include "platform/engine/Engine.h"

namespace lanehop {

class Turntable : public Component {
public:
    float swing = 35.0f;   // degrees to each side
    float period = 10.0f;  // seconds of one swing there and back

    // The yaw offset from the start at a time since the stand started.
    float YawAt(float seconds) const;

    void Start() override;
    void Update() override;

private:
    float startYaw_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace lanehop
