/*
 * Update moves the prop by speed times frame time; the visibility callbacks only record a flag it
 * does not read.
 */
#include "track/ObstacleMoving.h"

#include "platform/engine/Engine.h"

namespace lanehop {

void ObstacleMoving::Update() {
    transform().Translate(Vec3::back * (kSpeed * Time::deltaTime), Space::Self);
}

void ObstacleMoving::OnBecameVisible() {
    isVisible = true;
}

void ObstacleMoving::OnBecameInvisible() {
    isVisible = false;
}

}  // namespace lanehop
