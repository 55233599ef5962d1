/*
 * Builds the visible models of collectibles, obstacles and vehicles from simple coloured shapes,
 * and gives each kind its collider box and name. Build sorts a kind into one of four family
 * builders, and the pickup builder here passes each mesh through PlaceModel, which decides where
 * the renderer goes. By default a model hangs on a child of the root. BuildOnRoot raises a shared
 * flag for the length of one Build so that the model lands on the root itself. The box and name
 * tables are indexed by the kind's number, so both must keep the enum's order.
 */
#include "content/look/Props.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/look/LookKit.h"
#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"

namespace lanehop {

namespace {
using Colors::FromHex;

constexpr float kHover = 1.0f;  // pickups float at the runner's middle

// Size is the full extent, not half: the HighBar's 1.8 height around a centre of 2.1 gives its
// span of 1.2 to 3.0.
struct Box {
    Vector3 size;
    Vector3 center;
};

// Collider boxes by kind, in the order of PropKind.
const std::array<Box, Props::kKindCount>& Boxes() {
    // A new kind needs its row at the same position as in the enum and in Name's table; a row left
    // out would make the last box all zeros without a compile error. Kinds that stand on the road
    // have a centre at half their height, such as the Car with 2.5 and 1.25, which puts the
    // underside at 0.
    static const std::array<Box, Props::kKindCount> boxes{{
        {{0.6f, 0.6f, 0.15f}, {0, 0.8f, 0}},    // Coin
        {{0.8f, 0.8f, 0.4f}, {0, kHover, 0}},   // Magnet
        {{0.8f, 0.8f, 0.3f}, {0, kHover, 0}},   // Multiplier
        {{0.8f, 0.8f, 0.4f}, {0, kHover, 0}},   // JetPack
        {{0.8f, 0.8f, 0.5f}, {0, kHover, 0}},   // JumpShoes
        {{0.8f, 0.8f, 0.3f}, {0, kHover, 0}},   // ProjectileRefill
        {{0.5f, 0.1f, 0.5f}, {0, 0, 0}},        // Projectile
        {{0.9f, 1.0f, 0.9f}, {0, 0.5f, 0}},     // Barrel
        {{0.85f, 1.0f, 0.85f}, {0, 0.5f, 0}},   // Pot
        {{0.9f, 1.0f, 0.9f}, {0, 0.5f, 0}},     // BarrelDebris
        {{0.85f, 1.0f, 0.85f}, {0, 0.5f, 0}},   // PotDebris
        {{2.0f, 2.6f, 0.8f}, {0, 1.3f, 0}},     // Blocker
        {{2.0f, 0.9f, 0.4f}, {0, 0.45f, 0}},    // Hurdle
        {{2.0f, 1.8f, 0.3f}, {0, 2.1f, 0}},     // HighBar: from 1.2 up to 3.0
        {{2.0f, 2.9f, 10.0f}, {0, 1.45f, 0}},   // Train
        {{2.0f, 2.5f, 4.6f}, {0, 1.25f, 0}},    // Car
        {{1.8f, 1.5f, 2.6f}, {0, 0.75f, 0}},    // Cart
        {{0.8f, 0.8f, 2.6f}, {0, kHover, 0}},   // Rocket
        {{1.0f, 1.0f, 0.3f}, {0, 0, 0}},        // Wheel
        {{1.8f, 0.25f, 1.8f}, {0, 0.125f, 0}},  // JumpPad
    }};
    return boxes;
}

// Clamping keeps a number outside the enum from reading past the tables: -1 gives the first row
// and 99 the last.
std::size_t Index(PropKind kind) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(kind), 0, Props::kKindCount - 1));
}

// The builder is handed to the library beside the name instead of being called here; glow picks
// both the kind of piece and the child's name in PlaceModel.
void Model(GameObject& root, const char* meshName, const LookLibrary::MeshBuilder& build, bool glow = false) {
    const auto mesh = LookLibrary::GetMesh(meshName, build);
    Props::PlaceModel(root, glow ? LookKit::Glow(mesh) : LookKit::Lit(mesh), glow);
}

