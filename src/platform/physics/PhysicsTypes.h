// Value types of the physics queries and callbacks: boxes, rays, hits, controller and body contacts.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ray.h"

namespace lanehop {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

// An axis-aligned box in world units.
struct Aabb {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    static Aabb FromCenterSize(const Vector3& center, const Vector3& size) {
        const Vector3 half = glm::abs(size) * 0.5f;
        return Aabb{center - half, center + half};
    }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    // Points on the surface count as inside.
    bool Contains(const Vector3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // Boxes that only touch count as intersecting.
    bool Intersects(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    // Grows every side by amount.
    void Expand(float amount) {
        min -= Vector3(amount);
        max += Vector3(amount);
    }
};

// Result of a ray cast. Kept by components between frames, so it refers to the collider by handle.
struct RaycastHit {
    Handle<Collider> collider;
    Handle<Transform> transform;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Aabb colliderBounds;  // the collider's world box as the ray met it (its bounds() until it changes)
};

// What a controller move touched; values match the usual engine's bit values.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
inline CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
inline bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (set & flag) != CollisionFlags::None;
}

// One solid collider touched by a controller move. The pointers are valid during the callback only;
// keep a Handle to hold on to any of them.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // the touched collider's body, if it has one
    Vector3 point{0.0f};             // on the touched collider's surface
    Vector3 normal{0.0f};            // away from the touched collider, toward the capsule
    Vector3 moveDirection{0.0f};     // unit direction of the part of the move that touched
    float moveLength = 0.0f;         // how far that part travelled before the touch
};

// A new solid contact of a rigid body, described from the receiver's side: the fields name the other
// collider. Valid during the callback only.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point{0.0f};   // centre of the overlap
    Vector3 normal{0.0f};  // from the other collider toward the receiver
};

}  // namespace lanehop
