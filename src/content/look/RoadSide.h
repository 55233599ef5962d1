// RoadSide: one side of a block being dressed: where things go (x mirrored by the side's sign) and
// which way they face, drawn from the block's own seeded generator.
#pragma once

#include "content/look/LookRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace lanehop {

struct RoadSide {
    GameObject& root;
    LookRandom& rng;
    float s;  // +1 right of the road, -1 left
    float z0, z1;

    Vector3 At(float x, float y, float z) const { return Vector3(s * x, y, z); }
    // Facing away from the road's centre line.
    float Yaw() const { return s > 0.0f ? 0.0f : 180.0f; }
    float AnyYaw() const { return rng.Range(0.0f, 360.0f); }
    // Palms lean along their +x: turned this way they lean away from the road.
    float AwayYaw() const { return Yaw() + rng.Range(-25.0f, 25.0f); }
};

}  // namespace lanehop