// A glowing ring behind every pickup, so it reads at a glance on any chapter's road.
void Halo(GameObject& root, const Color& color) {
    // The ring is modelled in white and coloured through the tint given to Place, so one mesh name
    // serves every pickup colour. Its outer radius, 0.43 + 0.03 = 0.46, lets it show past the
    // sides of a 0.8 wide pickup.
    const auto mesh = LookLibrary::GetMesh("Props/Halo", [] {
        MeshKit k;
        k.Torus(0.43f, 0.03f, 18, 4, Vector3(0), Colors::white, Vector3(90, 0, 0));
        return k.Build();
    });
    LookKit::Place(root, "Halo", LookKit::Glow(mesh), Vector3(0, kHover, 0.05f), 0.0f, Vec3::one, color);
}

std::shared_ptr<Mesh> CoinMesh() {
    MeshKit k;
    const Vector3 at{0, 0.8f, 0};
    // The turn of 90 about x makes the flat faces look along z. The depths grow from rim to disc
    // to bar (0.09, 0.12, 0.14), so each layer stands out on both faces and no two surfaces share
    // a plane.
    k.Cylinder(0.3f, 0.09f, 14, at, FromHex(0xF5B82E), Vector3(90, 0, 0));
    k.Cylinder(0.22f, 0.12f, 14, at, FromHex(0xFFD54A), Vector3(90, 0, 0));
    k.Box(Vector3(0.07f, 0.24f, 0.14f), at, FromHex(0xE8A21E));
    return k.Build();
}

std::shared_ptr<Mesh> MagnetMesh() {
    MeshKit k;
    const Color red = FromHex(0xE23B3B), tip = FromHex(0xDDE2EA);
    const Vector3 centre{0, kHover - 0.1f, 0};
    for (float x : {-0.24f, 0.24f}) {
        k.Box(Vector3(0.2f, 0.4f, 0.2f), centre + Vector3(x, 0.2f, 0), red);
        k.Box(Vector3(0.2f, 0.14f, 0.2f), centre + Vector3(x, 0.47f, 0), tip);
    }
    // The bend: short blocks round the lower half circle.
    for (int i = 0; i < 6; ++i) {
        // Takes the middle of each of six 30 degree steps in the lower half: i = 0 gives 195
        // degrees and i = 5 gives 345. The radius 0.24 equals the legs' x offset, so the bend
        // meets them.
        const float a = Mathf::PI * (1.0f + (static_cast<float>(i) + 0.5f) / 6.0f);
        // Adding 90 degrees lays the block's 0.14 side along the curve. A step is about 0.126 long
        // there, so neighbours overlap slightly and leave no gaps.
        k.Box(Vector3(0.14f, 0.2f, 0.2f), centre + Vector3(std::cos(a), std::sin(a), 0) * 0.24f, red,
              Vector3(0, 0, a * Mathf::Rad2Deg + 90.0f));
    }
    return k.Build();
}

std::shared_ptr<Mesh> MultiplierMesh() {
    MeshKit k;
    const Color white = FromHex(0xFFFFFF);
    // The plate's front is at z -0.07 and the strokes are 0.04 deep, so centred at -0.09 they
    // start on the plate and rise 0.04 from it.
    const float face = -0.09f;
    k.RoundedBox(Vector3(0.75f, 0.75f, 0.14f), 0.08f, Vector3(0, kHover, 0), FromHex(0x34C25A));
    // Two bars crossed at 45 degrees form the multiplication sign left of the digit.
    for (float roll : {45.0f, -45.0f}) {
        k.Box(Vector3(0.07f, 0.3f, 0.04f), Vector3(-0.15f, kHover - 0.04f, face), white, Vector3(0, 0, roll));
    }
    // A "2" drawn in five strokes.
    const Vector3 strokes[5][2] = {{{0.17f, 0.05f, 0.04f}, {0.14f, 0.17f, face}},
                                   {{0.05f, 0.13f, 0.04f}, {0.22f, 0.1f, face}},
                                   {{0.17f, 0.05f, 0.04f}, {0.14f, 0.03f, face}},
                                   {{0.05f, 0.13f, 0.04f}, {0.06f, -0.05f, face}},
                                   {{0.17f, 0.05f, 0.04f}, {0.14f, -0.12f, face}}};
    for (const auto& s : strokes) k.Box(s[0], s[1] + Vector3(0, kHover, 0), white);
    return k.Build();
}

