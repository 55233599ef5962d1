/*
 * Keeps a collider's registration in the collision world in step with its component's life. Awake
 * or OnEnable registers it, later changes only mark it dirty, and OnDestroy or the destructor
 * removes it. A non-negative slot_ is the shared sign of being registered and guards these calls.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace lanehop {

Collider::~Collider() {
    // A collider freed without its teardown hooks (its object never woke) still leaves the world.
    if (slot_ >= 0) PhysicsWorld::Get().Unregister(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

void Collider::EnsureRegistered() {
    if (slot_ < 0) PhysicsWorld::Get().Register(*this);
}

void Collider::Awake() {
    EnsureRegistered();
}

void Collider::OnEnable() {
    EnsureRegistered();
    PhysicsWorld::Get().MarkDirty(*this);
}

void Collider::OnDisable() {
    // Disabling keeps the slot, so enabling again needs no new registration.
    if (slot_ >= 0) PhysicsWorld::Get().MarkDirty(*this);
}

void Collider::OnDestroy() {
    if (slot_ < 0) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // The teardown is reported while the collider is still registered.
    world.OnColliderTornDown(*this);
    world.Unregister(*this);
}

void Collider::ShapeChanged() {
    ++shapeRevision_;
    if (slot_ >= 0) PhysicsWorld::Get().MarkDirty(*this);
}

}  // namespace lanehop
