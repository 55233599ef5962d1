/*
 * Answers sweep, ray, overlap and push-out questions about boxes and upright capsules. SegmentBox
 * clips a segment against a box, and SweepSphereBox uses it on a grown box before falling back on
 * the rounded edges for hits near edges and corners. SweepEdge, a cylinder side plus two end
 * spheres, serves both those box edges and whole capsules. The functions keep no state; the sweeps
 * and rays write their hit time only when they return true.
 */
#include "platform/physics/ShapeQueries.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace lanehop::ShapeQueries {

namespace {
constexpr float kTiny = 1e-12f;
// Marks "no hit yet": any real time or depth is smaller, so plain minimum tests work from the
// first candidate on.
constexpr float kNone = std::numeric_limits<float>::infinity();

// Ray o + t d against a sphere of radius r at c.
bool SweepPoint(const Vector3& o, const Vector3& d, float tMax, const Vector3& c, float r, float& t) {
    const Vector3 m = o - c;
    const float a = glm::dot(d, d);
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    // Without motion there is no hit, even from inside. Outside and moving away, both roots are
    // negative, and the clamp below would turn them into a false hit at 0.
    if (a < kTiny || (cc > 0.0f && b > 0.0f)) return false;
    const float disc = b * b - a * cc;
    if (disc < 0.0f) return false;
    // A start inside the sphere has a negative earlier root, so it reports a hit at time 0.
    const float tt = std::max(0.0f, (-b - std::sqrt(disc)) / a);
    if (tt > tMax) return false;
    t = tt;
    return true;
}

// Ray against the side of a cylinder of radius r around the line through a along axis k, limited to
// [lo, hi] on that axis.
bool SweepCylinder(const Vector3& o, const Vector3& d, float tMax, const Vector3& a, int k, float lo,
                   float hi, float r, float& t) {
    // i and j are the two axes across the cylinder; the test is a circle in that plane, and a[k]
    // is never read.
    const int i = (k + 1) % 3;
    const int j = (k + 2) % 3;
    const float oi = o[i] - a[i];
    const float oj = o[j] - a[j];
    const float qa = d[i] * d[i] + d[j] * d[j];
    if (qa < kTiny) return false;  // moving along the axis never meets the side first
    const float qb = oi * d[i] + oj * d[j];
    const float qc = oi * oi + oj * oj - r * r;
    if (qc > 0.0f && qb > 0.0f) return false;
    const float disc = qb * qb - qa * qc;
    if (disc < 0.0f) return false;
    const float tt = std::max(0.0f, (-qb - std::sqrt(disc)) / qa);
    if (tt > tMax) return false;
    const float along = o[k] + tt * d[k];
    // The circle test treats the cylinder as endless, so hits beyond its ends are dropped here.
    // SweepEdge covers the ends with spheres.
    if (along < lo || along > hi) return false;
    t = tt;
    return true;
}

// Ray against the capsule around the box edge through a along axis k from lo to hi.
bool SweepEdge(const Vector3& o, const Vector3& d, float tMax, Vector3 a, int k, float lo, float hi, float r,
               float& t) {
    float best = kNone;
    float tt = 0.0f;
    if (SweepCylinder(o, d, tMax, a, k, lo, hi, r, tt)) best = tt;
    a[k] = lo;
    if (SweepPoint(o, d, tMax, a, r, tt)) best = std::min(best, tt);
    a[k] = hi;
    if (SweepPoint(o, d, tMax, a, r, tt)) best = std::min(best, tt);
    // With no hit best is still infinity, which fails here for a finite tMax.
    if (best > tMax) return false;
    t = best;
    return true;
}
}  // namespace

float DistanceSq(const Vector3& p, const Aabb& b) {
    const Vector3 d = p - ClosestPoint(p, b);
    return glm::dot(d, d);
}

Aabb StretchY(const Aabb& b, float h) {
    Aabb r = b;
    r.min.y -= h;
    r.max.y += h;
    return r;
}

