// AutoMoveAndRotate: moves and turns its object at constant rates every frame. Cars carry one
// switched off until something (MoveCar) switches it on.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace lanehop {

class AutoMoveAndRotate : public Component {
public:
    Vector3 moveUnitsPerSecond{0.0f};
    Space moveSpace = Space::Self;
    Vector3 rotateDegreesPerSecond{0.0f};
    Space rotateSpace = Space::Self;
    bool ignoreTimescale = false;  // true: real time, so a pause does not stop it

    void Update() override;

private:
    // The last frame's turn, kept while the frame length stays (a coin spins the same every frame).
    Vector3 turnAngles_{0.0f};
    Quaternion turn_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace lanehop
