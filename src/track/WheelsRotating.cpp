/*
 * Each frame adds a turn scaled by frame time, so the spin rate does not depend on frame rate.
 */
#include "track/WheelsRotating.h"

#include "platform/engine/Engine.h"

namespace lanehop {

void WheelsRotating::Update() {
    transform().Rotate(Vector3(0.0f, 0.0f, kDegreesPerSecond * Time::deltaTime), Space::Self);
}

void WheelsRotating::OnBecameVisible() {
    isVisible = true;
}

void WheelsRotating::OnBecameInvisible() {
    isVisible = false;
}

}  // namespace lanehop
