/*
 * Reduces a built track to boxes that do not change with time, so the search can test the runner
 * without knowing where a mover is at that moment. Read collects ground, pads and obstacles from
 * the colliders, stretches the boxes of movers and of obstacles that no move can clear, and then
 * calls Index, which sorts them into buckets along z. Hits and ProbeHits go through those buckets,
 * while pads are searched one by one. Key and Describe turn the result into a cache key and into
 * text for a report.
 */
#include "TrackOccupancy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>

#include "RunnerTuning.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "track/AutoMoveAndRotate.h"
#include "track/MoveCar.h"
#include "track/ObjectContainer.h"
#include "track/ObjectGroupCreator.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"
#include "track/RocketMoving.h"

namespace lanehop {

namespace {
// Stands for "without limit" in stretched boxes and as the starting value when looking for the
// ground's ends.
constexpr float kFar = 1.0e4f;

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The placed obstacle a collider belongs to: itself or the nearest parent named "Pf_...".
GameObject* TemplateRoot(GameObject& go) {
    for (Transform* t = &go.transform(); t; t = t->parent()) {
        if (Has(t->gameObject().name, "Pf_")) return &t->gameObject();
    }
    // With no such parent the collider's own object stands in, so the result is never null.
    return &go;
}

std::string TemplateName(const GameObject& root) {
    const std::string& n = root.name;
    const std::size_t clone = n.find("(Clone)");
    return clone == std::string::npos ? n : n.substr(0, clone);
}

int NearestLane(float x, const RunnerTuning& tuning) {
    int best = 0;
    for (int l = 1; l < 3; ++l) {
        // The strict comparison gives a tie to the lower lane: with lanes at -2.5, 0 and 2.5, x =
        // 1.25 is lane 1.
        if (std::abs(x - tuning.lanes[l]) < std::abs(x - tuning.lanes[best])) best = l;
    }
    return best;
}

// Which group row placed each obstacle, found from the row data its group kept.
std::map<const GameObject*, std::string> RowsOf(GameObject& root) {
    std::map<const GameObject*, std::string> rows;
    std::vector<ObjectGroupCreator*> groups;
    root.GetComponentsInChildren(groups);
    const ObjectContainer* catalogue = ObjectContainer::Static;
    for (const ObjectGroupCreator* g : groups) {
        const GameObject& go = g->gameObject();
        for (std::size_t i = 0; i < go.childObjectCount(); ++i) {
            const GameObject& child = go.childObject(i);
            const Vector3 p = child.transform().localPosition();
            int lane = 0;
            for (int l = 1; l < 3 && catalogue; ++l) {
                if (std::abs(p.x - catalogue->lanePositions[l]) <
                    std::abs(p.x - catalogue->lanePositions[lane])) {
                    lane = l;
                }
            }
            // The two lists may differ in length, so only rows present in both are compared.
            const std::size_t n = std::min(g->Objects.size(), g->offSetZ.size());
            for (std::size_t r = 0; r < n; ++r) {
                if (static_cast<int>(g->Objects[r][lane]) > 0 &&
                    std::abs(g->offSetZ[r][lane] - p.z) < 1e-3f && std::abs(g->Objects[r].w - p.y) < 1e-3f) {
                    rows[&child] = go.name + " row " + std::to_string(r);
                    break;
                }
            }
        }
    }
    return rows;
}

struct Motion {
    float speed = 0.0f;     // along world z; negative drives toward the runner
    float wakeGap = -1.0f;  // gap between runner and mover when it sets off; < 0: when the runner enters
};

// Movers drive along their own frame; a parked car only once the runner enters the zone before it.
bool MotionOf(GameObject& body, float front, Motion& m) {
    const Transform& t = body.transform();
    if (body.GetComponent<ObstacleMoving>()) {
        m.speed = t.TransformDirection(Vec3::back).z * ObstacleMoving::kSpeed;
    } else if (body.GetComponent<ObstacleMoving_Cart>()) {
        m.speed = t.TransformDirection(Vec3::back).z * ObstacleMoving_Cart::kSpeed;
    } else if (body.GetComponent<RocketMoving>()) {
        m.speed = t.TransformDirection(Vec3::back).z * RocketMoving::kSpeed;
    } else if (const AutoMoveAndRotate* car = body.GetComponent<AutoMoveAndRotate>()) {
        m.speed = t.TransformDirection(car->moveUnitsPerSecond).z;
        std::vector<MoveCar*> zones;
        body.GetComponentsInChildren(zones, true);
        for (const MoveCar* zone : zones) {
            if (const BoxCollider* box = zone->GetComponent<BoxCollider>()) {
                // The largest gap belongs to the zone the runner meets first. A car with its front
                // at z 30 and a zone beginning at 10 sets off at a gap of 20; without a zone the
                // value stays negative.
                m.wakeGap = std::max(m.wakeGap, front - box->bounds().min.z);
            }
        }
    } else {
        return false;
    }
    return true;
}
}  // namespace

const char* TrackOccupancy::KindName(Kind kind) {
    switch (kind) {
        case Kind::Hurdle:
            return "jumpable";
        case Kind::Bar:
            return "rollable";
        case Kind::Wall:
            return "blocked";
        case Kind::Mover:
            return "blocked (mover)";
        case Kind::Low:
            break;
    }
    return "blocked (by height)";
}

TrackOccupancy TrackOccupancy::Read(GameObject& root, const RunnerTuning& tuning, bool turned) {
    TrackOccupancy occ;
    const std::map<const GameObject*, std::string> rows = RowsOf(root);
    std::vector<BoxCollider*> boxes;
    root.GetComponentsInChildren(boxes);
    float groundMin = kFar, groundMax = -kFar;
    // The first pass finds the ground and the pads, because the second needs zStart to work out
    // how far movers come.
    for (const BoxCollider* c : boxes) {
        if (!c->enabled()) continue;
        const std::string& tag = c->gameObject().tag;
        const Aabb b = c->bounds();
        if (c->isTrigger) {
            if (Has(tag, "DoubleJump")) occ.pads.push_back(b);
        } else if (Has(tag, "Way")) {
            groundMin = std::min(groundMin, b.min.z);
            groundMax = std::max(groundMax, b.max.z);
        }
    }
    // A turned block does not begin at its root, so the near edge of its ground is used; the other
    // templates start at their root. Without ground the root counts for both, and zEnd falls back
    // to zStart.
    occ.zStart = turned && groundMin < kFar ? groundMin : root.transform().position().z;
    occ.zEnd = std::max(occ.zStart, groundMax);
    const float runnerSpeed = tuning.StepForward() / tuning.fixedStep;
    // Top of the rolling capsule and of the highest jump, above the feet.
    const float rollTop = tuning.FeetBelowPosition() + tuning.downCentreY + tuning.downHeight * 0.5f;
    // With the default tuning the limits are 1 for the roll and 1.6 for the jump. They are
    // compared with world heights, so the road is taken to lie at y = 0.
    const float jumpTop = tuning.JumpPeak(tuning.gravity);
    for (BoxCollider* c : boxes) {
        if (!c->enabled() || c->isTrigger) continue;
        GameObject& go = c->gameObject();
        const bool probed = Has(go.tag, "Obstacle");
        if (!probed && !Has(go.tag, "MoveCar") && !Has(go.tag, "Attacker")) continue;
        GameObject* pf = TemplateRoot(go);
        Solid s;
        s.box = c->bounds();
        // The side probes see only bodies tagged as obstacles, while the capsule collides with all
        // solids kept here.
        s.probed = probed;
        s.name = TemplateName(*pf);
        s.lane = NearestLane(s.box.center().x, tuning);
        if (auto it = rows.find(pf); it != rows.end()) s.row = it->second;
        // An obstacle beyond the ground lengthens the stretch until the runner has cleared it.
        // This must come before a mover's box is extended to kFar, or the end would move out there
        // too.
        occ.zEnd = std::max(occ.zEnd, s.box.max.z + tuning.radius);
        Motion m;
        if (MotionOf(go, s.box.min.z, m) || Has(go.tag, "MoveCar") || Has(go.tag, "Attacker")) {
            s.kind = Kind::Mover;
            // The runner's front enters a zone one radius before its centre does, so the radius is
            // added.
            const float gap = m.wakeGap >= 0.0f ? m.wakeGap + tuning.radius : s.box.min.z - occ.zStart;
            const float v = std::abs(m.speed);
            // The two close the gap together, and the mover covers its share of it. At 10 units/s
            // against a runner at 20, a gap of 30 closes in 1 s, so the box grows 10 units toward
            // the runner.
            if (m.speed < 0.0f) s.box.min.z -= v * std::max(gap, 0.0f) / (v + runnerSpeed);
            // A mover driving away blocks everything from its near face onward.
            if (m.speed > 0.0f) s.box.max.z = kFar;
        } else if (ObjectGroupCreator::IsBlocker(s.name) || Has(s.name, "Pf_Train")) {
            // The order of these tests decides. With the default limits a box from 0 to 1.2 is a
            // Hurdle, one from 1.3 to 3 a Bar, and one from 0.5 to 2 is Low: too high to jump and
            // too deep to roll under.
            s.kind = Kind::Wall;
        } else if (s.box.max.y < jumpTop) {
            s.kind = Kind::Hurdle;
        } else if (s.box.min.y > rollTop) {
            s.kind = Kind::Bar;
        } else {
            s.kind = Kind::Low;
        }
        if (s.kind == Kind::Wall || s.kind == Kind::Mover || s.kind == Kind::Low) {
            // Full height, so that neither a jump nor a roll gets past. Hurdles and bars keep
            // their real box, and the sweep decides whether a move clears them.
            s.box.min.y = -kFar;
            s.box.max.y = kFar;
        }
        occ.solids.push_back(std::move(s));
    }
    // Needs the final zStart, zEnd and boxes; a later change to one of them would leave the
    // buckets wrong.
    occ.Index();
    return occ;
}

void TrackOccupancy::Index() {
    // One bucket more than the partly filled last one, for queries that reach past zEnd.
    buckets_.assign(static_cast<std::size_t>((zEnd - zStart) / kBucket) + 2, {});
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const Aabb& b = solids[i].box;
        // Boxes reaching over either end are clamped into the range. One that ends before zStart
        // gets no bucket, so queries do not find it.
        const int first = std::max(0, static_cast<int>(std::floor((b.min.z - zStart) / kBucket)));
        const int last = std::min(static_cast<int>(buckets_.size()) - 1,
                                  static_cast<int>(std::floor((b.max.z - zStart) / kBucket)));
        for (int k = first; k <= last; ++k)
            buckets_[static_cast<std::size_t>(k)].push_back(static_cast<int>(i));
    }
}

