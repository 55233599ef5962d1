/*
 * Update returns early until the first visibility callback sets the flag; nothing here clears it
 * again.
 */
#include "track/ObstacleMoving_Cart.h"

#include "platform/engine/Engine.h"

namespace lanehop {

void ObstacleMoving_Cart::Update() {
    if (!isVisible) return;
    transform().Translate(Vec3::back * (kSpeed * Time::deltaTime), Space::Self);
}

void ObstacleMoving_Cart::OnBecameVisible() {
    isVisible = true;
}

}  // namespace lanehop
