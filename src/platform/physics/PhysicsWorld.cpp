/*
 * Keeps one entry per registered collider and uses it to answer box and ray queries and to report
 * touches. Changes are only queued when they happen; SyncTransforms drains the queues, so
 * controller sweeps, rays and the physics step all begin with it. Static colliders are binned in a
 * grid over x and z, or in a separate list when too big, while controllers and colliders under a
 * rigid body stay in a body list scanned in full. PhysicsStep gathers the colliders around each
 * body, compares the touching pairs with the previous step's and then calls the component hooks.
 * Candidate and result lists are shared members, refilled by each use.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/engine/GameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace lanehop {

namespace {
constexpr TransformWatch kWatch = TransformWatch::Physics;
constexpr float kCellSize = 4.0f;
// 1024 cells is a footprint of 32 by 32, or 128 by 128 units at this cell size.
constexpr long long kMaxEntryCells = 1024;  // bigger colliders are tested by every query instead
// A region over more cells than this is answered from the placed list, so its cost follows the
// number of colliders instead of the area.
constexpr long long kMaxQueryCells = 4096;
// With 4-unit cells this is 256 units.
constexpr float kLongRayCells = 64.0f;  // longer rays are first clipped to the cells in use
constexpr int kMaxWalkCells = 1 << 22;
// Solid pairs count as touching within this gap, and the search region around each body grows by
// it too.
constexpr float kContactOffset = 0.01f;
constexpr std::size_t kScratch = 256;
constexpr std::size_t kWalkSlots = 1024;  // a longer walk is not kept
constexpr float kInf = std::numeric_limits<float>::infinity();

// Destruction under way rules a collider out even while it is still registered and enabled.
bool Usable(const Collider& c) {
    return c.isActiveAndEnabled() && !c.IsDestroying() && !c.gameObject().IsDestroying();
}

// Colliders of one object or of one object and its descendants never touch each other.
bool SameBody(const Collider& a, const Collider& b) {
    return &a.gameObject() == &b.gameObject() || a.transform().IsChildOf(b.transform()) ||
           b.transform().IsChildOf(a.transform());
}

bool LayersMeet(const Collider& a, const Collider& b) {
    return !Physics::GetIgnoreLayerCollision(a.gameObject().layer, b.gameObject().layer);
}

// Every live component of an active object; an index loop because handlers may add components.
template <class F>
void ForEachReceiver(GameObject& go, F&& f) {
    // Size and object state are read again each round: a component appended by a handler is
    // visited in this same pass, and a handler that deactivates or destroys the object stops the
    // rest.
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        if (!go.activeInHierarchy() || go.IsDestroying()) return;
        Component* c = go.components()[i].get();
        if (!c->IsDestroying()) f(*c);
    }
}

// The event goes to each live component on the receiver's object, not just to the collider.
void SendTrigger(Collider& receiver, Collider& other, bool enter) {
    ForEachReceiver(receiver.gameObject(), [&](Component& c) {
        if (enter) {
            c.OnTriggerEnter(other);
        } else {
            c.OnTriggerExit(other);
        }
    });
}

void SendCollision(Component& receiver, const Collision& collision, bool enter) {
    if (enter) {
        receiver.OnCollisionEnter(collision);
    } else {
        receiver.OnCollisionExit(collision);
    }
}

// A controller's skin counts as touching for its triggers, as it does for its solid contacts.
float TriggerTolerance(const Collider& a, const Collider& b) {
    // If both are controllers the first one's skin is used. FindPairs passes the same collider
    // twice to get its own skin, or 0 for anything else.
    if (a.IsController()) return static_cast<const CharacterController&>(a).skinWidth();
    if (b.IsController()) return static_cast<const CharacterController&>(b).skinWidth();
    return 0.0f;
}
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never freed: colliders of objects released at process exit still unregister safely.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Install() {
    GameLoop::AddSystem(&Get());
}
void PhysicsWorld::Uninstall() {
    GameLoop::RemoveSystem(&Get());
}

PhysicsWorld::PhysicsWorld() : grid_(kCellSize) {
    entries_.reserve(kScratch);
    placed_.reserve(kScratch);
    dirty_.reserve(kScratch);
    moved_.reserve(kScratch);
    bodies_.reserve(kScratch);
    oversize_.reserve(kScratch);
    candidates_.reserve(kScratch);
    sweepTargets_.reserve(kScratch);
    subtree_.reserve(kScratch);
    triggers_.Reserve(kScratch);
    contacts_.Reserve(kScratch);
    started_.reserve(kScratch);
    ended_.reserve(kScratch);
    newContacts_.reserve(kScratch);
    lostContacts_.reserve(kScratch);
    torn_.reserve(kScratch);
    // The capacity reserved here doubles as a length limit: Walk stops recording when the list is
    // full instead of letting it grow.
    walk_.slots.reserve(kWalkSlots);
}

// ---- registry ----

void PhysicsWorld::Register(Collider& c) {
    // A freed slot is reused before the table grows. The collider gets no place yet: queries
    // cannot meet it until the next sync runs Reclassify on the queued slot.
    int slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    entries_[static_cast<std::size_t>(slot)] = Entry{};
    entries_[static_cast<std::size_t>(slot)].collider = &c;
    c.slot_ = slot;
    ++count_;
    Queue(slot);
}

void PhysicsWorld::Unregister(Collider& c) {
    const int slot = c.slot_;
    if (slot < 0) return;
    // Must come before the entry is blanked: it needs the stored cells, watch index and transform
    // to undo the placement, so the transform has to be alive still.
    SetPlace(slot, Place::None, SpatialGrid::Range{});
    torn_.clear();
    // The removed pairs are discarded without sending exits; those are the job of
    // OnColliderTornDown, which has to run earlier.
    triggers_.RemoveAll(c.handleId(), torn_);
    contacts_.RemoveAll(c.handleId(), torn_);
    torn_.clear();
    entries_[static_cast<std::size_t>(slot)] = Entry{};
    freeSlots_.push_back(slot);
    c.slot_ = -1;
    --count_;
}

void PhysicsWorld::MarkDirty(const Collider& c) {
    if (c.slot_ >= 0) Queue(c.slot_);
}

void PhysicsWorld::Queue(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    // Several changes to one collider before the next sync lead to a single Reclassify.
    if (e.queued) return;
    e.queued = true;
    dirty_.push_back(slot);
}

void PhysicsWorld::OnColliderTornDown(Collider& c) {
    // The collider is still alive here but gone after this frame: whoever shares a trigger with it
    // hears the exit now, with a reference that is still valid.
    torn_.clear();
    // The pairs leave the set before any handler runs, so the next Commit does not report the same
    // exits again.
    triggers_.RemoveAll(c.handleId(), torn_);
    for (std::size_t i = 0; i < torn_.size(); ++i) {
        const ColliderPair p = torn_[i];
        // A pair does not say which side is the one going away, so the id decides. A partner that
        // no longer exists resolves to null and is skipped.
        Collider* other = (p.a.id() == c.handleId() ? p.b : p.a).get();
        if (!other) continue;
        SendTrigger(*other, c, false);
        SendTrigger(c, *other, false);
    }
    torn_.clear();
    // Solid contacts end the same way, so a body touching it hears the exit too.
    contacts_.RemoveAll(c.handleId(), torn_);
    // DeliverCollision drops pairs whose collider has no slot, so this has to happen before
    // Unregister resets it.
    for (std::size_t i = 0; i < torn_.size(); ++i) DeliverCollision(torn_[i], false);
    torn_.clear();
}

void PhysicsWorld::OnRigidbodyChanged(GameObject& go) {
    // A body added or removed changes whether the colliders on and below this object count as
    // rigid, and with that which list they belong in. They are only queued here; the next sync
    // moves them.
    subtree_.clear();
    go.GetComponentsInChildren<Collider>(subtree_, true);
    for (Collider* c : subtree_) MarkDirty(*c);
    subtree_.clear();
}

// ---- keeping shapes current ----

bool PhysicsWorld::Changed(const Entry& e) const {
    // Compared for inequality, not order, so a counter that wraps around still shows as changed.
    return e.transform->version() != e.version || e.collider->shapeRevision() != e.revision;
}

void PhysicsWorld::TakeShape(Entry& e) {
    e.shape = e.collider->WorldShape();
    e.version = e.transform->version();
    e.revision = e.collider->shapeRevision();
}

PhysicsWorld::Place PhysicsWorld::GridPlace(const SpatialGrid::Range& cells) const {
    // A range without cells also goes to the big-collider list, because the grid could not hold it
    // and queries would miss it. Exactly 1024 cells still fits the grid.
    return cells.empty() || cells.cells() > kMaxEntryCells ? Place::Oversize : Place::Grid;
}

void PhysicsWorld::Reclassify(int slot) {
    // Decides the place from scratch, unlike Moved, which trusts the stored controller and rigid
    // flags and only measures the shape again. An unusable collider ends up nowhere but keeps its
    // slot.
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    Collider& c = *e.collider;
    e.transform = &c.transform();
    e.controller = c.IsController();
    e.rigid = c.attachedRigidbody() != nullptr;
    // Needs e.transform set above, since it stores that transform's version.
    TakeShape(e);
    Place want = Place::None;
    SpatialGrid::Range cells;
    if (Usable(c)) {
        if (e.controller || e.rigid) {
            want = Place::Body;
        } else {
            cells = grid_.RangeOf(e.shape.bounds);
            want = GridPlace(cells);
        }
    }
    // Skipping SetPlace leaves layout_ alone and keeps a recorded ray walk usable. That holds even
    // if the shape changed, because the walk stores slots and TestRay tests their current shapes.
    if (want == e.place && (want != Place::Grid || cells == e.cells)) return;
    SetPlace(slot, want, cells);
}

void PhysicsWorld::Moved(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    ++movesMeasured_;
    TakeShape(e);
    // The body list is scanned in full wherever its members are, so the new shape is all a body
    // needs.
    if (e.place != Place::Grid && e.place != Place::Oversize) return;
    const SpatialGrid::Range cells = grid_.RangeOf(e.shape.bounds);
    const Place want = GridPlace(cells);
    // Cell 0 spans 0 to 4 on an axis, so a small box moving from 1 to 2 inside it keeps its range
    // and the grid is not touched.
    if (want == e.place && (want != Place::Grid || cells == e.cells)) return;
    SetPlace(slot, want, cells);
}

// Moves an entry between the grid, the big-collider list, the body list and nowhere. Moves between
// the first two keep its place in the placed list.
void PhysicsWorld::SetPlace(int slot, Place place, const SpatialGrid::Range& cells) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    auto drop = [slot](std::vector<int>& list) {
        list.erase(std::remove(list.begin(), list.end(), slot), list.end());
    };
    const Place was = e.place;
    // SameWalk compares this number, so each call here makes the recorded ray walk stale.
    ++layout_;
    // The old place is undone first, while e.cells still holds the range the slot was inserted
    // with.
    if (was == Place::Grid) grid_.Remove(slot, e.cells);
    if (was == Place::Oversize) drop(oversize_);
    if (was == Place::Body) drop(bodies_);
    e.place = place;
    e.cells = place == Place::Grid ? cells : SpatialGrid::Range{};
    if (place == Place::Grid) grid_.Insert(slot, cells);
    if (place == Place::Oversize) oversize_.push_back(slot);
    if (place == Place::Body) bodies_.push_back(slot);
    // Only entering or leaving None touches placed_ and the transform's observer; a change from
    // grid to body list leaves both as they are.
    if (was == Place::None && place != Place::None) StartWatching(slot);
    if (was != Place::None && place == Place::None) StopWatching(slot);
}

// A placed collider's transform reports its moves from now on; the colliders placed on one transform
// are chained from its observer tag.
void PhysicsWorld::StartWatching(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    e.watch = static_cast<int>(placed_.size());
    placed_.push_back(slot);
    Transform& t = *e.transform;
    // The newest collider becomes the head of the chain. With slot 3 and then slot 7 placed on one
    // transform, the tag is 7, entry 7 links to 3 and entry 3 to -1. A tag left by another
    // observer is not followed.
    e.nextOnTransform = t.observer(kWatch) == this ? t.observerTag(kWatch) : -1;
    t.SetObserver(kWatch, this, slot);
}

void PhysicsWorld::StopWatching(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    const auto at = static_cast<std::size_t>(e.watch);
    // The last slot fills the hole, so removal needs no shifting. From {5, 8, 2}, removing slot 5
    // at index 0 gives {2, 8} and slot 2 now has watch 0. If the slot is itself the last, these
    // lines only rewrite its own values.
    placed_[at] = placed_.back();
    entries_[static_cast<std::size_t>(placed_[at])].watch = e.watch;
    placed_.pop_back();
    e.watch = -1;
    Transform& t = *e.transform;
    // The head is unlinked by moving the tag on, to -1 when the chain is empty. Any other slot
    // needs a walk to the entry that links to it.
    if (t.observerTag(kWatch) == slot) {
        t.SetObserverTag(kWatch, e.nextOnTransform);
    } else {
        for (int s = t.observerTag(kWatch); s >= 0;) {
            Entry& before = entries_[static_cast<std::size_t>(s)];
            if (before.nextOnTransform == slot) {
                before.nextOnTransform = e.nextOnTransform;
                break;
            }
            s = before.nextOnTransform;
        }
    }
    e.nextOnTransform = -1;
}

void PhysicsWorld::OnTransformChanged(Transform& transform) {
    // Nothing is measured here, so several moves before a sync cost one measurement. The handle
    // lets ProcessMoved skip a transform destroyed in the meantime.
    moved_.push_back(Handle<Transform>(&transform));
}

// Measures again the colliders on every transform that reported a change; a parent's move reaches
// its children's transforms, which report too.
void PhysicsWorld::ProcessMoved() {
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        Transform* t = moved_[i].get();
        if (!t) continue;
        t->AcknowledgeChange(kWatch);
        for (int slot = t->observerTag(kWatch); slot >= 0;) {
            const Entry& e = entries_[static_cast<std::size_t>(slot)];
            const int next = e.nextOnTransform;
            // Colliders already measured by ProcessDirty match their stored versions and are
            // passed over.
            if (e.place != Place::None && Changed(e)) Moved(slot);
            slot = next;
        }
    }
    moved_.clear();
}

void PhysicsWorld::ProcessDirty() {
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        const int slot = dirty_[i];
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        // A slot can be listed although its collider has gone, or twice if it was freed and reused
        // before this sync. The null check drops the first case; in the second, the first pass
        // clears the flag and the next one does nothing.
        if (!e.collider || !e.queued) continue;
        e.queued = false;
        Reclassify(slot);
    }
    dirty_.clear();
}

// Size, centre and enabled changes arrive through the dirty list, moves through the moved list.
void PhysicsWorld::SyncTransforms() {
    // Dirty entries go first: Reclassify places and measures them, and ProcessMoved then finds
    // nothing left to do for those that also moved.
    ProcessDirty();
    ProcessMoved();
}

// A collider met by a query that moved since it was binned is measured now and re-binned later,
// since the grid's lists may be being walked.
void PhysicsWorld::EnsureFresh(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (!Changed(e)) return;
    TakeShape(e);
    // Only a grid slot depends on where its box lies. Big colliders and bodies are tested wherever
    // they are, so the fresh shape is enough.
    if (e.place == Place::Grid) Queue(slot);
}

std::uint32_t PhysicsWorld::NextStamp() {
    // An entry whose stamp equals the current one was already seen by this query. When the counter
    // wraps to 0 the marks are cleared and it restarts at 1, or a very old mark could pass for a
    // new one and hide a collider.
    if (++stamp_ == 0) {
        for (Entry& e : entries_) e.stamp = 0;
        stamp_ = 1;
    }
    return stamp_;
}

// ---- queries ----

void PhysicsWorld::Gather(const Aabb& region, int self) {
    // Leaves in candidates_ the slots whose current box meets region, without self. Layers,
    // triggers and usability are left to the caller, and the next Gather overwrites the list.
    candidates_.clear();
    const std::uint32_t stamp = NextStamp();
    auto consider = [&](int slot) {
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        // A collider spanning several cells comes up once for each of them; the stamp lets only
        // the first through.
        if (e.stamp == stamp || slot == self) return;
        e.stamp = stamp;
        EnsureFresh(slot);
        if (e.shape.bounds.Intersects(region)) candidates_.push_back(slot);
    };
    const SpatialGrid::Range r = grid_.RangeOf(region);
    // A region of 300 by 300 units covers at least 75 by 75 cells, which is 5625 and over the
    // limit, so the placed list is scanned instead.
    if (r.cells() > kMaxQueryCells) {
        for (std::size_t i = 0; i < placed_.size(); ++i) {
            if (entries_[static_cast<std::size_t>(placed_[i])].place == Place::Grid) consider(placed_[i]);
        }
    } else {
        for (int x = r.x0; x <= r.x1; ++x) {
            for (int z = r.z0; z <= r.z1; ++z) grid_.ForEachInCell(x, z, consider);
        }
    }
    for (int slot : oversize_) consider(slot);
    for (int slot : bodies_) consider(slot);
}

// The returned list is a shared member, valid until the next call refills it.
const std::vector<SweepTarget>& PhysicsWorld::SweepTargets(const CharacterController& controller,
                                                           const Aabb& region) {
    SyncTransforms();
    Gather(region, controller.slot_);
    sweepTargets_.clear();
    for (int slot : candidates_) {
        const Entry& e = entries_[static_cast<std::size_t>(slot)];
        const Collider& c = *e.collider;
        // Triggers do not block, and ControllerSweep handles only boxes, so capsules and other
        // controllers are left out.
        if (c.isTrigger || e.controller || e.shape.kind != ShapeKind::Box) continue;
        if (!Usable(c) || !LayersMeet(controller, c) || SameBody(controller, c)) continue;
        sweepTargets_.push_back(SweepTarget{e.collider, e.shape.bounds, e.rigid});
    }
    return sweepTargets_;
}

RaycastHit PhysicsWorld::MakeHit(const RayProbe& probe, int slot, float t, const Vector3& normal) const {
    const Entry& e = entries_[static_cast<std::size_t>(slot)];
    Collider* c = e.collider;
    RaycastHit hit;
    hit.colliderBounds = e.shape.bounds;
    hit.collider = Handle<Collider>(c);
    hit.transform = Handle<Transform>(&c->transform());
    // Using t both as a factor on dir and as the distance is right only if dir has length 1.
    hit.point = probe.origin + probe.dir * t;
    hit.normal = normal;
    hit.distance = t;
    return hit;
}

void PhysicsWorld::TestRay(int slot, RayProbe& probe) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (e.stamp == probe.stamp) return;
    e.stamp = probe.stamp;
    EnsureFresh(slot);
    // A nearest-hit ray looks no further than its best hit so far; a ray that wants every hit
    // keeps its full length.
    const float limit = probe.found && !probe.all ? probe.t : probe.maxDistance;
    float t = 0.0f;
    Vector3 n(0.0f);
    const bool hit = e.shape.kind == ShapeKind::Box
                         ? ShapeQueries::RayBox(probe.origin, probe.dir, limit, e.shape.bounds, t, n)
                         : ShapeQueries::RayCapsule(probe.origin, probe.dir, limit, e.shape, t, n);
    // At equal distance the collider tested first wins, which puts bodies before big colliders and
    // those before grid ones.
    if (!hit || (probe.found && !probe.all && t >= probe.t)) return;
    const Collider& c = *e.collider;
    // Checked before the hit is stored, so a filtered collider does not shorten the ray and hide
    // one behind it.
    if ((probe.mask & Physics::LayerBit(c.gameObject().layer)) == 0 || !Usable(c)) return;
    if (probe.all) {
        probe.all->push_back(MakeHit(probe, slot, t, n));
        return;
    }
    probe.found = true;
    probe.t = t;
    probe.normal = n;
    probe.slot = slot;
}

// Visits the grid cells the ray crosses, in order; visit(x, z, tLeave) returns false to stop.
template <class Visit>
void PhysicsWorld::WalkCells(const Vector3& o, const Vector3& d, float tEnd, Visit&& visit) {
    if (grid_.cellCount() == 0) return;
    const float cs = grid_.cellSize();
    float t0 = 0.0f;
    float t1 = tEnd;
    // Written as a negation so that a NaN distance is clipped too, as an infinite one is.
    const bool clip = !(tEnd <= kLongRayCells * cs);
    SpatialGrid::Range used;
    if (clip) {
        grid_.Extent(used);
        // The grid has no height, so the area is unbounded in y.
        const Aabb area{Vector3(used.x0 * cs, -kInf, used.z0 * cs),
                        Vector3((used.x1 + 1) * cs, kInf, (used.z1 + 1) * cs)};
        int axis = -1;
        // On a hit t0 becomes the distance at which the ray enters the area; a miss means no cell
        // can hold anything on its way.
        if (!ShapeQueries::SegmentBox(o, d, tEnd, area, t0, axis)) return;
        float tOut = tEnd;
        for (int k : {0, 2}) {
            // Distance to the side the ray leaves by: from x 10 with d.x 0.5 and an area ending at
            // x 40, that is 30 / 0.5 = 60.
            if (d[k] > 0.0f) tOut = std::min(tOut, (area.max[k] - o[k]) / d[k]);
            if (d[k] < 0.0f) tOut = std::min(tOut, (area.min[k] - o[k]) / d[k]);
        }
        t1 = tOut;
    }
    const Vector3 s = o + d * t0;
    int ix = grid_.CellOf(s.x);
    int iz = grid_.CellOf(s.z);
    if (clip) {
        // A start on the area's edge can fall one cell outside. Entering leftward at x 40 gives
        // cell 10 where the last used cell is 9, and the walk would end at its first range check.
        ix = std::clamp(ix, used.x0, used.x1);
        iz = std::clamp(iz, used.z0, used.z1);
    }
    const int stepX = d.x > 0.0f ? 1 : (d.x < 0.0f ? -1 : 0);
    const int stepZ = d.z > 0.0f ? 1 : (d.z < 0.0f ? -1 : 0);
    auto firstCross = [&](int cell, int step, float oc, float dc) {
        if (step == 0) return kInf;
        // Measured from the ray's origin, not from the clipped start, so it compares directly with
        // t1 and hit distances. From x 5 in cell 1 with d.x 0.5, the first crossing is (8 - 5) /
        // 0.5 = 6, and later ones follow every 8.
        return ((step > 0 ? cell + 1 : cell) * cs - oc) / dc;
    };
    float nextX = firstCross(ix, stepX, o.x, d.x);
    float nextZ = firstCross(iz, stepZ, o.z, d.z);
    const float deltaX = stepX != 0 ? cs / std::abs(d.x) : kInf;
    const float deltaZ = stepZ != 0 ? cs / std::abs(d.z) : kInf;
    for (int guard = 0; guard < kMaxWalkCells; ++guard) {
        const float leave = std::min(nextX, nextZ);
        if (!visit(ix, iz, leave) || leave > t1) return;
        // The nearer border decides the next cell. At an exact corner z steps first, so the cell
        // beside the corner is visited before the diagonal one.
        if (nextX < nextZ) {
            ix += stepX;
            nextX += deltaX;
        } else {
            iz += stepZ;
            nextZ += deltaZ;
        }
        if (clip && (ix < used.x0 || ix > used.x1 || iz < used.z0 || iz > used.z1)) return;
    }
}

// Where the ray starts on one axis, as far as its walk cares: a ray not clipped to the grid's extent
// that does not move along the axis walks the cells of its start's column whatever its place in it
// (lanes that share a column share the walk), any other ray its exact start.
std::uint64_t PhysicsWorld::WalkStart(const RayProbe& probe, int axis) const {
    // Has to stay the same test as the one in WalkCells, because clipping makes the cells depend
    // on the exact start.
    const bool clipped = !(probe.maxDistance <= kLongRayCells * grid_.cellSize());
    const float o = probe.origin[axis];
    if (!clipped && probe.dir[axis] == 0.0f) {
        // The bit above the low 32 keeps a cell number from matching the bits of an exact start.
        // With dir.x 0, rays starting at x 1 and x 3 share cell 0 and get the same key.
        return (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(grid_.CellOf(o));
    }
    return std::bit_cast<std::uint32_t>(o);
}

bool PhysicsWorld::SameWalk(const RayProbe& probe) const {
    // The origin's height is not compared: cells have no y, so it cannot change which ones are
    // crossed. It does change the hits, which are tested anew on each replay.
    return walk_.valid && walk_.layout == layout_ && walk_.dir == probe.dir &&
           walk_.maxDistance == probe.maxDistance && walk_.x == WalkStart(probe, 0) &&
           walk_.z == WalkStart(probe, 2);
}

void PhysicsWorld::StartWalk(const RayProbe& probe) {
    walk_.valid = true;
    walk_.x = WalkStart(probe, 0);
    walk_.z = WalkStart(probe, 2);
    walk_.dir = probe.dir;
    walk_.maxDistance = probe.maxDistance;
    walk_.layout = layout_;
    walk_.slots.clear();
}

// Bodies, then big colliders, then the cells the ray crosses, each collider once.
void PhysicsWorld::Walk(RayProbe& probe, bool record) {
    auto test = [&](int slot) {
        // Same check as in TestRay, and made before it, because TestRay sets the stamp. A collider
        // met in several cells is therefore recorded once.
        if (record && entries_[static_cast<std::size_t>(slot)].stamp != probe.stamp) {
            // When the list is full the recording is given up, but testing goes on, so this ray's
            // result is still complete.
            if (walk_.slots.size() == walk_.slots.capacity()) walk_.valid = false;
            if (walk_.valid) walk_.slots.push_back(slot);
        }
        TestRay(slot, probe);
    };
    for (int slot : bodies_) test(slot);
    for (int slot : oversize_) test(slot);
    WalkCells(probe.origin, probe.dir, probe.maxDistance, [&](int x, int z, float leave) {
        grid_.ForEachInCell(x, z, test);
        // A hit inside the cells walked so far cannot be beaten by a later cell.
        return probe.all || !probe.found || probe.t > leave;
    });
}

// A ray that wants every hit walks all its cells, so the next such ray along the same line meets the
// colliders of this one's walk in the same order.
void PhysicsWorld::CastRay(RayProbe& probe) {
    SyncTransforms();
    probe.stamp = NextStamp();
    // A nearest-hit walk may stop early, so its list would lack colliders further along and is not
    // recorded.
    if (!probe.all) {
        Walk(probe, false);
        return;
    }
    if (SameWalk(probe)) {
        for (int slot : walk_.slots) TestRay(slot, probe);
        return;
    }
    StartWalk(probe);
    Walk(probe, true);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit) {
    RayProbe probe;
    probe.origin = ray.origin;
    probe.dir = ray.direction;
    probe.maxDistance = maxDistance;
    probe.mask = layerMask;
    CastRay(probe);
    // On a miss the caller's hit is left untouched.
    if (!probe.found) return false;
    hit = MakeHit(probe, probe.slot, probe.t, probe.normal);
    return true;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                              std::vector<RaycastHit>& hits) {
    RayProbe probe;
    probe.origin = ray.origin;
    probe.dir = ray.direction;
    probe.maxDistance = maxDistance;
    probe.mask = layerMask;
    probe.all = &hits;
    // Only the part added by this ray is sorted; entries already in hits stay in front. Hits at
    // equal distance come in no fixed order.
    const std::size_t first = hits.size();
    CastRay(probe);
    std::sort(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// ---- triggers and contacts ----

void PhysicsWorld::PhysicsStep() {
    SyncTransforms();
    // All pairs are settled before the first handler runs, so nothing a handler moves or destroys
    // can disturb the search.
    FindPairs();
    DispatchEvents();
}

void PhysicsWorld::FindPairs() {
    triggers_.BeginStep();
    contacts_.BeginStep();
    // Only bodies start a search, so two static colliders do not pair, even if one is a trigger.
    // Two bodies find each other from both sides, which the pair set counts once.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const int body = bodies_[i];
        const Entry& e = entries_[static_cast<std::size_t>(body)];
        if (!Usable(*e.collider)) continue;
        Aabb region = e.shape.bounds;
        // A controller with a skin of 0.02 searches 0.03 beyond its box. Another body need not
        // allow for that skin, since the controller's own search finds the pair.
        region.Expand(kContactOffset + TriggerTolerance(*e.collider, *e.collider));
        Gather(region, body);
        for (int other : candidates_) ConsiderPair(body, other);
    }
    started_.clear();
    ended_.clear();
    newContacts_.clear();
    lostContacts_.clear();
    triggers_.Commit(started_, ended_);
    contacts_.Commit(newContacts_, lostContacts_);
}

void PhysicsWorld::ConsiderPair(int body, int other) {
    const Entry& eb = entries_[static_cast<std::size_t>(body)];
    const Entry& eo = entries_[static_cast<std::size_t>(other)];
    Collider& b = *eb.collider;
    Collider& o = *eo.collider;
    if (!Usable(o) || !LayersMeet(b, o)) return;
    const bool trigger = b.isTrigger || o.isTrigger;
    // Solid pairs are the rigid bodies' business; controllers report theirs while moving.
    if (!trigger && (eb.controller || eo.controller || !eb.rigid)) return;
    const float tolerance = trigger ? TriggerTolerance(b, o) : kContactOffset;
    if (!ShapeQueries::Overlap(eb.shape, eo.shape, tolerance) || SameBody(b, o)) return;
    (trigger ? triggers_ : contacts_).Add(b, o);
}

void PhysicsWorld::DispatchEvents() {
    // Exits go out before enters, and triggers before solid contacts. Only FindPairs refills these
    // lists, so handlers may cast rays meanwhile.
    for (std::size_t i = 0; i < ended_.size(); ++i) DeliverTrigger(ended_[i], false);
    for (std::size_t i = 0; i < started_.size(); ++i) DeliverTrigger(started_[i], true);
    for (std::size_t i = 0; i < lostContacts_.size(); ++i) DeliverCollision(lostContacts_[i], false);
    for (std::size_t i = 0; i < newContacts_.size(); ++i) DeliverCollision(newContacts_[i], true);
}

void PhysicsWorld::DeliverTrigger(const ColliderPair& p, bool enter) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) return;
    SendTrigger(*a, *b, enter);
    // Handlers on the first side may have destroyed either collider, so both handles are resolved
    // again.
    a = p.a.get();
    b = p.b.get();
    if (a && b) SendTrigger(*b, *a, enter);
}

Collision PhysicsWorld::Describe(const Collider& other, const Collider& self) const {
    // Both colliders need a valid slot; DeliverCollision checks this before calling.
    const Aabb& mine = entries_[static_cast<std::size_t>(self.slot_)].shape.bounds;
    const Aabb& theirs = entries_[static_cast<std::size_t>(other.slot_)].shape.bounds;
    const Vector3 lo = glm::max(mine.min, theirs.min);
    const Vector3 hi = glm::min(mine.max, theirs.max);
    Collision c;
    c.collider = const_cast<Collider*>(&other);
    c.gameObject = &other.gameObject();
    c.transform = &other.transform();
    c.rigidbody = other.attachedRigidbody();
    c.point = (lo + hi) * 0.5f;
    // The axis of least overlap separates them; the normal points from the other toward us.
    const Vector3 depth = hi - lo;
    // With depths 0.25, 1 and 1 the axis is x, and a receiver whose centre lies further along x
    // gets the normal +1. Boxes apart by a small gap have a negative depth there, which is still
    // the least. Ties keep the earlier axis, and equal centres give +1.
    int axis = 0;
    if (depth.y < depth[axis]) axis = 1;
    if (depth.z < depth[axis]) axis = 2;
    c.normal[axis] = mine.center()[axis] >= theirs.center()[axis] ? 1.0f : -1.0f;
    return c;
}

void PhysicsWorld::DeliverCollision(const ColliderPair& p, bool enter) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b || a->slot_ < 0 || b->slot_ < 0) return;
    // Both sides are described before any handler runs, because a handler could unregister a
    // collider and leave no entry to read.
    const Collision forA = Describe(*b, *a);
    const Collision forB = Describe(*a, *b);
    ForEachReceiver(a->gameObject(), [&](Component& c) { SendCollision(c, forA, enter); });
    ForEachReceiver(b->gameObject(), [&](Component& c) { SendCollision(c, forB, enter); });
}

}  // namespace lanehop
