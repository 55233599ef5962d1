/*
 * Turns a table of obstacle kinds into prefabs and answers questions about the kinds from the same
 * table. Register must run first: it stores a builder per kind under a path and remembers the
 * prefab, which Template finds by kind and Load by path. A builder ends in Build, which tags the
 * root, hangs a turned body under it and lets BuildBody add look, mover and collider. The enum
 * value is the index into both the table and the prefab list, so their orders have to agree.
 */
#include "content/ObstacleCatalogue.h"

#include <array>
#include <string>

#include "content/look/Props.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "track/AutoMoveAndRotate.h"
#include "track/DoubleJumpMover.h"
#include "track/MoveCar.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"
#include "track/RocketMoving.h"
#include "track/WheelsRotating.h"
#include "track/obstacleWeight.h"

namespace lanehop {

namespace {
// The Car row counts as not moving although its body gets a mover, which starts disabled.
struct Entry {
    const char* name;
    PropKind look;
    const char* tag;  // on the body, where the collider is
    bool hard;
    bool moving;
};

// In catalogue order; entry 0 stands for an empty lane.
constexpr std::array<Entry, ObstacleCatalogue::kCount> kEntries{{
    {"Pf_None", PropKind::Blocker, "Untagged", false, false},
    {"Pf_Blocker", PropKind::Blocker, "Obstacle", true, false},
    {"Pf_Hurdle", PropKind::Hurdle, "Obstacle", false, false},
    {"Pf_HighBar", PropKind::HighBar, "Obstacle", false, false},
    {"Pf_Train", PropKind::Train, "Obstacle", true, false},
    {"Pf_Car", PropKind::Car, "MoveCar", true, false},
    {"Pf_Cart", PropKind::Cart, "Obstacle", true, true},
    {"Pf_Rocket", PropKind::Rocket, "Attacker", true, true},
    {"Pf_Attacker", PropKind::Car, "Attacker", true, true},
    {"Pf_Barrel", PropKind::Barrel, "Barrel", false, false},
    {"Pf_Pots", PropKind::Pot, "Pots", false, false},
    {"Pf_JumpPad", PropKind::JumpPad, "DoubleJump", false, false},
}};

// A parked car sets off when the runner is this far in front of it, in its lane.
constexpr float kCarWakeDistance = 18.0f;
constexpr float kCarSpeed = 8.0f;
// The oncoming car is painted red over the parked car's yellow.
const Color kAttackerTint{1.0f, 0.32f, 0.28f, 1.0f};

std::array<const Prefab*, ObstacleCatalogue::kCount> templates{};

// Falls back to entry 0 for a value outside the table, so 12 or -1 reads as Pf_None instead of
// running past the array.
const Entry& At(TrackObstacle kind) {
    const int i = static_cast<int>(kind);
    return kEntries[static_cast<std::size_t>(i >= 0 && i < ObstacleCatalogue::kCount ? i : 0)];
}

std::string Path(TrackObstacle kind) {
    return std::string(ObstacleCatalogue::kFolder) + "/" + At(kind).name;
}

BoxCollider& AddBox(GameObject& go, PropKind look, bool trigger) {
    auto& box = go.AddComponent<BoxCollider>();
    box.setSize(Props::Size(look));
    box.setCenter(Props::Center(look));
    box.isTrigger = trigger;
    return box;
}

// Walks the whole tree under the body with its own stack and matches the exact name "Wheel", so
// the look has to be built before this call.
void SpinWheels(GameObject& body) {
    std::vector<Transform*> stack{&body.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name == "Wheel") t->gameObject().AddComponent<WheelsRotating>();
        for (std::size_t i = 0; i < t->gameObject().childObjectCount(); ++i) {
            stack.push_back(&t->gameObject().childObject(i).transform());
        }
    }
}

// The trigger in front of a parked car and the mover it switches on.
void WakeOnApproach(GameObject& body) {
    auto& mover = body.AddComponent<AutoMoveAndRotate>();
    mover.moveUnitsPerSecond = Vector3(0.0f, 0.0f, -kCarSpeed);
    mover.setEnabled(false);
    GameObject* zone = GameObject::Create("CarTrigger", &body.transform());
    const float front = Props::Size(PropKind::Car).z * 0.5f;
    auto& box = zone->AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.setSize(Vector3(1.6f, 3.0f, 4.0f));
    // The zone lies along the body's -z, the way the mover's speed points. With a depth of 4 it
    // spans 16 to 20 units beyond half the car's length, and as a child of the body it travels
    // with the car.
    box.setCenter(Vector3(0.0f, 1.5f, -(front + kCarWakeDistance)));
    zone->AddComponent<MoveCar>().moveScript = &mover;
}

void BuildBody(TrackObstacle kind, GameObject& body) {
    const Entry& e = At(kind);
    body.tag = e.tag;
    switch (kind) {
        case TrackObstacle::Cart:
            Props::BuildOnRoot(e.look, body);
            body.AddComponent<ObstacleMoving_Cart>();
            break;
        case TrackObstacle::Rocket:
            Props::BuildOnRoot(e.look, body);
            body.AddComponent<RocketMoving>();
            break;
        case TrackObstacle::Attacker:
            Props::BuildOnRoot(e.look, body);
            // The lookup is on the body itself, so the look is built there rather than beneath it;
            // without a renderer the tint is skipped.
            if (auto* r = body.GetComponent<MeshRenderer>()) r->tint = kAttackerTint;
            body.AddComponent<ObstacleMoving>();
            break;
        default:
            Props::Build(e.look, body);
            break;
    }
    // Barrels and pots get a trigger box; the other kinds that reach AddBox get a solid one.
    const bool trigger = kind == TrackObstacle::Barrel || kind == TrackObstacle::Pot;
    if (kind == TrackObstacle::JumpPad) {
        // A trigger a little taller than the pad, so the runner's feet always enter it.
        auto& box = body.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.setSize(Vector3(1.8f, 1.0f, 1.8f));
        box.setCenter(Vector3(0.0f, 0.5f, 0.0f));
        body.AddComponent<DoubleJumpMover>();
    } else {
        AddBox(body, e.look, trigger);
    }
    if (kind == TrackObstacle::Car) WakeOnApproach(body);
    if (kind == TrackObstacle::Car || kind == TrackObstacle::Cart || kind == TrackObstacle::Attacker) {
        SpinWheels(body);
    }
}
}  // namespace

