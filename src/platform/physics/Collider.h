// Collider: the base of every shape the collision world knows. A collider takes part while it is
// enabled and its object is active; a trigger reports overlaps and never blocks, but rays still hit it.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/physics/ColliderShape.h"

namespace lanehop {

class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    // The collider's world box as of now.
    Aabb bounds() const { return WorldShape().bounds; }
    // Nearest rigid body on this object or above it; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape WorldShape() const = 0;
    virtual bool IsController() const { return false; }
    std::uint32_t shapeRevision() const { return shapeRevision_; }

    // Subclasses that override these must call them.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Called by subclasses after a change of size or centre, so the next query sees it.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void EnsureRegistered();

    int slot_ = -1;  // place in the collision world; -1 while unknown to it
    std::uint32_t shapeRevision_ = 0;
};

}  // namespace lanehop