// Calls f for solids in the buckets between z0 and z1 until it returns true. Sharing a bucket does
// not mean touching, so f must test the box itself, and a solid that spans several buckets can be
// passed more than once.
template <class F>
void TrackOccupancy::ForNear(float z0, float z1, F&& f) const {
    const int n = static_cast<int>(buckets_.size());
    const int first = std::max(0, static_cast<int>(std::floor((z0 - zStart) / kBucket)));
    const int last = std::min(n - 1, static_cast<int>(std::floor((z1 - zStart) / kBucket)));
    for (int k = first; k <= last; ++k) {
        for (int i : buckets_[static_cast<std::size_t>(k)]) {
            if (f(solids[static_cast<std::size_t>(i)])) return;
        }
    }
}

namespace {
bool Overlap(const Aabb& a, const Aabb& b) {
    constexpr float kTouch = 1e-4f;  // resting against a face is not a hit
    return a.min.x < b.max.x - kTouch && b.min.x < a.max.x - kTouch && a.min.y < b.max.y - kTouch &&
           b.min.y < a.max.y - kTouch && a.min.z < b.max.z - kTouch && b.min.z < a.max.z - kTouch;
}
}  // namespace

bool TrackOccupancy::Hits(const Aabb& runner) const {
    bool hit = false;
    // The assignment is intended: it keeps the result for the caller and stops the walk at the
    // first hit.
    ForNear(runner.min.z, runner.max.z, [&](const Solid& s) { return hit = Overlap(runner, s.box); });
    return hit;
}

