/*
 * Enables the linked mover when a collider tagged exactly "Player" enters; other tags or an empty
 * handle change nothing.
 */
#include "track/MoveCar.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "track/AutoMoveAndRotate.h"

namespace lanehop {

void MoveCar::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Player") return;
    if (AutoMoveAndRotate* mover = moveScript.get()) mover->setEnabled(true);
}

}  // namespace lanehop
