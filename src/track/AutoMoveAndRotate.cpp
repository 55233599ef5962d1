#include "track/AutoMoveAndRotate.h"

#include "platform/engine/Time.h"

namespace lanehop {

void AutoMoveAndRotate::Update() {
    const float dt = ignoreTimescale ? Time::unscaledDeltaTime : Time::deltaTime;
    if (dt == 0.0f) return;
    // Most carry only one of the two (a coin turns, a car drives), and a move of nothing would still
    // cost a world-to-local conversion.
    if (moveUnitsPerSecond != Vector3(0.0f)) transform().Translate(moveUnitsPerSecond * dt, moveSpace);
    if (rotateDegreesPerSecond == Vector3(0.0f)) return;
    const Vector3 angles = rotateDegreesPerSecond * dt;
    if (angles != turnAngles_) {
        turnAngles_ = angles;
        turn_ = Quat::Euler(angles);
    }
    transform().Rotate(turn_, rotateSpace);
}

}  // namespace lanehop