int TrackOccupancy::PadTouched(const Aabb& runner, std::uint64_t used) const {
    // The used mask has 64 bits, so pads beyond the first 64 are not reported.
    for (std::size_t i = 0; i < pads.size() && i < 64; ++i) {
        if (!(used >> i & 1u) && Overlap(runner, pads[i])) return static_cast<int>(i);
    }
    return -1;
}

int TrackOccupancy::PadBelow(const Vector3& from, float length, std::uint64_t used) const {
    for (std::size_t i = 0; i < pads.size() && i < 64; ++i) {
        const Aabb& p = pads[i];
        if (used >> i & 1u) continue;
        const bool over = from.x >= p.min.x && from.x <= p.max.x && from.z >= p.min.z && from.z <= p.max.z;
        // A start inside the pad counts as well as one above it. With a length of 5, a position at
        // height 3 over a pad whose top is at 0.2 is 2.8 away and sets it off.
        if (over && from.y >= p.min.y && from.y - p.max.y <= length) return static_cast<int>(i);
    }
    return -1;
}

bool TrackOccupancy::ProbeHits(const Vector3& from, float dx) const {
    // dx is negative for a probe to the left, so the ends are put in order first. Touching a face
    // counts here, unlike in Overlap.
    const float x0 = std::min(from.x, from.x + dx), x1 = std::max(from.x, from.x + dx);
    bool hit = false;
    ForNear(from.z, from.z, [&](const Solid& s) {
        const Aabb& b = s.box;
        hit = s.probed && x0 <= b.max.x && b.min.x <= x1 && from.y >= b.min.y && from.y <= b.max.y &&
              from.z >= b.min.z && from.z <= b.max.z;
        return hit;
    });
    return hit;
}

