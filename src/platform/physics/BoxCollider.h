// BoxCollider: a box in its object's local units, kept axis-aligned in the world. Templates turn only
// by multiples of 90 degrees about y, for which the world box is exact; other turns get the enclosing box.
#pragma once

#include "platform/physics/Collider.h"

namespace lanehop {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    const Vector3& size() const { return size_; }
    // Take effect for the next query and the next overlap test.
    void setCenter(const Vector3& c);
    void setSize(const Vector3& s);

    ColliderShape WorldShape() const override;
    void Awake() override;
    // A recycled copy's box gets the shape it woke with back (the magnet widens coins' boxes); a box
    // that never woke is still as its template built it.
    void OnRespawn() override;

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
    Vector3 authoredCenter_{0.0f};
    Vector3 authoredSize_{1.0f};
    bool authoredKept_ = false;
};

}  // namespace lanehop
