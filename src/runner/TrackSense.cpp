/*
 * Turns ray hits along three lanes into a short list of obstacles per lane, plus the nearest
 * breakable and pickup. Read resets and fills one lane at a time through ReadLane: four calls to
 * Cast gather colliders into the shared table parts_, SortParts orders them by their near edge,
 * and Classify merges neighbours and picks the move that gets past them. Since parts_, partCount_
 * and hits_ are reused for each lane, one object must not serve two reads at once. What a collider
 * is gets decided by fragments of its tag or of names in its ancestry.
 */
#include "runner/TrackSense.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace lanehop {

namespace {
constexpr int kAncestorLevels = 3;

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool TagHas(const Collider& c, std::string_view part) {
    return Has(c.gameObject().tag, part);
}

// The object's name or one of its ancestors' within three levels holds part.
bool LineageNameHas(const Collider& c, std::string_view part) {
    const Transform* t = &c.transform();
    // Level 0 is the object itself, so up to four names are tested; the walk ends early at a root.
    for (int level = 0; t && level <= kAncestorLevels; ++level, t = t->parent()) {
        if (Has(t->gameObject().name, part)) return true;
    }
    return false;
}

bool IsCar(const Collider& c) {
    return TagHas(c, "MoveCar") || TagHas(c, "Attacker");
}
}  // namespace

TrackSense::TrackSense() {
    hits_.reserve(64);
}

bool TrackSense::IsObstacle(const Collider& c) {
    // Triggers are ruled out even when tagged as obstacles, while a solid car counts without the
    // obstacle tag.
    return !c.isTrigger && (TagHas(c, "Obstacle") || IsCar(c));
}

bool TrackSense::IsMover(const Collider& c) {
    return IsCar(c) || LineageNameHas(c, "Pf_Cart");
}

bool TrackSense::IsFullBlock(const Collider& c) {
    return IsMover(c) || LineageNameHas(c, "Blocker") || LineageNameHas(c, "Pf_Train");
}

bool TrackSense::IsPickup(const Collider& c) {
    static constexpr std::string_view kTags[] = {"Coin",    "Magnet",   "Multiplier",
                                                 "FlyMode", "JumpMode", "Projectile"};
    for (std::string_view tag : kTags) {
        if (TagHas(c, tag)) return true;
    }
    return false;
}

bool TrackSense::IsBreakable(const Collider& c) {
    return TagHas(c, "Barrel") || TagHas(c, "Pots");
}

void TrackSense::Read(const std::array<float, kLanes>& laneX, const Vector3& feet, float jumpClearance,
                      View& out) {
    out.runnerZ = feet.z;
    for (int i = 0; i < kLanes; ++i) {
        // Clearing the lane lets the caller reuse one View: Classify appends at count and Cast
        // only ever lowers the minima.
        out.lanes[i] = Lane{};
        ReadLane(laneX[i], feet, jumpClearance, out.lanes[i]);
    }
}

void TrackSense::ReadLane(float x, const Vector3& feet, float jumpClearance, Lane& lane) {
    partCount_ = 0;
    const float backZ = feet.z - lookBehind;
    Cast(Vector3(x, feet.y + ankleRay, backZ), kAnkle, backZ, lane);
    Cast(Vector3(x, feet.y + rollRay, backZ), kRoll, backZ, lane);
    Cast(Vector3(x, feet.y + chestRay, backZ), kChest, backZ, lane);
    Cast(Vector3(x, feet.y + standRay, backZ), kStand, backZ, lane);
    SortParts();
    Classify(feet, jumpClearance, lane);
}

void TrackSense::Cast(const Vector3& origin, std::uint8_t ray, float backZ, Lane& lane) {
    // The ray starts behind the runner, so its length adds lookBehind: with the defaults it is 35
    // units long and ends 34 ahead of the feet.
    Physics::RaycastAll(origin, Vec3::forward, lookAhead + lookBehind, hits_);
    // Each hit carries its collider's box as the ray met it, so the box is not measured again here.
    for (const RaycastHit& h : hits_) {
        const Collider* c = h.collider.get();
        const Aabb& box = h.colliderBounds;
        if (!c || box.max.z < backZ) continue;
        // The first match wins: a solid collider whose tag fits both an obstacle and a breakable
        // is listed only as an obstacle.
        if (IsObstacle(*c)) {
            AddPart(*c, box, ray);
        } else if (IsBreakable(*c)) {
            lane.breakableMin = std::min(lane.breakableMin, box.min.z);
        } else if (IsPickup(*c)) {
            lane.pickupMin = std::min(lane.pickupMin, box.min.z);
            if (!TagHas(*c, "Coin")) lane.powerUpMin = std::min(lane.powerUpMin, box.min.z);
        }
    }
}

void TrackSense::AddPart(const Collider& c, const Aabb& box, std::uint8_t ray) {
    // One collider is often met by several rays; it stays one part whose bits record which heights
    // it blocks. As this search precedes the capacity test, known parts still gain bits when the
    // table is full.
    for (int i = 0; i < partCount_; ++i) {
        if (parts_[i].collider == &c) {
            parts_[i].rays |= ray;
            return;
        }
    }
    if (partCount_ == kMaxParts) return;
    parts_[partCount_++] = Part{&c, box, ray, IsFullBlock(c), IsMover(c)};
}

void TrackSense::SortParts() {
    std::sort(parts_.begin(), parts_.begin() + partCount_,
              [](const Part& a, const Part& b) { return a.box.min.z < b.box.min.z; });
}

// Parts that overlap along z make one obstacle: anything at ankle or rolling height must be
// jumped (if low enough) or dodged; what only the standing ray meets leaves a gap to roll through.
void TrackSense::Classify(const Vector3& feet, float jumpClearance, Lane& lane) const {
    int i = 0;
    while (i < partCount_) {
        Aabb box = parts_[i].box;
        std::uint8_t rays = parts_[i].rays;
        bool block = parts_[i].block, moves = parts_[i].moves;
        int j = i + 1;
        // The group's far edge grows with each part. With a gap of 0.4, a part from 10 to 12 takes
        // in one starting at 12.3; if that reaches 14, the next may start as late as 14.4. The
        // sort makes the first part's near edge the group's.
        for (; j < partCount_ && parts_[j].box.min.z <= box.max.z + groupGap; ++j) {
            box.max = glm::max(box.max, parts_[j].box.max);
            rays |= parts_[j].rays;
            block = block || parts_[j].block;
            moves = moves || parts_[j].moves;
        }
        // Measured from the feet, so a top at 1.4 with the feet at 0.5 gives 0.9: a clearance of
        // 1.2 makes that a jump, one of 0.8 a dodge.
        const float top = box.max.y - feet.y;
        Threat kind = Threat::Roll;
        if (block) {
            kind = Threat::Dodge;
        } else if (rays & (kAnkle | kRoll | kChest)) {
            kind = top <= jumpClearance ? Threat::Jump : Threat::Dodge;
        }
        lane.obstacles[lane.count++] = Obstacle{kind, box.min.z, box.max.z, top, moves, 0.0f};
        // The groups come nearest first, so a full list drops the farthest ones.
        if (lane.count == kMaxObstacles) return;
        i = j;
    }
}

}  // namespace lanehop