std::shared_ptr<Mesh> JetPackMesh() {
    MeshKit k;
    for (float x : {-0.17f, 0.17f}) {
        k.Cylinder(0.15f, 0.55f, 8, Vector3(x, kHover, 0), FromHex(0xE05A3A));
        k.Cone(0.15f, 0.18f, 8, Vector3(x, kHover + 0.36f, 0), FromHex(0xECECEC));
        k.Frustum(0.08f, 0.12f, 0.1f, 8, Vector3(x, kHover - 0.33f, 0), FromHex(0x4A4E58));
        // Turned by 180 so that the flame's point faces down, away from the nozzle.
        k.Cone(0.09f, 0.22f, 6, Vector3(x, kHover - 0.48f, 0), FromHex(0xFFA030), Vector3(180, 0, 0));
    }
    k.Box(Vector3(0.22f, 0.42f, 0.22f), Vector3(0, kHover, 0.02f), FromHex(0x555A66));
    k.Box(Vector3(0.5f, 0.07f, 0.26f), Vector3(0, kHover + 0.12f, 0), FromHex(0x3A3E48));
    return k.Build();
}

// A winged sneaker seen from the side, a second one behind it.
std::shared_ptr<Mesh> JumpShoesMesh() {
    MeshKit k;
    const Color upper = FromHex(0x2FA8E8), sole = FromHex(0xF4F4F4);
    for (float dz : {0.12f, -0.12f}) {
        // The shoe at negative z is raised by 0.12 and shifted by 0.13 in x, since two shoes in
        // line would hide each other from the front.
        const float y = kHover - 0.2f + (dz > 0 ? 0.0f : 0.12f);
        const float dx = dz > 0 ? 0.05f : -0.08f;
        k.RoundedBox(Vector3(0.62f, 0.1f, 0.24f), 0.04f, Vector3(dx, y, dz), sole);
        k.RoundedBox(Vector3(0.38f, 0.26f, 0.22f), 0.07f, Vector3(dx + 0.1f, y + 0.17f, dz), upper);
        k.RoundedBox(Vector3(0.3f, 0.14f, 0.21f), 0.06f, Vector3(dx - 0.13f, y + 0.1f, dz), upper);
        k.Box(Vector3(0.06f, 0.2f, 0.23f), Vector3(dx + 0.2f, y + 0.24f, dz), FromHex(0xFFD23F));
        // Three wing feathers fan out, each shorter, further out and more tilted: lengths 0.30,
        // 0.24, 0.18 and rolls -35, -47, -59.
        for (int f = 0; f < 3; ++f) {
            k.Box(Vector3(0.08f, 0.3f - 0.06f * static_cast<float>(f), 0.03f),
                  Vector3(dx + 0.32f + 0.06f * static_cast<float>(f), y + 0.3f, dz), Colors::white,
                  Vector3(0, 0, -35.0f - 12.0f * static_cast<float>(f)));
        }
    }
    return k.Build();
}

// A four-pointed throwing star lying flat, centred on its origin.
std::shared_ptr<Mesh> StarMesh(float radius, bool upright) {
    MeshKit k;
    const Vector3 turn = upright ? Vector3(90, 0, 0) : Vector3(0);
    for (int i = 0; i < 4; ++i) {
        const float yaw = 90.0f * static_cast<float>(i);
        MeshKit blade;
        blade.Prism(Vector3(radius * 0.45f, radius, 0.05f), Vector3(0, radius * 0.5f, 0), FromHex(0xC8D0DC));
        auto mesh = blade.Build();
        // The right-hand placement lays one blade flat and yaws it to its quarter; the left-hand
        // one then stands the whole star up if asked. Keeping them apart lets all four blades and
        // the hub share the same final turn.
        const Matrix4x4 place =
            MeshKit::Placement(Vector3(0), turn) * MeshKit::Placement(Vector3(0), Vector3(90, yaw, 0));
        k.Add(mesh, place, Colors::white);
    }
    k.Cylinder(radius * 0.22f, 0.08f, 8, Vector3(0), FromHex(0xD0343A), turn);
    return k.Build();
}
}  // namespace

Vector3 Props::Size(PropKind kind) {
    return Boxes()[Index(kind)].size;
}

Vector3 Props::Center(PropKind kind) {
    return Boxes()[Index(kind)].center;
}

const char* Props::Name(PropKind kind) {
    static const char* const kNames[kKindCount] = {
        "Coin",   "Magnet", "Multiplier",   "JetPack",   "JumpShoes", "ProjectileRefill", "Projectile",
        "Barrel", "Pot",    "BarrelDebris", "PotDebris", "Blocker",   "Hurdle",           "HighBar",
        "Train",  "Car",    "Cart",         "Rocket",    "Wheel",     "JumpPad"};
    return kNames[Index(kind)];
}

