// Props: the track's coins, pickups, obstacles, vehicles and debris as low-poly models. Build puts
// the visuals under a root whose origin is on the road (y = 0) at the prop's centre; Size and Center
// give the box a collider should use. Vehicles and moving props face -z, towards the runner; their
// wheels are child objects named "Wheel" whose local z is the axle, ready to be spun.
#pragma once

#include "content/look/LookKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace lanehop {

enum class PropKind {
    Coin,
    Magnet,
    Multiplier,
    JetPack,
    JumpShoes,
    ProjectileRefill,
    Projectile,
    Barrel,
    Pot,
    BarrelDebris,
    PotDebris,
    Blocker,
    Hurdle,
    HighBar,
    Train,
    Car,
    Cart,
    Rocket,
    Wheel,
    JumpPad
};

class Props {
public:
    static constexpr int kKindCount = 20;

    // Visuals only: renderers on child objects (debris: one child per chunk, so they can fly apart).
    static void Build(PropKind kind, GameObject& root);
    // As Build, but the main model is drawn by a renderer on root itself, so components on root get
    // told when the prop enters and leaves the view (moving props, coins, the thrown projectile).
    static void BuildOnRoot(PropKind kind, GameObject& root);
    // The main model of a prop being built: on root itself while BuildOnRoot builds and root has no
    // renderer yet, else on a child named "Model" ("Glow" for a glowing one).
    static void PlaceModel(GameObject& root, const LookPiece& piece, bool glow);
    // The collider box: width (x), height (y), length (z).
    static Vector3 Size(PropKind kind);
    // The collider box's centre relative to the origin. Most props stand on the road (centre at half
    // their height); coins and pickups hover, the high bar leaves room to roll under it, and the two
    // that fly or spin (Projectile, Wheel) are centred on their origin.
    static Vector3 Center(PropKind kind);
    static const char* Name(PropKind kind);

private:
    static inline bool modelOnRoot_ = false;
    static void BuildPickup(PropKind kind, GameObject& root);
    static void BuildObstacle(PropKind kind, GameObject& root);
    static void BuildVehicle(PropKind kind, GameObject& root);
    static void BuildDebris(PropKind kind, GameObject& root);
};

}  // namespace lanehop
