// The props the runner must jump, roll under, dodge or smash: barrels and pots and their debris,
// blockers, hurdles, high bars, vehicles, rockets, wheels and the launch pad.
#include <string>

#include "content/look/LookKit.h"
#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"
#include "content/look/Props.h"
#include "platform/engine/Transform.h"

namespace lanehop {

namespace {
using Colors::FromHex;

const Color kStripeRed = FromHex(0xE8423C);
const Color kStripeWhite = FromHex(0xF6F6F6);

// The first call matters when BuildOnRoot is at work: PlaceModel then puts that model on root and
// later ones on children. So callers with two meshes pass the lit body first and the glowing part
// second, or the lamps would take root's renderer.
void Model(GameObject& root, const char* meshName, const LookLibrary::MeshBuilder& build, bool glow = false) {
    const auto mesh = LookLibrary::GetMesh(meshName, build);
    Props::PlaceModel(root, glow ? LookKit::Glow(mesh) : LookKit::Lit(mesh), glow);
}

// A board of coloured blocks along x, centred at its middle, changing colour every run blocks.
void StripedBoard(MeshKit& k, const Vector3& size, const Vector3& centre, int blocks, const Color& a,
                  const Color& b, int phase, int run = 1) {
    // For the blocker's board, 2.0 wide with 12 blocks, w is about 0.167 and the block centres run
    // from -0.917 to 0.917, so the outer edges land exactly on the board's ends.
    const float w = size.x / static_cast<float>(blocks);
    for (int i = 0; i < blocks; ++i) {
        const float x = centre.x - size.x * 0.5f + w * (static_cast<float>(i) + 0.5f);
        // With phase 0 and run 1 the first block gets b, the second a. Keep run above zero, as it
        // divides, and phase at zero or more: integer division rounds towards zero, so a negative
        // phase would make one band too wide.
        k.Box(Vector3(w, size.y, size.z), Vector3(x, centre.y, centre.z), ((i + phase) / run) % 2 ? a : b);
    }
}

// Three stacked sections meet at y 0.35 and 0.65, both with radius 0.44, so the side has no step.
// The builder sets no collider: if the outline changes here, Props::Size and Props::Center have to
// follow.
std::shared_ptr<Mesh> BarrelMesh() {
    MeshKit k;
    const Color wood = FromHex(0xA86A3A), hoop = FromHex(0x4A4A52);
    k.Frustum(0.38f, 0.44f, 0.35f, 10, Vector3(0, 0.175f, 0), wood);
    k.Cylinder(0.44f, 0.3f, 10, Vector3(0, 0.5f, 0), FromHex(0xB4763F));
    k.Frustum(0.44f, 0.38f, 0.35f, 10, Vector3(0, 0.825f, 0), wood);
    // At y = 0.2 the tapering wood is about 0.414 in radius, so a hoop of 0.445 stands clear of
    // it.
    for (float y : {0.2f, 0.8f}) k.Cylinder(0.445f, 0.06f, 10, Vector3(0, y, 0), hoop);
    // The lid is centred on the top face at y = 1.0, so half its 0.02 thickness shows above the
    // wood instead of sharing its plane.
    k.Cylinder(0.34f, 0.02f, 10, Vector3(0, 1.0f, 0), FromHex(0xC48A52));
    return k.Build();
}

std::shared_ptr<Mesh> PotMesh() {
    MeshKit k;
    const Color clay = FromHex(0xC8693F);
    k.Frustum(0.2f, 0.3f, 0.15f, 10, Vector3(0, 0.075f, 0), FromHex(0xB35C36));
    // Squashed to 0.85 in height, the ball spans about 0.09 to 0.81. It overlaps the foot, which
    // ends at 0.15, and the neck, which starts at 0.75, so no gaps show.
    k.Ball(0.42f, 1, Vector3(0, 0.45f, 0), clay, Vector3(1.0f, 0.85f, 1.0f));
    // The band is 0.005 wider than the ball, just enough to keep its colour in front of the clay.
    k.Cylinder(0.425f, 0.08f, 10, Vector3(0, 0.5f, 0), FromHex(0xF2D27A));
    k.Cylinder(0.19f, 0.22f, 10, Vector3(0, 0.86f, 0), clay);
    k.Cylinder(0.26f, 0.06f, 10, Vector3(0, 0.97f, 0), FromHex(0xB35C36));
    return k.Build();
}

std::shared_ptr<Mesh> BlockerMesh() {
    MeshKit k;
    const Color post = FromHex(0x5A5F6A);
    for (float x : {-0.92f, 0.92f}) {
        // A post's outer face is at 0.92 + 0.08 = 1.0, level with the ends of the 2.0 wide boards.
        k.Box(Vector3(0.16f, 2.5f, 0.16f), Vector3(x, 1.25f, 0), post);
        k.Box(Vector3(0.3f, 0.12f, 0.8f), Vector3(x, 0.06f, 0), post);
    }
    // Stripes that step one block per row read as the diagonal warning stripes of a road closure.
    for (int row = 0; row < 6; ++row) {
        // Rows are 0.36 high and 0.36 apart, so they join into one panel from 0.24 to 2.40. A run
        // of 3 gives bands three blocks wide: row 0 starts with three white blocks, row 1 with
        // two, which shifts the pattern towards -x as it rises.
        StripedBoard(k, Vector3(2.0f, 0.36f, 0.12f), Vector3(0, 0.42f + 0.36f * static_cast<float>(row), 0),
                     12, kStripeRed, kStripeWhite, row + 6, 3);
    }
    for (float x : {-0.6f, 0.6f}) k.Cylinder(0.07f, 0.12f, 6, Vector3(x, 2.52f, 0), FromHex(0x3A3E48));
    return k.Build();
}

std::shared_ptr<Mesh> BlockerLamps() {
    MeshKit k;
    for (float x : {-0.6f, 0.6f}) k.Ball(0.12f, 0, Vector3(x, 2.66f, 0), FromHex(0xFFB020));
    return k.Build();
}

std::shared_ptr<Mesh> HurdleMesh() {
    MeshKit k;
    const Color leg = FromHex(0x5A5F6A);
    for (float x : {-0.94f, 0.94f}) {
        k.Box(Vector3(0.1f, 0.9f, 0.1f), Vector3(x, 0.45f, 0), leg);
        k.Box(Vector3(0.12f, 0.06f, 0.4f), Vector3(x, 0.03f, 0), leg);
    }
    // The board covers y 0.6 to 0.9, flush with the top of the legs.
    StripedBoard(k, Vector3(2.0f, 0.3f, 0.08f), Vector3(0, 0.75f, 0), 6, kStripeRed, kStripeWhite, 0);
    k.Box(Vector3(1.8f, 0.06f, 0.05f), Vector3(0, 0.3f, 0), leg);
    return k.Build();
}

std::shared_ptr<Mesh> HighBarMesh() {
    MeshKit k;
    const Color post = FromHex(0x5A5F6A), sign = FromHex(0x2F6FD0);
    // Posts at the lane's edges, so the lane itself is clear below the bar.
    for (float x : {-1.16f, 1.16f}) {
        // The inner faces stand at 1.16 - 0.08 = 1.08 on either side, leaving 2.16 clear between
        // the posts.
        k.Box(Vector3(0.16f, 3.05f, 0.16f), Vector3(x, 1.525f, 0), post);
        k.Box(Vector3(0.3f, 0.1f, 0.34f), Vector3(x, 0.05f, 0), post);
    }
    // This board's lower edge, 1.4 - 0.2 = 1.2, is the height left to roll under. Its ends at x =
    // 1.12 either way are sunk into the posts.
    StripedBoard(k, Vector3(2.24f, 0.4f, 0.16f), Vector3(0, 1.4f, 0), 8, FromHex(0xFFC83A), FromHex(0x2A2A30),
                 0);
    // The sign fills 1.6 to 2.9, from the top of the striped board to the bottom of the crossbar.
    k.Box(Vector3(2.2f, 1.3f, 0.1f), Vector3(0, 2.25f, 0), sign);
    k.Box(Vector3(2.24f, 0.1f, 0.16f), Vector3(0, 2.95f, 0), post);
    // A white arrow pointing down: roll under.
    const float face = -0.07f;
    // The sign's front is at z = -0.05 and the arrow's back at -0.055; that small gap keeps the
    // two surfaces from flickering through each other.
    k.Box(Vector3(0.12f, 0.5f, 0.03f), Vector3(0, 2.45f, face), kStripeWhite);
    // The two head pieces tilt in opposite directions so that their lower ends meet near y = 2.0,
    // below the shaft's end at 2.2.
    k.Box(Vector3(0.1f, 0.36f, 0.03f), Vector3(-0.1f, 2.12f, face), kStripeWhite, Vector3(0, 0, 45));
    k.Box(Vector3(0.1f, 0.36f, 0.03f), Vector3(0.1f, 2.12f, face), kStripeWhite, Vector3(0, 0, -45));
    return k.Build();
}

std::shared_ptr<Mesh> JumpPadMesh() {
    MeshKit k;
    k.RoundedBox(Vector3(1.8f, 0.12f, 1.8f), 0.05f, Vector3(0, 0.06f, 0), FromHex(0x3A3F4A));
    // The plate rests on the base at 0.12 and ends at 0.18, the height on which JumpPadArrows lays
    // its bars.
    k.Box(Vector3(1.55f, 0.06f, 1.55f), Vector3(0, 0.15f, 0), FromHex(0xFF7A2A));
    for (float x : {-0.72f, 0.72f}) {
        for (float z : {-0.72f, 0.72f}) k.Cylinder(0.08f, 0.16f, 6, Vector3(x, 0.12f, z), FromHex(0xC8CDD6));
    }
    return k.Build();
}

// Each pair of bars is turned 45 degrees in opposite directions, so the inner ends meet at x = 0
// to form a chevron. The bars' underside is 0.195 - 0.015 = 0.18, exactly the plate's top.
std::shared_ptr<Mesh> JumpPadArrows() {
    MeshKit k;
    for (float z : {-0.35f, 0.25f}) {
        k.Box(Vector3(0.16f, 0.03f, 0.6f), Vector3(-0.2f, 0.195f, z), FromHex(0xFFF06A), Vector3(0, 45, 0));
        k.Box(Vector3(0.16f, 0.03f, 0.6f), Vector3(0.2f, 0.195f, z), FromHex(0xFFF06A), Vector3(0, -45, 0));
    }
    return k.Build();
}

// A wheel whose axle is its local z, centred on its origin.
std::shared_ptr<Mesh> WheelMesh() {
    // The tyre's radius is 0.5, so its diameter is one unit and a uniform scale equals the wheel's
    // finished diameter. Wheels relies on this.
    MeshKit k;
    k.Cylinder(0.5f, 0.3f, 12, Vector3(0), FromHex(0x2A2A30), Vector3(90, 0, 0));
    k.Cylinder(0.28f, 0.32f, 8, Vector3(0), FromHex(0xB8BEC8), Vector3(90, 0, 0));
    // The hub and this bar are each 0.01 deeper per side than the part beneath them, so they show
    // on both faces. The bar also breaks the round outline, which lets the eye see the wheel turn.
    k.Box(Vector3(0.5f, 0.08f, 0.34f), Vector3(0), FromHex(0x8A909A));
    return k.Build();
}

// Adds four children named \"Wheel\", the name by which they can be found and spun. Callers pass y
// equal to radius so that the tyres touch the road at y = 0.
void Wheels(GameObject& root, float x, float y, float zFront, float zBack, float radius) {
    const auto mesh = LookLibrary::GetMesh("Props/Wheel", WheelMesh);
    for (float side : {-x, x}) {
        for (float z : {zFront, zBack}) {
            // The yaw of 90 degrees lays the mesh's z axle across the vehicle. A radius of 0.42
            // becomes a scale of 0.84, which also narrows the tyre from 0.3 to about 0.25.
            LookKit::Place(root, "Wheel", LookKit::Lit(mesh), Vector3(side, y, z), 90.0f,
                           Vector3(radius * 2.0f));
        }
    }
}

std::shared_ptr<Mesh> TrainMesh() {
    MeshKit k;
    const Color body = FromHex(0x2F8FD0), glass = FromHex(0x2A3A55), white = FromHex(0xF4F4F4);
    k.RoundedBox(Vector3(2.0f, 2.4f, 10.0f), 0.2f, Vector3(0, 1.55f, 0), body);
    k.Box(Vector3(1.8f, 0.22f, 9.6f), Vector3(0, 2.82f, 0), FromHex(0xC8CDD6));
    // The stripe is one box through the whole body, 0.01 proud of each side, which is cheaper than
    // two strips and keeps the sides alike. The windows below use the same trick.
    k.Box(Vector3(2.02f, 0.22f, 9.8f), Vector3(0, 1.1f, 0), white);
    for (int i = 0; i < 6; ++i) {
        // Windows 1.1 long at a spacing of 1.5 leave 0.4 of body between them; the first is
        // centred at z = -3.6 + 0.6 = -3.0.
        k.Box(Vector3(2.03f, 0.62f, 1.1f), Vector3(0, 2.0f, -3.6f + 1.5f * static_cast<float>(i) + 0.6f),
              glass);
    }
    k.Box(Vector3(1.6f, 0.8f, 0.06f), Vector3(0, 2.05f, -5.0f), glass);
    k.Box(Vector3(1.2f, 0.25f, 0.06f), Vector3(0, 1.1f, -5.01f), FromHex(0xF2C230));
    for (float x : {-0.65f, 0.65f})
        k.Box(Vector3(0.3f, 0.18f, 0.06f), Vector3(x, 0.7f, -5.02f), FromHex(0xFFF2B0));
    k.Box(Vector3(1.8f, 0.2f, 0.2f), Vector3(0, 0.4f, -5.0f), FromHex(0x3A3E48));
    // These blocks stand in for wheels: the train gets no \"Wheel\" children. They reach from the
    // road to 0.36, just into the body, which starts at 0.35.
    for (float z : {-3.4f, 3.4f}) k.Box(Vector3(1.7f, 0.36f, 2.2f), Vector3(0, 0.18f, z), FromHex(0x3A3E48));
    return k.Build();
}

std::shared_ptr<Mesh> CarMesh() {
    MeshKit k;
    const Color body = FromHex(0xF2C230), glass = FromHex(0x2A3A55), dark = FromHex(0x3A3E48);
    k.RoundedBox(Vector3(1.95f, 1.5f, 4.6f), 0.18f, Vector3(0, 1.15f, 0), body);
    // The cabin starts at y = 1.77, inside the lower body that ends at 1.9, so the rounded edges
    // leave no slit between the two.
    k.RoundedBox(Vector3(1.85f, 0.72f, 3.5f), 0.15f, Vector3(0, 2.13f, 0.4f), body);
    // The glass is wider than the cabin but shorter, so it shows on the sides and stays hidden at
    // front and back. The windscreen is therefore a separate box.
    k.Box(Vector3(1.88f, 0.5f, 3.0f), Vector3(0, 2.15f, 0.55f), glass);
    k.Box(Vector3(1.6f, 0.5f, 0.06f), Vector3(0, 2.12f, -1.36f), glass, Vector3(-15, 0, 0));
    k.Box(Vector3(1.97f, 0.14f, 4.62f), Vector3(0, 1.35f, 0), FromHex(0x2A2A30));
    for (float x : {-0.62f, 0.62f})
        k.Box(Vector3(0.34f, 0.2f, 0.06f), Vector3(x, 1.1f, -2.31f), FromHex(0xFFF2B0));
    k.Box(Vector3(1.9f, 0.22f, 0.16f), Vector3(0, 0.6f, -2.33f), dark);
    k.Box(Vector3(1.9f, 0.22f, 0.16f), Vector3(0, 0.6f, 2.33f), dark);
    k.Box(Vector3(0.6f, 0.16f, 0.3f), Vector3(0, 2.57f, 0.4f), FromHex(0xE84A4A));
    return k.Build();
}

std::shared_ptr<Mesh> CartMesh() {
    MeshKit k;
    const Color wood = FromHex(0x9A6438), plank = FromHex(0x82532E), iron = FromHex(0x4A4A52);
    k.Box(Vector3(1.7f, 0.12f, 2.4f), Vector3(0, 0.55f, 0), plank);
    for (float x : {-0.8f, 0.8f}) k.Box(Vector3(0.1f, 0.7f, 2.4f), Vector3(x, 0.95f, 0), wood);
    for (float z : {-1.15f, 1.15f}) k.Box(Vector3(1.7f, 0.7f, 0.1f), Vector3(0, 0.95f, z), wood);
    for (float y : {0.8f, 1.1f}) k.Box(Vector3(1.74f, 0.04f, 2.44f), Vector3(0, y, 0), plank);
    for (float x : {-0.8f, 0.8f}) {
        for (float z : {-1.15f, 1.15f}) k.Box(Vector3(0.14f, 0.78f, 0.14f), Vector3(x, 0.95f, z), iron);
    }
    // The scaled ball is 0.75 in half width, matching the inner faces of the side boards, and its
    // top at about 1.475 heaps over their rim at 1.3.
    k.Ball(0.5f, 1, Vector3(0, 1.2f, 0), FromHex(0xE8C45A), Vector3(1.5f, 0.55f, 2.1f));
    for (float x : {-0.4f, 0.4f}) k.Box(Vector3(0.08f, 0.08f, 0.5f), Vector3(x, 0.6f, -1.45f), wood);
    return k.Build();
}

std::shared_ptr<Mesh> RocketMesh() {
    MeshKit k;
    const Vector3 along{90, 0, 0};  // cylinders and cones turned to run along z
    // The sections join end to end along z: nose -1.3 to -0.7, body to 0.9, nozzle to 1.1.
    // Changing one length means moving its neighbours.
    k.Cylinder(0.28f, 1.6f, 10, Vector3(0, 1.0f, 0.1f), FromHex(0xF4F4F4), along);
    k.Cylinder(0.29f, 0.25f, 10, Vector3(0, 1.0f, -0.3f), FromHex(0xE23B3B), along);
    k.Cone(0.28f, 0.6f, 10, Vector3(0, 1.0f, -1.0f), FromHex(0xE23B3B), Vector3(-90, 0, 0));
    k.Frustum(0.2f, 0.26f, 0.2f, 8, Vector3(0, 1.0f, 1.0f), FromHex(0x4A4E58), along);
    // Each box crosses the axis, so two of them make four fins, each standing 0.55 - 0.28 = 0.27
    // out from the body.
    for (float roll : {45.0f, 135.0f}) {
        k.Box(Vector3(0.05f, 1.1f, 0.45f), Vector3(0, 1.0f, 0.75f), FromHex(0xE23B3B), Vector3(0, 0, roll));
    }
    return k.Build();
}

std::shared_ptr<Mesh> RocketFlame() {
    MeshKit k;
    // The outer flame starts at 1.4 - 0.3 = 1.1, the nozzle's end; the opposite turn to the nose
    // cone's makes it point backwards.
    k.Cone(0.2f, 0.6f, 8, Vector3(0, 1.0f, 1.4f), FromHex(0xFFB030), Vector3(90, 0, 0));
    k.Cone(0.11f, 0.4f, 6, Vector3(0, 1.0f, 1.35f), FromHex(0xFFF0A0), Vector3(90, 0, 0));
    return k.Build();
}
}  // namespace

// A kind without its own case gets the jump pad, so a new obstacle sent here needs a case or it
// will look like one.
void Props::BuildObstacle(PropKind kind, GameObject& root) {
    switch (kind) {
        case PropKind::Barrel:
            Model(root, "Props/Barrel", BarrelMesh);
            break;
        case PropKind::Pot:
            Model(root, "Props/Pot", PotMesh);
            break;
        case PropKind::Blocker:
            Model(root, "Props/Blocker", BlockerMesh);
            Model(root, "Props/BlockerLamps", BlockerLamps, true);
            break;
        case PropKind::Hurdle:
            Model(root, "Props/Hurdle", HurdleMesh);
            break;
        case PropKind::HighBar:
            Model(root, "Props/HighBar", HighBarMesh);
            break;
        default:
            Model(root, "Props/JumpPad", JumpPadMesh);
            Model(root, "Props/JumpPadArrows", JumpPadArrows, true);
            break;
    }
}

// Here the fallback is the bare wheel, centred on the origin and not raised onto the road like the
// other vehicles.
void Props::BuildVehicle(PropKind kind, GameObject& root) {
    switch (kind) {
        case PropKind::Train:
            Model(root, "Props/Train", TrainMesh);
            break;
        case PropKind::Car:
            Model(root, "Props/Car", CarMesh);
            // Tyres reach 0.86 + 0.126 = 0.986 sideways, just past the body's 0.975, so they are
            // not buried in it.
            Wheels(root, 0.86f, 0.42f, -1.5f, 1.5f, 0.42f);
            break;
        case PropKind::Cart:
            Model(root, "Props/Cart", CartMesh);
            Wheels(root, 0.92f, 0.4f, -0.75f, 0.75f, 0.4f);
            break;
        case PropKind::Rocket:
            Model(root, "Props/Rocket", RocketMesh);
            Model(root, "Props/RocketFlame", RocketFlame, true);
            break;
        default:
            Model(root, "Props/Wheel", WheelMesh);
            break;
    }
}

// Anything but BarrelDebris is built as pot shards. The chunks do not go through PlaceModel, so
// root never receives a renderer, even under BuildOnRoot.
void Props::BuildDebris(PropKind kind, GameObject& root) {
    const bool barrel = kind == PropKind::BarrelDebris;
    const LookPiece chunk = LookKit::Lit(barrel ? LookLibrary::Box() : LookLibrary::Rock());
    // These repeat the wood, hoop, clay and band colours of BarrelMesh and PotMesh; change them
    // together so the pieces still match what broke.
    const Color colors[2] = {barrel ? FromHex(0xA86A3A) : FromHex(0xC8693F),
                             barrel ? FromHex(0x4A4A52) : FromHex(0xF2D27A)};
    // Chunks where the whole thing stood, so they start from its shape and fly apart from there.
    const Vector3 spots[5] = {{0.25f, 0.3f, 0.1f},
                              {-0.25f, 0.35f, -0.1f},
                              {0.05f, 0.75f, 0.2f},
                              {-0.1f, 0.7f, -0.25f},
                              {0.2f, 0.6f, -0.2f}};
    for (int i = 0; i < 5; ++i) {
        const Vector3 size = barrel ? Vector3(0.2f, 0.45f, 0.06f) : Vector3(0.34f, 0.12f, 0.28f);
        // The chunk object carries position and rotation while its \"Model\" child carries the
        // size, so code that throws a chunk about need not deal with a stretched scale.
        GameObject* piece = GameObject::Create("Chunk" + std::to_string(i), &root.transform());
        piece->transform().SetLocalPosition(spots[i]);
        // Multiplying by the index gives each chunk its own pose: chunk 0 is unturned, chunk 2
        // gets (40, 144, 70). Steps of 72 degrees spread five yaws evenly round the circle.
        piece->transform().SetLocalEulerAngles(Vector3(20.0f, 72.0f, 35.0f) * static_cast<float>(i));
        // Four chunks take the main colour and the last takes the hoop or band colour.
        LookKit::Place(*piece, "Model", chunk, Vector3(0.0f), 0.0f, size, colors[i == 4 ? 1 : 0]);
    }
}

}  // namespace lanehop