// Adds to the root and removes nothing from it. A kind not listed here falls through to the
// obstacle builder, so a new pickup, debris or vehicle needs its own case.
void Props::Build(PropKind kind, GameObject& root) {
    switch (kind) {
        case PropKind::Coin:
        case PropKind::Magnet:
        case PropKind::Multiplier:
        case PropKind::JetPack:
        case PropKind::JumpShoes:
        case PropKind::ProjectileRefill:
        case PropKind::Projectile:
            BuildPickup(kind, root);
            break;
        case PropKind::BarrelDebris:
        case PropKind::PotDebris:
            BuildDebris(kind, root);
            break;
        case PropKind::Train:
        case PropKind::Car:
        case PropKind::Cart:
        case PropKind::Rocket:
        case PropKind::Wheel:
            BuildVehicle(kind, root);
            break;
        default:
            BuildObstacle(kind, root);
            break;
    }
}

// Only the first plain piece can take the root, and only while BuildOnRoot runs; once the root has
// a renderer, further pieces become children. Glowing pieces stay on children always, which keeps
// the root's renderer for the solid model.
void Props::PlaceModel(GameObject& root, const LookPiece& piece, bool glow) {
    if (modelOnRoot_ && !glow && !root.GetComponent<MeshRenderer>()) {
        root.AddComponent<MeshRenderer>(piece.mesh, piece.material);
        return;
    }
    LookKit::Place(root, glow ? "Glow" : "Model", piece, Vector3(0.0f));
}

// The model is made on root rather than made on a child and copied, which left every coin and moving
// obstacle carrying a switched-off copy of its model.
void Props::BuildOnRoot(PropKind kind, GameObject& root) {
    modelOnRoot_ = true;
    Build(kind, root);
    // Must be cleared before any later plain Build, which would otherwise put its model on the
    // root too.
    modelOnRoot_ = false;
    // A renderer here means PlaceModel did the work. The loop below serves builds that left the
    // root without one: it copies the first child named Model that has a renderer, then switches
    // that child off so the model isn't drawn twice.
    if (root.GetComponent<MeshRenderer>()) return;
    for (std::size_t i = 0; i < root.childObjectCount(); ++i) {
        GameObject& child = root.childObject(i);
        const MeshRenderer* model = child.name == "Model" ? child.GetComponent<MeshRenderer>() : nullptr;
        if (!model) continue;
        // Takes just the first material, so the child must have at least one. The tint isn't part
        // of the call and has to be copied separately.
        MeshRenderer& own = root.AddComponent<MeshRenderer>(model->mesh, model->materials.front());
        own.tint = model->tint;
        child.SetActive(false);
        return;
    }
}

// Coin and Projectile get no ring; the other pickups do, each in its own colour.
void Props::BuildPickup(PropKind kind, GameObject& root) {
    switch (kind) {
        case PropKind::Coin:
            Model(root, "Props/Coin", CoinMesh);
            break;
        case PropKind::Magnet:
            Model(root, "Props/Magnet", MagnetMesh);
            Halo(root, FromHex(0xFF6A6A));
            break;
        case PropKind::Multiplier:
            Model(root, "Props/Multiplier", MultiplierMesh);
            Halo(root, FromHex(0x7CFF8A));
            break;
        case PropKind::JetPack:
            Model(root, "Props/JetPack", JetPackMesh);
            Halo(root, FromHex(0xFFB040));
            break;
        case PropKind::JumpShoes:
            Model(root, "Props/JumpShoes", JumpShoesMesh);
            Halo(root, FromHex(0x6AD8FF));
            break;
        case PropKind::ProjectileRefill:
            Model(root, "Props/ProjectileRefill", [] {
                MeshKit k;
                // The star is built around its origin, so this placement lifts it to pickup height
                // and rolls it by 45 degrees, turning its points to the diagonals.
                k.Add(StarMesh(0.34f, true), MeshKit::Placement(Vector3(0, kHover, 0), Vector3(0, 0, 45)),
                      Colors::white);
                return k.Build();
            });
            Halo(root, FromHex(0xC8B8FF));
            break;
        default:
            // Left at the origin, matching its collider centre of 0; the radius 0.25 fills the 0.5
            // wide box.
            Model(root, "Props/Projectile", [] { return StarMesh(0.25f, false); });
            break;
    }
}

}  // namespace lanehop