// First picks the height on the core nearest to the box, then clamps that point to the box. With a
// core from 4 to 6 and a box from 0 to 4.5, the centre height 5 is clamped to the shared stretch 4
// to 4.5, giving 4.5.
Vector3 CapsuleContactPoint(const Vector3& c, float h, const Aabb& b) {
    const float lo = c.y - h;
    const float hi = c.y + h;
    const float overlapLo = std::max(lo, b.min.y);
    const float overlapHi = std::min(hi, b.max.y);
    float y = c.y;
    if (overlapLo <= overlapHi) {
        y = std::clamp(c.y, overlapLo, overlapHi);
    } else {
        // Without shared heights the core end facing the box is nearest: the top when the core
        // lies below, otherwise the bottom.
        y = hi < b.min.y ? hi : lo;
    }
    return ClosestPoint(Vector3(c.x, y, c.z), b);
}

Push PushOut(const Vector3& p, const Aabb& b, float radius) {
    Push out;
    const Vector3 closest = ClosestPoint(p, b);
    const Vector3 away = p - closest;
    const float dsq = glm::dot(away, away);
    // Outside the box the push follows the line from the closest point. Depth goes negative once p
    // is farther than radius, so callers can read it as a signed gap. At almost zero distance the
    // direction can't be normalised, and the face search below takes over.
    if (dsq > kTiny) {
        const float d = std::sqrt(dsq);
        out.normal = away / d;
        out.depth = radius - d;
        return out;
    }
    float best = kNone;
    for (int k = 0; k < 3; ++k) {
        const float toMin = p[k] - b.min[k];
        const float toMax = b.max[k] - p[k];
        // Strict comparisons keep the first face found on a tie: lower axis first, and min before
        // max.
        if (toMin < best) {
            best = toMin;
            out.normal = Vector3(0.0f);
            out.normal[k] = -1.0f;
        }
        if (toMax < best) {
            best = toMax;
            out.normal = Vector3(0.0f);
            out.normal[k] = 1.0f;
        }
    }
    // The point must first reach the face and then go a further radius. At 0.2 under the top face
    // with radius 0.5, the depth is 0.7.
    out.depth = best + radius;
    return out;
}

Vector3 AwayNormal(const Vector3& p, const Aabb& b) {
    // The radius changes only the depth, so 0 will do for the normal.
    return PushOut(p, b, 0.0f).normal;
}

