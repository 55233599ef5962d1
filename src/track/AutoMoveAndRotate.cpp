/*
 * Moves first, then turns, so with Space::Self the step follows the heading from before this
 * frame's turn.
 */
#include "track/AutoMoveAndRotate.h"

#include "platform/engine/Time.h"

namespace lanehop {

void AutoMoveAndRotate::Update() {
    const float dt = ignoreTimescale ? Time::unscaledDeltaTime : Time::deltaTime;
    transform().Translate(moveUnitsPerSecond * dt, moveSpace);
    transform().Rotate(rotateDegreesPerSecond * dt, rotateSpace);
}

}  // namespace lanehop
