// MoveCar: the trigger in front of a parked car; the runner entering it switches the car's mover on.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class AutoMoveAndRotate;

class MoveCar : public Component {
public:
    Handle<AutoMoveAndRotate> moveScript;  // scene data, switched off in the scene

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace lanehop