// Narrows [t0, t1] by the time span spent between each pair of faces; an empty span is a miss.
// With o.x = 0, d.x = 2 and a box from x = 4 to 6, the x span is 2 to 3. The axis stays -1 when
// the segment already starts within the box.
bool SegmentBox(const Vector3& o, const Vector3& d, float tMax, const Aabb& b, float& tEnter, int& axis) {
    float t0 = 0.0f;
    float t1 = tMax;
    axis = -1;
    for (int k = 0; k < 3; ++k) {
        // Parallel to these faces, so dividing would blow up; the start either lies between them
        // for the whole segment or never does.
        if (std::abs(d[k]) < kTiny) {
            if (o[k] < b.min[k] || o[k] > b.max[k]) return false;
            continue;
        }
        const float inv = 1.0f / d[k];
        float ta = (b.min[k] - o[k]) * inv;
        float tb = (b.max[k] - o[k]) * inv;
        if (ta > tb) std::swap(ta, tb);
        if (ta > t0) {
            t0 = ta;
            axis = k;
        }
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return true;
}

bool SweepSphereBox(const Vector3& o, const Vector3& d, float tMax, const Aabb& b, float r, float& t) {
    Aabb grown = b;
    grown.Expand(r);
    float t0 = 0.0f;
    int axis = -1;
    if (!SegmentBox(o, d, tMax, grown, t0, axis)) return false;
    // Where the grown box was entered tells which part of the rounded box can be met: a face (the
    // grown box is exact there), an edge or a corner (its rounded capsules decide).
    const Vector3 q = o + d * t0;
    int outside = 0;
    int high = 0;
    for (int k = 0; k < 3; ++k) {
        if (q[k] < b.min[k]) outside |= 1 << k;
        if (q[k] > b.max[k]) {
            outside |= 1 << k;
            high |= 1 << k;
        }
    }
    const int count = std::popcount(static_cast<unsigned>(outside));
    // Outside on one axis at most means the entry point lies over a face, where the grown box and
    // the rounded box coincide.
    if (count <= 1) {
        t = t0;
        return true;
    }
    Vector3 corner(0.0f);
    // An axis that is not outside gets b.min here, which is harmless because SweepEdge replaces
    // the component along its own axis.
    for (int k = 0; k < 3; ++k) corner[k] = (high & (1 << k)) ? b.max[k] : b.min[k];
    if (count == 2) {
        // The edge runs along the one axis that is not outside. Outside on x and z gives bits 101,
        // so k = 1 and the edge is vertical.
        const int k = (outside & 1) == 0 ? 0 : ((outside & 2) == 0 ? 1 : 2);
        return SweepEdge(o, d, tMax, corner, k, b.min[k], b.max[k], r, t);
    }
    // Past a corner the sphere may still touch any of the three edges meeting there, so the
    // earliest of them counts.
    float best = kNone;
    for (int k = 0; k < 3; ++k) {
        float tk = 0.0f;
        if (SweepEdge(o, d, tMax, corner, k, b.min[k], b.max[k], r, tk)) best = std::min(best, tk);
    }
    if (best > tMax) return false;
    t = best;
    return true;
}

bool SweepSphereCore(const Vector3& o, const Vector3& d, float tMax, const Vector3& c, float h, float r,
                     float& t) {
    // The ends are world heights, not offsets from c, because SweepCylinder compares them with the
    // moving point's own coordinate.
    return SweepEdge(o, d, tMax, c, 1, c.y - h, c.y + h, r, t);
}

bool RayBox(const Vector3& o, const Vector3& dir, float maxDistance, const Aabb& b, float& t,
            Vector3& normal) {
    if (b.Contains(o)) {
        t = 0.0f;
        normal = -dir;
        return true;
    }
    float t0 = 0.0f;
    int axis = -1;
    // An axis of -1 means no face was crossed, which leaves nothing to take a normal from.
    if (!SegmentBox(o, dir, maxDistance, b, t0, axis) || axis < 0) return false;
    normal = Vector3(0.0f);
    // The entered face looks against the ray: moving towards +x enters through the min face, whose
    // normal is -x.
    normal[axis] = dir[axis] > 0.0f ? -1.0f : 1.0f;
    t = t0;
    return true;
}

bool RayCapsule(const Vector3& o, const Vector3& dir, float maxDistance, const ColliderShape& capsule,
                float& t, Vector3& normal) {
    const Vector3& c = capsule.center;
    const float h = capsule.halfSegment;
    // The core is a box without width, so the box helpers measure the distance to a line segment
    // and AwayNormal yields the rounded capsule normal.
    const Aabb core{Vector3(c.x, c.y - h, c.z), Vector3(c.x, c.y + h, c.z)};
    const float r = capsule.radius;
    if (DistanceSq(o, core) <= r * r) return false;
    if (!SweepSphereCore(o, dir, maxDistance, c, h, r, t)) return false;
    const Vector3 p = o + dir * t;
    normal = AwayNormal(p, core);
    return true;
}

bool Overlap(const ColliderShape& a, const ColliderShape& b, float tolerance) {
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) {
        Aabb grown = a.bounds;
        grown.Expand(tolerance);
        return grown.Intersects(b.bounds);
    }
    if (a.kind == ShapeKind::Capsule && b.kind == ShapeKind::Capsule) {
        const float dx = a.center.x - b.center.x;
        const float dz = a.center.z - b.center.z;
        // Vertical gap between the two core segments, 0 when they share a height. Centres 3 apart
        // with half lengths 1 and 0.5 leave 1.5.
        const float gapY = std::max(0.0f, std::abs(a.center.y - b.center.y) - a.halfSegment - b.halfSegment);
        const float reach = a.radius + b.radius + tolerance;
        return dx * dx + dz * dz + gapY * gapY <= reach * reach;
    }
    const ColliderShape& cap = a.kind == ShapeKind::Capsule ? a : b;
    const ColliderShape& box = a.kind == ShapeKind::Capsule ? b : a;
    const float reach = cap.radius + tolerance;
    return DistanceSq(cap.center, StretchY(box.bounds, cap.halfSegment)) <= reach * reach;
}

}  // namespace lanehop::ShapeQueries