const char* ObstacleCatalogue::Name(TrackObstacle kind) {
    return At(kind).name;
}

bool ObstacleCatalogue::IsHard(TrackObstacle kind) {
    return At(kind).hard;
}

bool ObstacleCatalogue::IsMoving(TrackObstacle kind) {
    return At(kind).moving;
}

float ObstacleCatalogue::Depth(TrackObstacle kind) {
    // Entry 0 borrows the blocker's look, so without this case an empty lane would report the
    // blocker's length.
    return kind == TrackObstacle::None ? 0.0f : Props::Size(At(kind).look).z;
}

void ObstacleCatalogue::Build(TrackObstacle kind, GameObject& root) {
    // An empty lane's root stays bare, with no tag, weight or body.
    if (kind == TrackObstacle::None) return;
    root.tag = "Destroy";
    root.AddComponent<obstacleWeight>();
    GameObject* body = GameObject::Create("Body", &root.transform());
    body->transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    BuildBody(kind, *body);
}

void ObstacleCatalogue::Register() {
    for (int i = 0; i < kCount; ++i) {
        // None is registered too, which keeps positions equal to enum values. The builder copies
        // kind, so it can still run after this loop has ended.
        const auto kind = static_cast<TrackObstacle>(i);
        const Prefab& p =
            PrefabRegistry::Register(Path(kind), [kind](GameObject& root) { Build(kind, root); });
        PrefabRegistry::SetRecycled(p, true);
        templates[static_cast<std::size_t>(i)] = &p;
    }
}

const Prefab& ObstacleCatalogue::Template(TrackObstacle kind) {
    // There is no fallback here as in At: the kind must be in range and Register must have run,
    // since the slots start as null.
    return *templates[static_cast<std::size_t>(kind)];
}

void ObstacleCatalogue::Load(std::vector<const Prefab*>& out) {
    for (int i = 0; i < kCount; ++i) out.push_back(Resources::Load(Path(static_cast<TrackObstacle>(i))));
}

}  // namespace lanehop
