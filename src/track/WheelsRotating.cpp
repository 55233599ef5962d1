/*
 * Turns the wheel on every update by a step scaled to the frame length.
 */
#include "track/WheelsRotating.h"

#include "platform/engine/Engine.h"

namespace lanehop {

void WheelsRotating::Update() {
    const float degrees = kDegreesPerSecond * Time::deltaTime;
    // The stored NaN differs from every number, so the first frame always builds turn_.
    if (degrees != turnDegrees_) {
        turnDegrees_ = degrees;
        turn_ = Quat::Euler(Vector3(0.0f, 0.0f, degrees));
    }
    transform().Rotate(turn_, Space::Self);
}

void WheelsRotating::OnBecameVisible() {
    isVisible = true;
}

void WheelsRotating::OnBecameInvisible() {
    isVisible = false;
}

}  // namespace lanehop
