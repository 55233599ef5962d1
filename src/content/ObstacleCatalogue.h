// ObstacleCatalogue: the obstacle templates the track's groups draw their lane objects from, in
// catalogue order (entry 0 is an empty lane and never placed). Every obstacle is a root named
// "Pf_..." and tagged "Destroy" (a flight or a revival clears it) over a "Body" that carries the look,
// the collider and the tag the runner reads. The body is turned half a turn, so inside a block (or any
// frame turned like one) it faces the approaching runner and its movers drive toward it.
#pragma once

#include <vector>

namespace lanehop {

class GameObject;
class Prefab;

enum class TrackObstacle : int {
    None = 0,
    Blocker,   // a wall: change lane
    Hurdle,    // low: jump
    HighBar,   // high: roll under
    Train,     // a parked carriage, ten long: change lane
    Car,       // parked; drives at a runner that comes near in its lane
    Cart,      // rolls toward the runner once seen
    Rocket,    // flies toward the runner while seen
    Attacker,  // an oncoming car that never stops
    Barrel,    // breakable: a touch stumbles, three kill
    Pot,       // breakable, as the barrel
    JumpPad,   // launches a high jump
};

class ObstacleCatalogue {
public:
    static constexpr int kCount = 12;
    static constexpr const char* kFolder = "Obstacles";

    // Template name ("Pf_Blocker", ...).
    static const char* Name(TrackObstacle kind);
    // Passable only by changing lane.
    static bool IsHard(TrackObstacle kind);
    // Leaves its place on its own, toward the runner.
    static bool IsMoving(TrackObstacle kind);
    // Length along the track.
    static float Depth(TrackObstacle kind);

    static void Register();
    // Every template in catalogue order, ready for ObjectContainer::AllObjects.
    static void Load(std::vector<const Prefab*>& out);
    // The template of one kind (not None), once registered.
    static const Prefab& Template(TrackObstacle kind);
    // Builds one obstacle into root, as its template does (blocks use it for their own decorations).
    static void Build(TrackObstacle kind, GameObject& root);
};

}  // namespace lanehop
