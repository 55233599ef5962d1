/*
 * Tells the physics world that its object's body changed, on waking and again on destruction.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace lanehop {

void Rigidbody::Awake() {
    PhysicsWorld::Get().OnRigidbodyChanged(gameObject());
}

void Rigidbody::OnDestroy() {
    PhysicsWorld::Get().OnRigidbodyChanged(gameObject());
}

}  // namespace lanehop
