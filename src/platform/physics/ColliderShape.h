// ColliderShape: a collider's world shape as the collision world sees it (a box or an upright capsule).
#pragma once

#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

enum class ShapeKind : std::uint8_t { Box, Capsule };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Aabb bounds;               // world box; for a capsule the box around it
    Vector3 center{0.0f};      // capsule only: centre
    float halfSegment = 0.0f;  // capsule only: half length of the vertical core between the two caps
    float radius = 0.0f;       // capsule only
};

}  // namespace lanehop
