#include "platform/physics/ControllerSweep.h"

#include <algorithm>
#include <limits>

#include "platform/physics/ShapeQueries.h"

namespace lanehop {

namespace {
constexpr int kMaxIterations = 6;
constexpr int kMaxPushes = 4;
constexpr float kMinMove = 1e-6f;
constexpr float kBackoff = 1e-4f;      // stop this short of the touch so rounding never starts inside
constexpr float kTangent = 1e-4f;      // moves this close to parallel to a surface slide past it
constexpr float kPenetration = 1e-3f;  // deeper than the skin by this much is overlap, and reported
constexpr float kSkinSlop = 1e-5f;     // a skin thinner by less than this is left alone
}  // namespace

ControllerSweep::ControllerSweep(const Settings& settings, const SweepTarget* targets, std::size_t count)
    : s_(settings), targets_(targets), count_(count), reach_(settings.radius + settings.skin) {}

// The target as the capsule centre sees it (stretched by the core), relative to p for precision far
// down the track.
Aabb ControllerSweep::Reach(int target, const Vector3& p) const {
    Aabb b = ShapeQueries::StretchY(targets_[static_cast<std::size_t>(target)].box, s_.halfSegment);
    b.min -= p;
    b.max -= p;
    return b;
}

bool ControllerSweep::FirstHit(const Vector3& p, const Vector3& d, Hit& hit) const {
    const float len = glm::length(d);
    if (len < kMinMove) return false;
    const Vector3 dir = d / len;
    const Vector3 origin(0.0f);
    float best = std::numeric_limits<float>::infinity();
    float bestFacing = 0.0f;
    for (std::size_t i = 0; i < count_; ++i) {
        const Aabb b = Reach(static_cast<int>(i), p);
        float t = 0.0f;
        Vector3 n(0.0f);
        if (ShapeQueries::DistanceSq(origin, b) <= reach_ * reach_) {
            n = ShapeQueries::AwayNormal(origin, b);  // already touching: blocks only a move into it
        } else if (ShapeQueries::SweepSphereBox(origin, d, 1.0f, b, reach_, t)) {
            n = ShapeQueries::AwayNormal(d * t, b);
        } else {
            continue;
        }
        const float facing = glm::dot(dir, n);
        if (facing >= -kTangent) continue;
        if (t < best || (t == best && facing < bestFacing)) {
            best = t;
            bestFacing = facing;
            hit = Hit{static_cast<int>(i), t, n};
        }
    }
    return hit.target >= 0 && best <= 1.0f;
}

// Every sweep must start at least a skin away from every box: a capsule closer than that (placed by
// game code, or rounding) would meet the edges of flush neighbouring boxes, such as the next ground
// block, and be lifted by them. Only a push out of real overlap counts as a contact.
void ControllerSweep::Depenetrate(Vector3& p, const Vector3& dir) {
    for (int pass = 0; pass < kMaxPushes; ++pass) {
        int worst = -1;
        ShapeQueries::Push deepest;
        deepest.depth = kSkinSlop;
        for (std::size_t i = 0; i < count_; ++i) {
            const ShapeQueries::Push push =
                ShapeQueries::PushOut(Vector3(0.0f), Reach(static_cast<int>(i), p), reach_);
            if (push.depth > deepest.depth) {
                deepest = push;
                worst = static_cast<int>(i);
            }
        }
        if (worst < 0) return;
        p += deepest.normal * deepest.depth;
        if (deepest.depth <= s_.skin + kPenetration) continue;
        Record(worst, p, deepest.normal, dir, 0.0f);
        flags_ |= Classify(deepest.normal);
    }
}

bool ControllerSweep::TryStep(Vector3& p, const Hit& hit, const Vector3& rest) {
    if (stepped_ || s_.stepOffset <= 0.0f) return false;
    if (!s_.wasGrounded && !HasFlag(flags_, CollisionFlags::Below)) return false;
    const Vector3& n = hit.normal;
    if (n.y >= s_.groundCos || n.y < -0.1f) return false;  // only a wall can be stepped onto
    const Vector3 flat(rest.x, 0.0f, rest.z);
    if (glm::dot(flat, flat) < kMinMove * kMinMove || glm::dot(flat, n) >= 0.0f) return false;
    const float bottom = p.y - s_.halfSegment - s_.radius;
    const float rise = targets_[static_cast<std::size_t>(hit.target)].box.max.y - bottom + s_.skin;
    if (rise <= 0.0f || rise > s_.stepOffset + s_.skin) return false;
    Hit above;
    if (FirstHit(p, Vector3(0.0f, rise, 0.0f), above)) return false;
    p.y += rise;
    stepped_ = true;
    return true;
}

bool ControllerSweep::Into(const Vector3& v, const Vector3& n) {
    return glm::dot(v, n) < -kTangent * glm::length(v);
}

Vector3 ControllerSweep::Clip(const Vector3& rest, const Vector3& n) const {
    Vector3 v = rest - n * std::min(0.0f, glm::dot(rest, n));
    // A wall (steeper than the slope limit) never lifts the capsule: it keeps only the move's own rise
    // and slides sideways along the wall instead of up its rounded edge.
    const float rise = std::max(rest.y, 0.0f);
    if (n.y >= s_.groundCos || v.y <= rise) return v;
    v.y = rise;
    Vector3 flat(n.x, 0.0f, n.z);
    const float len = glm::length(flat);
    if (len > kMinMove) {
        flat /= len;
        v -= flat * std::min(0.0f, glm::dot(v, flat));
    }
    return v;
}

Vector3 ControllerSweep::Slide(const Vector3& rest, const Vector3& normal, const Vector3& motion) {
    Vector3 v = Clip(rest, normal);
    for (int j = 0; j < planeCount_; ++j) {
        const Vector3& earlier = planes_[static_cast<std::size_t>(j)];
        if (!Into(v, earlier)) continue;
        // Pinned between two planes: follow their crease if no other plane met in this move blocks it.
        const Vector3 crease = glm::cross(earlier, normal);
        const float len2 = glm::dot(crease, crease);
        v = len2 > kMinMove * kMinMove ? crease * (glm::dot(crease, rest) / len2) : Vector3(0.0f);
        for (int k = 0; k < planeCount_; ++k) {
            if (Into(v, planes_[static_cast<std::size_t>(k)])) v = Vector3(0.0f);
        }
        break;
    }
    if (planeCount_ < static_cast<int>(planes_.size()))
        planes_[static_cast<std::size_t>(planeCount_++)] = normal;
    if (glm::dot(v, motion) <= 0.0f) return Vector3(0.0f);  // never slide back the way we came
    return v;
}

void ControllerSweep::Record(int target, const Vector3& p, const Vector3& normal, const Vector3& dir,
                             float length) {
    const SweepTarget& t = targets_[static_cast<std::size_t>(target)];
    for (int i = 0; i < contactCount_; ++i) {
        if (contacts_[static_cast<std::size_t>(i)].collider == t.collider) return;  // first touch only
    }
    if (contactCount_ == kMaxContacts) return;
    const Vector3 point = ShapeQueries::CapsuleContactPoint(p, s_.halfSegment, t.box);
    contacts_[static_cast<std::size_t>(contactCount_++)] =
        Contact{t.collider, point, normal, dir, length, t.rigid};
}

CollisionFlags ControllerSweep::Classify(const Vector3& normal) const {
    if (normal.y >= s_.groundCos) return CollisionFlags::Below;
    if (normal.y <= -s_.groundCos) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

Vector3 ControllerSweep::Run(const Vector3& start, const Vector3& motion) {
    Vector3 p = start;
    const float total = glm::length(motion);
    const Vector3 dir = total > kMinMove ? motion / total : Vector3(0.0f);
    Depenetrate(p, dir);
    Vector3 remaining = motion;
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        const float len = glm::length(remaining);
        if (len < kMinMove) break;
        Hit hit;
        if (!FirstHit(p, remaining, hit)) {
            p += remaining;
            break;
        }
        const Vector3 step = remaining / len;
        const float travel = std::max(0.0f, hit.t * len - kBackoff);
        p += step * travel;
        Record(hit.target, p, hit.normal, step, travel);
        const Vector3 rest = remaining - step * travel;
        if (TryStep(p, hit, rest)) {
            remaining = rest;
            continue;
        }
        flags_ |= Classify(hit.normal);
        remaining = Slide(rest, hit.normal, motion);
    }
    return p;
}

}  // namespace lanehop
