/*
 * Turns a requested displacement into a collision-tested move of an upright capsule. Move takes
 * the capsule from WorldShape, gathers nearby boxes from the physics world, lets a ControllerSweep
 * find the reachable end position, and then updates the transform, velocity and contact flags
 * before DeliverHits informs the object's components. The grounded state of one move feeds the
 * next, where it helps decide whether a ledge may be stepped onto.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/ControllerSweep.h"
#include "platform/physics/PhysicsWorld.h"

namespace lanehop {

void CharacterController::setCenter(const Vector3& c) {
    if (c == center_) return;
    center_ = c;
    ShapeChanged();
}

void CharacterController::setHeight(float h) {
    if (h == height_) return;
    height_ = std::max(0.0f, h);
    ShapeChanged();
}

void CharacterController::setRadius(float r) {
    if (r == radius_) return;
    radius_ = std::max(0.0f, r);
    ShapeChanged();
}

void CharacterController::setSkinWidth(float w) {
    if (w == skinWidth_) return;
    skinWidth_ = std::max(0.0f, w);
    ShapeChanged();
}

ColliderShape CharacterController::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = t.TransformPoint(center_);
    shape.radius = radius_ * std::max(scale.x, scale.z);
    // A capsule is never shorter than its two caps. With unit scale and radius 0.5, height 2 gives
    // a half segment of 0.5, while height 0.6 is raised to 1 and gives 0, a sphere.
    const float h = std::max(height_ * scale.y, 2.0f * shape.radius);
    shape.halfSegment = h * 0.5f - shape.radius;
    const Vector3 half(shape.radius, shape.halfSegment + shape.radius, shape.radius);
    shape.bounds = Aabb{shape.center - half, shape.center + half};
    return shape;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    // An early return leaves the flags, grounded state and velocity of the last completed move in
    // place.
    if (!isActiveAndEnabled() || IsDestroying()) return CollisionFlags::None;
    const ColliderShape cap = WorldShape();
    Aabb region = cap.bounds;
    // The sweep sees only the boxes gathered here, so the margin must cover the whole motion in
    // whatever direction it slides. A motion of 0.3 with the default radius and skin gives 0.3 +
    // 0.5 + 0.04 = 0.84.
    region.Expand(glm::length(motion) + cap.radius + 2.0f * skinWidth_);
    const std::vector<SweepTarget>& targets = PhysicsWorld::Get().SweepTargets(*this, region);

    ControllerSweep::Settings settings;
    settings.radius = cap.radius;
    settings.halfSegment = cap.halfSegment;
    settings.skin = skinWidth_;
    settings.stepOffset = stepOffset;
    settings.groundCos = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
    // This is still the previous move's result, so grounded_ must not be overwritten before the
    // sweep has copied it.
    settings.wasGrounded = grounded_;
    ControllerSweep sweep(settings, targets.data(), targets.size());
    const Vector3 moved = sweep.Run(cap.center, motion) - cap.center;

    // The sweep tracks the capsule centre, which may be offset from the object's position, so only
    // the difference is applied.
    transform().SetPosition(transform().position() + moved);
    velocity_ = Time::deltaTime > 0.0f ? moved / Time::deltaTime : Vector3(0.0f);
    flags_ = sweep.flags();
    grounded_ = HasFlag(flags_, CollisionFlags::Below);
    DeliverHits(sweep);
    return flags_;
}

void CharacterController::DeliverHits(const ControllerSweep& sweep) {
    // Handlers may disable or destroy what was touched, or this very object; hold everything by handle.
    std::array<Handle<Collider>, ControllerSweep::kMaxContacts> touched{};
    const int count = sweep.contactCount();
    // All handles are taken before the first handler runs, while the contacts' raw pointers are
    // still good.
    for (int i = 0; i < count; ++i)
        touched[static_cast<std::size_t>(i)] = Handle<Collider>(sweep.contact(i).collider);
    Handle<CharacterController> self(this);
    for (int i = 0; i < count; ++i) {
        Collider* other = touched[static_cast<std::size_t>(i)].get();
        if (!other || !self) continue;
        const ControllerSweep::Contact& c = sweep.contact(i);
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = other;
        hit.gameObject = &other->gameObject();
        hit.transform = &other->transform();
        hit.rigidbody = c.rigid ? other->attachedRigidbody() : nullptr;
        hit.point = c.point;
        hit.normal = c.normal;
        hit.moveDirection = c.moveDirection;
        hit.moveLength = c.moveLength;
        GameObject& go = gameObject();
        // Size and active state are read again on each pass because a handler may add components
        // or deactivate the object.
        for (std::size_t k = 0; k < go.components().size() && go.activeInHierarchy(); ++k) {
            Component* receiver = go.components()[k].get();
            if (!receiver->IsDestroying()) receiver->OnControllerColliderHit(hit);
        }
    }
}

}  // namespace lanehop
