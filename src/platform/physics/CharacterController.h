// CharacterController: an upright capsule moved by displacements. Move slides along the solid boxes it
// meets, steps onto ledges up to stepOffset high, reports every solid collider it touched to the
// components of its object (OnControllerColliderHit) and remembers whether it touched ground.
// It does not block other controllers; rays hit it only from outside.
#pragma once

#include "platform/physics/Collider.h"

namespace lanehop {

class ControllerSweep;

class CharacterController final : public Collider {
public:
    float slopeLimit = 45.0f;  // degrees; steeper contacts are walls, flatter ones ground
    float stepOffset = 0.3f;

    // Moves by motion (world units), colliding and sliding; moves the transform by what was achieved.
    CollisionFlags Move(const Vector3& motion);

    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // Achieved displacement of the last move over the frame's delta time.
    const Vector3& velocity() const { return velocity_; }

    const Vector3& center() const { return center_; }
    float height() const { return height_; }
    float radius() const { return radius_; }
    float skinWidth() const { return skinWidth_; }
    // Take effect for the next move and query (rolling and flying reshape the runner).
    void setCenter(const Vector3& c);
    void setHeight(float h);
    void setRadius(float r);
    void setSkinWidth(float w);

    ColliderShape WorldShape() const override;
    bool IsController() const override { return true; }

private:
    void DeliverHits(const ControllerSweep& sweep);

    Vector3 center_{0.0f};
    float height_ = 2.0f;
    float radius_ = 0.5f;
    float skinWidth_ = 0.02f;
    Vector3 velocity_{0.0f};
    CollisionFlags flags_ = CollisionFlags::None;
    bool grounded_ = false;
};

}  // namespace lanehop
