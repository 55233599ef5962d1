// Rigidbody: marks its object's colliders (and those below it) as a moving body. Bodies are kinematic:
// their owners move the transform, and the collision world reports their triggers and new solid contacts.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class Rigidbody final : public Component {
public:
    bool isKinematic = true;
    bool useGravity = false;      // kept for scene data; nothing falls by itself
    bool freezeRotation = false;  // kept for scene data; nothing turns a body by itself

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace lanehop
