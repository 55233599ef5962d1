/*
 * The visibility callbacks switch the flag Update checks, so an unseen rocket keeps its place and
 * resumes from there.
 */
#include "track/RocketMoving.h"

#include "platform/engine/Engine.h"

namespace lanehop {

void RocketMoving::Update() {
    if (!isMoving) return;
    transform().Translate(Vec3::back * (kSpeed * Time::deltaTime), Space::Self);
}

void RocketMoving::OnBecameVisible() {
    isMoving = true;
}

void RocketMoving::OnBecameInvisible() {
    isMoving = false;
}

}  // namespace lanehop
