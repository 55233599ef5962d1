// Recycler: keeps the destroyed copies of recycled templates and lays them out again as fresh, so
// steady play builds no objects.
//
// How a copy looks when its build is done is recorded once: every part's parent, local transform
// and active flag, and its components' enabled flags. Destroying the copy, or any part of it, parks
// what was destroyed at the end of the frame instead of freeing it: OnDisable runs, its timers and
// routines stop, and the parts wait switched off (searches for active objects pass them by). Handles
// to a parked copy's root test false, as after a destroy; handles to its parts (which the copy's own
// components hold) still resolve, to switched-off objects. Objects that play added under the copy
// are destroyed for real then, or parked on their own template's shelf when they are recycled copies
// themselves. Instantiate takes a copy parked at least two frames ago (so the renderers' visibility
// pass has seen it go), puts the record back, drops its pending delayed destroys, calls OnRespawn on
// every component and switches the copy on: OnEnable and Start run again, Awake does not. Taken
// inside another build, the copy joins that build and its hooks wait for it, as a built one's do.
// A component whose fields play changes overrides OnRespawn to put them back as a fresh copy has
// them; one that never woke was never played with. A scene switch frees parked copies like any
// other object.
//
// A copy of another recycled template placed under a copy (a coin in a block's coin line) is not a
// part of it: it has its own record and shelf, and parking the outer copy parks it on its own shelf.
// So a template whose build draws its content (a block's layout) draws again in OnRespawn and places
// its parts from their shelves, as a new build would; copies made ahead (Prewarm) leave that part
// out until they are first laid, so that making them draws nothing from the game's generator.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace lanehop {

class Component;
class GameObject;
class Prefab;
class Transform;

struct CopyRecord {
    struct Part {
        Handle<GameObject> object;
        Transform* parent = nullptr;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        bool active = true;
    };
    struct Piece {
        Handle<Component> component;
        bool enabled = true;
    };
    std::vector<Part> parts;  // the root first, then its parts in depth-first order
    std::vector<Piece> pieces;
};

class Recycler {
public:
    // On by default. Off, recycled templates build every copy anew, as plain ones do: for checks
    // that recycling changes nothing. Switch it only while no recycled copy exists (before a scene
    // loads).
    static void SetEnabled(bool on);
    static bool Enabled();
    // True while Prewarm builds its copies: a build that draws from the game's generator leaves that
    // part out (OnRespawn does it when the copy is first laid out), so that making copies ahead does
    // not change what the game draws.
    static bool Prewarming();

    // Called by Prefab::Instantiate when a fresh copy is built, before its first hooks run.
    static void Record(GameObject& root);
    // A parked copy of the template, laid out as fresh but still switched off; nullptr if none is ready.
    static GameObject* Take(const Prefab& prefab);
    // Builds copies of a recycled template until `count` wait on its shelf, made while a scene or a
    // run is set up, so that play does not have to build them. They are switched off and get their
    // Awake at once (it must not depend on where the copy will stand); OnEnable and Start come when
    // Instantiate lays one out.
    static void Prewarm(const Prefab& prefab, int count);
    // Runs the Awake of a switched-off copy made ahead (a pool's own copies of a recycled template).
    static void Wake(GameObject& go);

    // The world's destroy pass: parks a copy or a part of one. Objects torn down for real on the way
    // (added in play) are appended to tornDown, to be freed with the rest of the pass.
    static void Park(GameObject& go, std::vector<Object*>& tornDown);
    static void Park(Component& c);
    static bool IsPart(const GameObject& go);
    static bool IsPart(const Component& c);

private:
    static void CountParts(const GameObject& go, std::size_t& parts, std::size_t& pieces);
    static void RecordPart(GameObject& go, CopyRecord& r);
    static void ParkPart(GameObject& go, GameObject& root, std::vector<Object*>& tornDown);
    static bool Restore(GameObject& root);
    static void Discard(GameObject& root);
    static void Forget(GameObject& go);
    static void MarkParked(GameObject& go);
};

}  // namespace lanehop