std::string TrackOccupancy::Key() const {
    std::vector<std::string> parts;
    char buf[160];
    auto box = [&](char tag, const Aabb& b) {
        std::snprintf(buf, sizeof buf, "%c%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", tag, b.min.x, b.min.y, b.min.z,
                      b.max.x, b.max.y, b.max.z);
        parts.emplace_back(buf);
    };
    for (const Solid& s : solids)
        box(static_cast<char>('a' + static_cast<int>(s.kind) + (s.probed ? 8 : 0)), s.box);
    for (const Aabb& p : pads) box('p', p);
    // Sorting makes the key independent of the order in which the colliders were found.
    std::sort(parts.begin(), parts.end());
    std::snprintf(buf, sizeof buf, "%.3f:%.3f|", zStart, zEnd);
    std::string key = buf;
    for (const std::string& p : parts) key += p;
    return key;
}

std::string TrackOccupancy::Describe(float z) const {
    const Solid* next = nullptr;
    for (const Solid& s : solids) {
        // Takes the nearest solid that does not end before z, which may be one the runner is
        // already beside. Solids within 3 units of its near face are then listed with it, so the
        // text shows the whole row.
        if (s.box.max.z >= z && (!next || s.box.min.z < next->box.min.z)) next = &s;
    }
    if (!next) return "nothing ahead";
    const float z0 = next->box.min.z, z1 = next->box.min.z + 3.0f;
    std::string text;
    char buf[200];
    for (const Solid& s : solids) {
        if (s.box.max.z < z0 || s.box.min.z > z1) continue;
        std::snprintf(buf, sizeof buf, "%slane %d %s (%s, d %.1f..%.1f%s%s)", text.empty() ? "" : "; ",
                      s.lane, s.name.c_str(), KindName(s.kind), s.box.min.z - zStart,
                      std::min(s.box.max.z, zEnd) - zStart, s.row.empty() ? "" : ", ", s.row.c_str());
        text += buf;
    }
    return text;
}

}  // namespace lanehop
