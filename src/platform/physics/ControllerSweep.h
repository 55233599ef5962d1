// ControllerSweep: one collide-and-slide move of an upright capsule through a set of solid boxes.
// The capsule keeps a skin of free space around it: it stops when the skin meets a box, so a resting
// capsule touches the ground again on its next downward move and reports it. Allocates nothing.
#pragma once

#include <array>
#include <cstddef>

#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

struct SweepTarget {
    Collider* collider = nullptr;
    Aabb box;
    bool rigid = false;  // the collider belongs to a rigid body
};

class ControllerSweep {
public:
    static constexpr int kMaxContacts = 16;

    struct Settings {
        float radius = 0.5f;
        float halfSegment = 0.5f;  // half length of the vertical core between the caps
        float skin = 0.02f;
        float stepOffset = 0.3f;
        float groundCos = 0.7071f;  // a contact normal at least this steep counts as ground
        bool wasGrounded = false;
    };
    struct Contact {
        Collider* collider = nullptr;
        Vector3 point{0.0f};
        Vector3 normal{0.0f};
        Vector3 moveDirection{0.0f};
        float moveLength = 0.0f;
        bool rigid = false;
    };

    ControllerSweep(const Settings& settings, const SweepTarget* targets, std::size_t count);

    // Moves the capsule centre from start by motion and returns where it ends.
    Vector3 Run(const Vector3& start, const Vector3& motion);

    CollisionFlags flags() const { return flags_; }
    int contactCount() const { return contactCount_; }
    const Contact& contact(int i) const { return contacts_[static_cast<std::size_t>(i)]; }

private:
    struct Hit {
        int target = -1;
        float t = 0.0f;
        Vector3 normal{0.0f};
    };

    Aabb Reach(int target, const Vector3& p) const;
    bool FirstHit(const Vector3& p, const Vector3& d, Hit& hit) const;
    void Depenetrate(Vector3& p, const Vector3& dir);
    bool TryStep(Vector3& p, const Hit& hit, const Vector3& rest);
    static bool Into(const Vector3& v, const Vector3& n);
    Vector3 Clip(const Vector3& rest, const Vector3& n) const;
    Vector3 Slide(const Vector3& rest, const Vector3& normal, const Vector3& motion);
    void Record(int target, const Vector3& p, const Vector3& normal, const Vector3& dir, float length);
    CollisionFlags Classify(const Vector3& normal) const;

    Settings s_;
    const SweepTarget* targets_;
    std::size_t count_;
    float reach_;  // radius plus skin
    std::array<Contact, kMaxContacts> contacts_{};
    int contactCount_ = 0;
    std::array<Vector3, 4> planes_{};
    int planeCount_ = 0;
    CollisionFlags flags_ = CollisionFlags::None;
    bool stepped_ = false;
};

}  // namespace lanehop
