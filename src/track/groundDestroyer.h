// groundDestroyer: retires its world block once the runner is 150 units past it.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class groundDestroyer : public Component {
public:
    static constexpr float kRetireDistance = 150.0f;

    bool canBeDestroyed = false;
    Handle<Transform> thisTransform;

    void Awake() override;
    // The block is placed and marked by the run controller in the frame it is made, so the check
    // is armed at the block's first start, when the mark is already set.
    void Start() override;
    void OnRespawn() override {
        canBeDestroyed = false;
        thisTransform.reset();
    }
    void CheckForRetire();
};

}  // namespace lanehop
