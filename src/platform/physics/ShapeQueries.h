// ShapeQueries: exact tests between rays, moving spheres, upright capsules and axis-aligned boxes.
// An upright capsule against a box is a sphere against the box stretched up and down by the capsule's
// half core, so every capsule query below reduces to a point or a sphere against a box.
#pragma once

#include "platform/physics/ColliderShape.h"

namespace lanehop::ShapeQueries {

inline Vector3 ClosestPoint(const Vector3& p, const Aabb& b) {
    return glm::clamp(p, b.min, b.max);
}
float DistanceSq(const Vector3& p, const Aabb& b);
// The box grown by h above and below: what a capsule core of half length h sees as a point.
Aabb StretchY(const Aabb& b, float h);
// The point on box b nearest to the upright capsule core centred at c with half length h.
Vector3 CapsuleContactPoint(const Vector3& c, float h, const Aabb& b);

// Direction and depth that push point p (inside or near b) out to distance radius from b.
struct Push {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float depth = 0.0f;
};
Push PushOut(const Vector3& p, const Aabb& b, float radius);
// Unit direction from b to the nearby point p; the nearest face's normal when p is inside.
Vector3 AwayNormal(const Vector3& p, const Aabb& b);

// Segment o + t d, t in [0, tMax], against box b: entry time and the axis of the entered face.
bool SegmentBox(const Vector3& o, const Vector3& d, float tMax, const Aabb& b, float& tEnter, int& axis);
// First t in [0, tMax] at which a sphere of radius r moving from o along d touches box b. The sphere
// must start farther than r from the box.
bool SweepSphereBox(const Vector3& o, const Vector3& d, float tMax, const Aabb& b, float r, float& t);
// First t in [0, tMax] at which a sphere moving from o along d touches the upright capsule core
// (centre c, half length h) with the summed radius r.
bool SweepSphereCore(const Vector3& o, const Vector3& d, float tMax, const Vector3& c, float h, float r,
                     float& t);

// Ray (unit dir) against a box. A ray that starts inside hits at distance 0 with normal -dir.
bool RayBox(const Vector3& o, const Vector3& dir, float maxDistance, const Aabb& b, float& t,
            Vector3& normal);
// Ray against an upright capsule, from outside only: a ray that starts inside does not hit it.
bool RayCapsule(const Vector3& o, const Vector3& dir, float maxDistance, const ColliderShape& capsule,
                float& t, Vector3& normal);

// Whether two shapes overlap or come within tolerance of each other.
bool Overlap(const ColliderShape& a, const ColliderShape& b, float tolerance);

}  // namespace lanehop::ShapeQueries
