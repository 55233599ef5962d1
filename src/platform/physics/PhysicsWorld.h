// PhysicsWorld: the collision world behind Physics and the colliders. Static colliders live in a grid
// of x-z columns, so a ray or a controller move looks at a few cells however long the track is; bodies
// (controllers and colliders under a Rigidbody) are few and kept in a list of their own. After each fixed
// step it reports trigger overlaps and solid contacts of rigid bodies that began or ended.
//
// What a query sees: new colliders, changes of size, centre, enabled or active state, and every move, at
// once. Each collider's transform tells the world when it changes, so only what moved is measured again:
// colliders that stay put cost a fixed step nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/TransformObserver.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ControllerSweep.h"
#include "platform/physics/PairSet.h"
#include "platform/physics/SpatialGrid.h"

namespace lanehop {

class CharacterController;
class Collider;
class GameObject;

class PhysicsWorld final : public EngineSystem, private TransformObserver {
public:
    static PhysicsWorld& Get();
    // Plug the world into the frame loop (host start-up; tests after the loop's systems were cleared).
    static void Install();
    static void Uninstall();

    void PhysicsStep() override;

    // Brings every collider's world shape up to date with its transform (queries do this themselves).
    void SyncTransforms();
    bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);
    // Appends every hit, nearest first.
    void RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                    std::vector<RaycastHit>& hits);
    // Solid boxes in region that may block the controller; valid until the next query.
    const std::vector<SweepTarget>& SweepTargets(const CharacterController& controller, const Aabb& region);

    // Called by colliders and rigid bodies.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void MarkDirty(const Collider& c);
    void OnColliderTornDown(Collider& c);
    void OnRigidbodyChanged(GameObject& go);

    std::size_t colliderCount() const { return count_; }
    std::size_t triggerPairCount() const { return triggers_.size(); }
    std::size_t contactPairCount() const { return contacts_.size(); }
    // How many times a moved collider's shape was measured again, ever: still ones never add to it.
    std::uint64_t movesMeasured() const { return movesMeasured_; }

private:
    enum class Place : std::uint8_t { None, Grid, Oversize, Body };

    struct Entry {
        Collider* collider = nullptr;
        Transform* transform = nullptr;
        ColliderShape shape;
        SpatialGrid::Range cells;
        std::uint32_t version = 0;   // transform version the shape was taken at
        std::uint32_t revision = 0;  // collider shape revision the shape was taken at
        std::uint32_t stamp = 0;     // last query that looked at it
        Place place = Place::None;
        int watch = -1;            // index in placed_ while placed
        int nextOnTransform = -1;  // next placed entry on the same transform (its observer tag is the first)
        bool controller = false;
        bool rigid = false;
        bool queued = false;  // waiting in the dirty list
    };

    struct RayProbe {
        Vector3 origin{0.0f};
        Vector3 dir{0.0f};
        float maxDistance = 0.0f;
        std::uint32_t mask = 0;
        std::uint32_t stamp = 0;
        bool found = false;
        float t = 0.0f;
        Vector3 normal{0.0f};
        int slot = -1;
        std::vector<RaycastHit>* all = nullptr;
    };

    PhysicsWorld();

    void OnTransformChanged(Transform& transform) override;
    void Queue(int slot);
    void ProcessDirty();
    void ProcessMoved();
    bool Changed(const Entry& e) const;
    void TakeShape(Entry& e);
    void Reclassify(int slot);
    void Moved(int slot);
    void SetPlace(int slot, Place place, const SpatialGrid::Range& cells);
    void StartWatching(int slot);
    void StopWatching(int slot);
    Place GridPlace(const SpatialGrid::Range& cells) const;
    void EnsureFresh(int slot);
    std::uint32_t NextStamp();

    // The colliders a full ray walk met, in the order it met them, kept while no collider changes its
    // place: the walk depends on the ray's x, z, direction and length and on the grid's lists alone,
    // so rays that differ only in height (a lane read at several heights) meet the same ones.
    struct RayWalk {
        bool valid = false;
        std::uint64_t x = 0;  // WalkStart on x and z
        std::uint64_t z = 0;
        Vector3 dir{0.0f};
        float maxDistance = 0.0f;
        std::uint64_t layout = 0;
        std::vector<int> slots;
    };

    void Gather(const Aabb& region, int self);
    std::uint64_t WalkStart(const RayProbe& probe, int axis) const;
    bool SameWalk(const RayProbe& probe) const;
    void StartWalk(const RayProbe& probe);
    void Walk(RayProbe& probe, bool record);
    void TestRay(int slot, RayProbe& probe);
    void CastRay(RayProbe& probe);
    template <class Visit>
    void WalkCells(const Vector3& o, const Vector3& d, float tEnd, Visit&& visit);
    RaycastHit MakeHit(const RayProbe& probe, int slot, float t, const Vector3& normal) const;

    void FindPairs();
    void ConsiderPair(int body, int other);
    void DispatchEvents();
    void DeliverTrigger(const ColliderPair& p, bool enter);
    void DeliverCollision(const ColliderPair& p, bool enter);
    Collision Describe(const Collider& other, const Collider& self) const;

    SpatialGrid grid_;
    std::vector<Entry> entries_;
    std::vector<int> placed_;  // every entry with a place, for queries too big for the grid
    std::vector<int> freeSlots_;
    std::vector<int> dirty_;
    std::vector<Handle<Transform>> moved_;  // transforms changed since the last sync
    std::vector<int> bodies_;
    std::vector<int> oversize_;
    std::vector<int> candidates_;
    std::vector<SweepTarget> sweepTargets_;
    std::vector<Collider*> subtree_;
    PairSet triggers_;
    PairSet contacts_;
    std::vector<ColliderPair> started_;
    std::vector<ColliderPair> ended_;
    std::vector<ColliderPair> newContacts_;
    std::vector<ColliderPair> lostContacts_;
    std::vector<ColliderPair> torn_;
    RayWalk walk_;
    std::uint64_t layout_ = 0;  // counts changes of any collider's place (grid cells, lists)
    std::size_t count_ = 0;
    std::uint32_t stamp_ = 0;
    std::uint64_t movesMeasured_ = 0;
};

}  // namespace lanehop
