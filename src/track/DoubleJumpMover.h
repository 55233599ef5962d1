// DoubleJumpMover: a jump pad. The runner (or its coin trigger) entering it asks the runner for a
// launch on its next grounded step; the pad then switches its collider off so it fires once.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"

namespace lanehop {

class DoubleJumpMover : public Component {
public:
    Handle<Animator> DoubleJumpTriggerAnim;  // the pad's own state machine

    void OnTriggerEnter(Collider& other) override;

private:
    bool Armed() const;
};

}  // namespace lanehop
