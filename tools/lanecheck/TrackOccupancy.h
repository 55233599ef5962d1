// TrackOccupancy: what a built stretch of track puts in the runner's way, read back from its
// colliders' world boxes. Walls and trains are full-height columns; hurdles and bars keep their boxes
// so jumps and rolls are judged by height; movers become full columns over the stretch they can drive
// toward the runner; jump pads are kept as the triggers that launch the runner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace lanehop {

class GameObject;
class RunnerTuning;

class TrackOccupancy {
public:
    enum class Kind { Hurdle, Bar, Low, Wall, Mover };

    struct Solid {
        Aabb box;  // what the runner may not touch (walls and movers: every height)
        Kind kind = Kind::Low;
        bool probed = false;  // tagged "Obstacle": the side probes see it
        int lane = 0;
        std::string name;  // the obstacle's template name
        std::string row;   // "Obstacles row 2", or "" when no group placed it
    };

    float zStart = 0.0f;
    float zEnd = 0.0f;
    std::vector<Solid> solids;
    std::vector<Aabb> pads;

    // Reads the built copy; blocks are turned, so the runner enters at their far ground end.
    static TrackOccupancy Read(GameObject& root, const RunnerTuning& tuning, bool turned);

    bool Hits(const Aabb& runner) const;
    // Index of an unused pad whose trigger the box touches, or -1.
    int PadTouched(const Aabb& runner, std::uint64_t used) const;
    // Index of an unused pad straight below the point (the ground ray), or -1.
    int PadBelow(const Vector3& from, float length, std::uint64_t used) const;
    // A side probe: the ray from `from` along x by `dx` meets an obstacle the probes see.
    bool ProbeHits(const Vector3& from, float dx) const;

    // A byte-exact summary of everything above, to recognise a layout seen before.
    std::string Key() const;
    // The obstacles the runner meets first at or beyond z, lane by lane, at distances d from the start.
    std::string Describe(float z) const;
    // "jumpable", "rollable", "blocked" or "low" for one solid, with the runner's clearances.
    static const char* KindName(Kind kind);

private:
    void Index();
    template <class F>
    void ForNear(float z0, float z1, F&& f) const;

    static constexpr float kBucket = 2.0f;
    std::vector<std::vector<int>> buckets_;  // solids by z, kBucket per entry, from zStart
};

}  // namespace lanehop
