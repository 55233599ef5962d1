// Chapter 4, the bike road at dusk: a dark road with glowing lines, street lamps with pools of light,
// barriers with reflectors, dark palms and a low skyline of lit windows; the alternate set crosses a
// canal on a bridge.
#include <array>
#include <cmath>

#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"
#include "content/look/RoadSide.h"
#include "content/look/RoadStyles.h"
#include "content/look/Scenery.h"
#include "platform/render/Texture.h"

namespace lanehop {

namespace {
using Colors::FromHex;

constexpr float kTile = 50.0f;
// Height of the raised roadside above the road; props beside the road add it to their own y.
constexpr float kPathTop = 0.12f;
constexpr float kCanalHalf = 15.0f;  // the canal crosses the middle 30 units of a bridge tile
constexpr float kCanalDepth = 3.0f;

const std::array<Color, 4> kNeon{FromHex(0xFF4FD8), FromHex(0x3FF2FF), FromHex(0xFFD23F), FromHex(0x8A6BFF)};
const std::array<Color, 3> kSilhouettes{FromHex(0xFFFFFF), FromHex(0xD8D0F0), FromHex(0xC8D8F0)};
// Pulls the palms and round trees, built in daylight colours for several chapters, down to dusk
// while keeping blue strongest.
const Color kDarkTint{0.55f, 0.5f, 0.75f, 1.0f};

std::shared_ptr<Texture> NightWindows() {
    // Four by four cells of 16 texels: dark wall, windows lit warm, some cool, some dark.
    auto t = std::make_shared<Texture>(64, 64, FromHex(0x2A2445));
    // A generator of its own with a fixed seed: the pattern is the same each time, and painting it
    // takes no draws from a block's generator.
    LookRandom rng(7);
    for (int cell = 0; cell < 16; ++cell) {
        const int ox = (cell % 4) * 16, oy = (cell / 4) * 16;
        const float roll = rng.Range(0.0f, 1.0f);
        // Cumulative thresholds: below 0.45 is warm, 0.45 to 0.6 cool, the rest unlit. A roll of
        // 0.5 gives a cool window.
        const Color c =
            roll < 0.45f ? FromHex(0xFFD27A) : (roll < 0.6f ? FromHex(0x8AE8FF) : FromHex(0x3C3562));
        // The lit area is 8 by 9 texels inside the 16-texel cell, leaving wall on all four sides
        // so neighbouring windows don't merge.
        for (int y = 4; y < 13; ++y) {
            for (int x = 4; x < 12; ++x) t->SetPixel(ox + x, oy + y, c);
        }
    }
    t->MarkModified();
    return t;
}

LookPiece NightBuilding(int variant) {
    static const char* const kNames[2] = {"Bike/NightBlock", "Bike/NightTower"};
    const int v = variant % 2;
    auto material = LookLibrary::GetMaterial("Bike/NightWindows", [] {
        auto m = std::make_shared<Material>(Colors::white);
        // Unlit, so the windows keep their painted brightness whatever the scene's lighting.
        m->unlit = true;
        m->mainTexture = NightWindows();
        return m;
    });
    auto mesh = LookLibrary::GetMesh(kNames[v], [v] {
        // These sizes must equal NightSize for the same variant, because NightSkyline uses that to
        // fit, space and decorate the buildings.
        const Vector3 size = v == 0 ? Vector3(10, 10, 10) : Vector3(7, 22, 7);
        // One window cell is meant to cover 1.6 by 2.2 units, and the texture holds four cells
        // each way, hence 6.4 by 8.8.
        return MeshKit::Building(size, Vector2(1.6f, 2.2f) * 4.0f);
    });
    return LookPiece{mesh, material};
}

Vector3 NightSize(int variant) {
    return variant % 2 == 0 ? Vector3(10, 10, 10) : Vector3(7, 22, 7);
}

// The arm and head reach towards -x. Placed with the side's Yaw, that points at the road from
// either side, since the left side turns the post by 180 degrees.
LookPiece LampPost() {
    return LookKit::Lit(LookLibrary::GetMesh("Bike/LampPost", [] {
        MeshKit k;
        const Color metal = FromHex(0x34344A);
        k.Cylinder(0.14f, 0.4f, 5, Vector3(0, 0.2f, 0), metal);
        k.Cylinder(0.07f, 5.4f, 5, Vector3(0, 2.7f, 0), metal);
        k.Box(Vector3(0.75f, 0.08f, 0.08f), Vector3(-0.35f, 5.35f, 0), metal, Vector3(0, 0, -8));
        k.Box(Vector3(0.6f, 0.12f, 0.3f), Vector3(-0.75f, 5.3f, 0), FromHex(0x26263A));
        return k.Build();
    }));
}

// Kept apart from the post because a piece carries a single material and this part has to glow.
LookPiece LampLight() {
    return LookKit::Glow(LookLibrary::GetMesh(
        "Bike/LampLight", [] { return Mesh::Box(Vector3(0.5f, 0.05f, 0.24f), FromHex(0xFFE6A8)); }));
}

LookPiece LightPool() {
    return LookPiece{Scenery::Water().mesh, LookLibrary::Glow()};
}

// A concrete jersey barrier 2.5 long, along z.
LookPiece Barrier() {
    return LookKit::Lit(LookLibrary::GetMesh("Bike/Barrier", [] {
        MeshKit k;
        const Color concrete = FromHex(0x9A9CB0);
        k.Box(Vector3(0.6f, 0.25f, 2.4f), Vector3(0, 0.125f, 0), concrete);
        k.Box(Vector3(0.3f, 0.6f, 2.4f), Vector3(0, 0.55f, 0), FromHex(0xA8AABE));
        // Stands 0.03 proud of the upper body and is 0.01 longer at each end, so none of its faces
        // share a plane with the concrete.
        k.Box(Vector3(0.06f, 0.12f, 2.42f), Vector3(-0.15f, 0.7f, 0), FromHex(0xE8E0D0));
        return k.Build();
    }));
}

// Builds the right-hand side in positive x, with z centred on the tile, so the canal lies around z
// = 0. The ground is cut into ten strips of 5 units; kCanalHalf must stay a multiple of 5 for the
// canal's edges to fall on strip borders.
std::shared_ptr<Mesh> PathSide(bool canal) {
    MeshKit k;
    const float h = kTile * 0.5f;
    k.WallX(4.6f, -h, h, 0.0f, kPathTop, -1.0f, FromHex(0x3E3A52));
    for (int j = 0; j < 10; ++j) {
        const float z0 = -h + 5.0f * static_cast<float>(j), z1 = z0 + 5.0f;
        k.Floor(4.6f, 4.9f, z0, z1, kPathTop, FromHex(0x5A5478));
        k.Floor(4.9f, 9.0f, z0, z1, kPathTop, j % 2 ? FromHex(0x3A3450) : FromHex(0x36304A));
        // With strips starting at -25, the water covers j = 2 to 7, from z = -15 to 15. The 0.01
        // absorbs rounding at the two ends.
        const bool water = canal && z0 >= -kCanalHalf - 0.01f && z1 <= kCanalHalf + 0.01f;
        if (water) {
            k.Floor(6.2f, 90.0f, z0, z1, -kCanalDepth, j % 2 ? FromHex(0x24306A) : FromHex(0x1E2A5A));
            // Skips the land strips, which would otherwise cover the water at path height.
            continue;
        }
        k.Floor(9.0f, 30.0f, z0, z1, kPathTop, FromHex(0x2E2A42));
        k.Floor(30.0f, 90.0f, z0, z1, kPathTop, FromHex(0x2A2640));
    }
    if (canal) {
        // The bridge deck's side and the canal's banks.
        k.WallX(6.2f, -kCanalHalf, kCanalHalf, -kCanalDepth, kPathTop, 1.0f, FromHex(0x4A4660));
        for (float z : {-kCanalHalf, kCanalHalf}) {
            const std::array<Vector3, 4> bank{Vector3(6.2f, -kCanalDepth, z), Vector3(90.0f, -kCanalDepth, z),
                                              Vector3(90.0f, kPathTop, z), Vector3(6.2f, kPathTop, z)};
            // The normal points back to the canal's middle: the bank at z = 15 faces -z, the one
            // at -15 faces +z.
            k.Face(bank, Vector3(0, 0, -z), FromHex(0x3A3652));
        }
        // Lifted by 0.001 because the path strips already lie at kPathTop here, and two faces in
        // one plane would flicker.
        k.Floor(6.2f, 9.0f, -kCanalHalf, kCanalHalf, kPathTop + 0.001f, FromHex(0x3A3450));
    }
    return k.Build();
}

using Side = RoadSide;

void Lamps(const Side& side, float spacing) {
    // Only the first lamp's position is random; the rest follow at a fixed spacing, which must
    // exceed 4 for the range to hold. With 50/3 on a 50-unit stretch, a first offset of 2 gives
    // lamps at 2, 18.7 and 35.3, and one of 14.6 still gives three.
    for (float z = side.z0 + side.rng.Range(2.0f, spacing - 2.0f); z < side.z1 - 1.0f; z += spacing) {
        LookKit::Place(side.root, "LampPost", LampPost(), side.At(5.7f, kPathTop, z), side.Yaw());
        // The post's head is 0.75 towards the road from its foot, so 5.7 becomes 4.95. The light
        // pokes out just below the head; if the post moves or its arm changes, this has to follow.
        LookKit::Place(side.root, "LampLight", LampLight(), side.At(4.95f, kPathTop + 5.22f, z));
        // Three units wide around 6.4, the pool starts at 4.9 and stays off the road. Its 0.01
        // lift also clears the bridge deck's 0.001.
        LookKit::Place(side.root, "LightPool", LightPool(), side.At(6.4f, kPathTop + 0.01f, z), 0.0f,
                       Vector3(3.0f, 1.0f, 4.0f), FromHex(0x4A3A50));
    }
}

void Barriers(const Side& side) {
    LookKit::Walk(side.rng, side.z0 + 0.5f, side.z1 - 0.5f, 8.0f, 20.0f, [&](float z, float room) {
        // Cuts the run to whole barriers that fit: with room for 6 units at most two are placed.
        // Below 2.5 none are, and the returned length is 0.
        const int segments = std::min(side.rng.Range(2, 5), static_cast<int>(room / 2.5f));
        for (int i = 0; i < segments; ++i) {
            // Barriers are 2.4 long on a pitch of 2.5, which leaves a 0.1 gap between neighbours;
            // the first centre is 1.25 past z.
            const float zc = z + 1.25f + 2.5f * static_cast<float>(i);
            LookKit::Place(side.root, "Barrier", Barrier(), side.At(5.1f, kPathTop, zc));
            // Rests against the barrier's road-facing side, whose upper body begins at 5.1 - 0.15
            // = 4.95. At mirrors x, so this holds on the left too.
            LookKit::Place(side.root, "Reflector", LookKit::Glow(LookLibrary::Box()),
                           side.At(4.93f, kPathTop + 0.62f, zc), 0.0f, Vector3(0.04f, 0.1f, 0.5f),
                           FromHex(0xFF9A3C));
        }
        return 2.5f * static_cast<float>(segments);
    });
}

void Verge(const Side& side) {
    LookKit::Walk(side.rng, side.z0 + 1.0f, side.z1 - 1.0f, 3.5f, 8.0f, [&](float z, float) {
        // One roll picks the prop through rising thresholds: palm below 0.38, tree below 0.56,
        // sign below 0.82. Anything higher leaves the spot empty, yet still returns 1 so the row
        // keeps its irregular gaps.
        const float roll = side.rng.Range(0.0f, 1.0f);
        if (roll < 0.38f) {
            LookKit::Place(side.root, "Palm", Scenery::Palm(),
                           side.At(side.rng.Range(8.2f, 10.5f), kPathTop, z), side.AwayYaw(),
                           Vector3(side.rng.Range(1.0f, 1.5f)), kDarkTint);
        } else if (roll < 0.56f) {
            LookKit::Place(side.root, "Tree", Scenery::RoundTree(),
                           side.At(side.rng.Range(9.0f, 14.0f), kPathTop, z), side.AnyYaw(),
                           Vector3(side.rng.Range(0.9f, 1.3f)), kDarkTint);
        } else if (roll < 0.82f) {
            // A roadside sign on a post, its panel glowing.
            const float x = side.rng.Range(10.0f, 13.0f), h = side.rng.Range(3.0f, 5.0f);
            LookKit::Place(side.root, "SignPost", LookKit::Lit(LookLibrary::Box()),
                           side.At(x, kPathTop + h * 0.5f, z), 0.0f, Vector3(0.2f, h, 0.2f),
                           FromHex(0x3A3A50));
            // The panel is 1.6 tall and centred 0.8 above the post's top, so it stands on the
            // post: with h = 4 it spans 4 to 5.6 above the path.
            LookKit::Place(side.root, "Neon", LookKit::Glow(LookLibrary::Box()),
                           side.At(x, kPathTop + h + 0.8f, z), side.rng.Range(-30.0f, 30.0f),
                           Vector3(0.2f, 1.6f, 3.2f), side.rng.Pick(kNeon));
        }
        return 1.0f;
    });
}

// Fills a row with buildings whose road-facing walls lie between nearX and farX. Each building
// reports its depth along z, so the next one is placed beyond it.
void NightSkyline(const Side& side, float nearX, float farX, float minGap, float maxGap) {
    LookKit::Walk(side.rng, side.z0, side.z1, minGap, maxGap, [&](float z, float room) {
        const int v = side.rng.Chance(0.55f) ? 1 : 0;
        const Vector3 base = NightSize(v);
        Vector3 scale{side.rng.Range(0.8f, 1.3f), side.rng.Range(0.6f, 1.8f), side.rng.Range(0.8f, 1.3f)};
        // Squeezes the last building into what is left of the stretch, and gives up when that
        // would make it too thin. A tower is 7 deep: room for 4 gives a scale of 0.57 and is kept,
        // room for 3 gives 0.43 and places nothing.
        if (base.z * scale.z > room) scale.z = room / base.z;
        if (scale.z < 0.5f) return 0.0f;
        const Vector3 size = base * scale;
        // Half the width is added before At mirrors x, so nearX and farX measure to the near wall
        // on both sides.
        const Vector3 at = side.At(side.rng.Range(nearX, farX) + size.x * 0.5f, kPathTop, z + size.z * 0.5f);
        LookKit::Place(side.root, "Skyline", NightBuilding(v), at, 0.0f, scale, side.rng.Pick(kSilhouettes));
        if (side.rng.Chance(0.5f)) {
            LookKit::Place(side.root, "RoofLight", LookKit::Glow(LookLibrary::Box()),
                           Vector3(at.x, at.y + size.y + 0.8f, at.z), 0.0f, Vector3(0.35f),
                           FromHex(0xFF3A4A));
        }
        if (side.rng.Chance(0.35f)) {
            // Here at.x is already mirrored, so side.s turns the offset towards the road: a
            // 10-wide building centred at 25 gets its sign at 19.9, and at -25 it gets -19.9. The
            // lowest building is 10 * 0.6 = 6 tall, so the upper height limit of 4.2 stays above
            // the lower one of 3.
            LookKit::Place(side.root, "Neon", LookKit::Glow(LookLibrary::Box()),
                           Vector3(at.x - side.s * (size.x * 0.5f + 0.1f),
                                   at.y + side.rng.Range(3.0f, size.y * 0.7f), at.z),
                           0.0f, Vector3(0.15f, 1.0f, size.z * 0.6f), side.rng.Pick(kNeon));
        }
        return size.z;
    });
}

// Dresses the canal crossing on one side. mid must be the z where the ground tile has its middle,
// or the railing and tower won't line up with the water.
void Bridge(const Side& side, float mid) {
    // Posts stand in the middle of each 5-unit strip, from -12.5 to 12.5, six in all.
    for (float dz = -kCanalHalf + 2.5f; dz < kCanalHalf; dz += 5.0f) {
        LookKit::Place(side.root, "Railing", LookKit::Lit(LookLibrary::Box()),
                       side.At(6.0f, kPathTop + 0.55f, mid + dz), 0.0f, Vector3(0.12f, 1.1f, 0.12f),
                       FromHex(0x4A4A62));
    }
    LookKit::Place(side.root, "RailGlow", LookKit::Glow(LookLibrary::Box()),
                   side.At(6.0f, kPathTop + 1.12f, mid), 0.0f, Vector3(0.1f, 0.08f, kCanalHalf * 2.0f),
                   FromHex(0x3FF2FF));
    // A tower at the canal's middle with cables down to the deck on both sides.
    const Vector3 top = side.At(7.2f, 14.0f, mid);
    // Centred at 5.5 with a height of 17, the tower runs from the water at -3 up to 14, where the
    // cables meet.
    LookKit::Place(side.root, "Tower", LookKit::Lit(LookLibrary::Box()),
                   side.At(7.2f, 7.0f - kCanalDepth * 0.5f, mid), 0.0f,
                   Vector3(0.9f, 14.0f + kCanalDepth, 1.2f), FromHex(0x5A5670));
    LookKit::Place(side.root, "TowerLight", LookKit::Glow(LookLibrary::Box()), top + Vector3(0, 0.5f, 0),
                   0.0f, Vector3(0.5f), FromHex(0xFF3A4A));
    for (float end : {-1.0f, 1.0f}) {
        // The longest reach, 14, stays inside kCanalHalf, so the cables end above the railing.
        for (float reach : {6.0f, 10.0f, 14.0f}) {
            const Vector3 foot = side.At(6.3f, kPathTop + 1.0f, mid + end * reach);
            const Vector3 d = top - foot;
            // The box's long axis is z, and a positive turn about x lowers its +z end. Multiplying
            // by end therefore drops the cable away from the tower in both directions. For a reach
            // of 10 the rise is 14 - 1.12 = 12.88, a pitch of about 52 degrees.
            const float pitch = std::atan2(d.y, std::abs(d.z)) * Mathf::Rad2Deg * end;
            LookKit::PlaceTurned(side.root, "Cable", LookKit::Glow(LookLibrary::Box()), (top + foot) * 0.5f,
                                 Vector3(pitch, 0, 0), Vector3(0.05f, 0.05f, glm::length(d)),
                                 FromHex(0xB8A8E8));
        }
    }
}
}  // namespace

GroundTiles Scenery::BikeGround(bool alternate) {
    GroundTiles g;
    g.length = kTile;
    // RoadTile yields the surface and the lines together, but they need different materials. It is
    // run once for each and the other half is dropped; both calls must use the same style and
    // length for the lines to fit the road.
    g.road = LookKit::Lit(LookLibrary::GetMesh("Bike/Road", [] {
        std::shared_ptr<Mesh> lines;
        return LookKit::RoadTile(RoadStyles::Of(3), kTile, &lines);
    }));
    g.lines = LookKit::Glow(LookLibrary::GetMesh("Bike/RoadLines", [] {
        std::shared_ptr<Mesh> lines;
        LookKit::RoadTile(RoadStyles::Of(3), kTile, &lines);
        return lines;
    }));
    // The name and the captured flag have to change together, since the two sides are different
    // meshes and need separate names.
    g.right = LookKit::Lit(LookLibrary::GetMesh(alternate ? "Bike/BridgeSide" : "Bike/Roadside",
                                                [alternate] { return PathSide(alternate); }));
    return g;
}

// Dresses the left side first, then the right, from one generator. A draw added or removed
// anywhere shifts everything placed after it, including the other side. The turned flag goes
// unused because both sides are dressed by the same rules.
void Scenery::BikeBlock(GameObject& root, LookRandom& rng, float z0, float z1, bool alternate, bool) {
    const float mid = (z0 + z1) * 0.5f;
    for (float s : {-1.0f, 1.0f}) {
        const Side side{root, rng, s, z0, z1};
        Lamps(side, 50.0f / 3.0f);
        if (alternate) {
            Bridge(side, mid);
            NightSkyline(side, 40.0f, 60.0f, 2.0f, 10.0f);
            continue;
        }
        Barriers(side);
        Verge(side);
        // The near row starts beyond x = 14, the furthest the verge places anything; the second
        // row fills the gaps behind it.
        NightSkyline(side, 16.0f, 24.0f, 1.0f, 6.0f);
        NightSkyline(side, 30.0f, 50.0f, 3.0f, 12.0f);
    }
}

void Scenery::BikeHouse(GameObject& house) {
    auto body = LookLibrary::GetMesh("Bike/House", [] {
        MeshKit k;
        k.Box(Vector3(2.1f, 2.7f, 3.8f), Vector3(-1.05f, 1.35f, 0), FromHex(0x5A5478));
        k.Box(Vector3(2.3f, 0.2f, 4.0f), Vector3(-1.05f, 2.8f, 0), FromHex(0x3A3652));
        k.Box(Vector3(0.08f, 1.9f, 1.8f), Vector3(0.0f, 0.95f, 0.6f), FromHex(0x8A8CA0));
        for (int i = 0; i < 6; ++i) {
            // The slats reach x = 0.07 while the door's face is at 0.04, so they stand out as
            // ridges. They run from y = 0.2 to 1.7 on a door 1.9 high.
            k.Box(Vector3(0.1f, 0.05f, 1.8f), Vector3(0.02f, 0.2f + 0.3f * static_cast<float>(i), 0.6f),
                  FromHex(0x6A6C80));
        }
        k.Box(Vector3(0.08f, 0.7f, 0.7f), Vector3(0.0f, 1.6f, -1.1f), FromHex(0x2A2445));
        return k.Build();
    });
    auto sign = LookLibrary::GetMesh("Bike/HouseSign", [] {
        MeshKit k;
        k.Box(Vector3(0.1f, 0.5f, 2.4f), Vector3(0.05f, 2.35f, 0.3f), FromHex(0xFF4FD8));
        // The glowing pane is 0.5 across in front of the body's dark 0.7 square, which leaves a
        // 0.1 frame around it.
        k.Box(Vector3(0.1f, 0.5f, 0.5f), Vector3(0.05f, 1.6f, -1.1f), FromHex(0xFFD27A));
        k.Box(Vector3(0.06f, 0.06f, 3.8f), Vector3(0.03f, 2.72f, 0), FromHex(0x3FF2FF));
        return k.Build();
    });
    // Both meshes are modelled around the house's origin, so they must share one position for the
    // sign and pane to sit on the wall.
    LookKit::Place(house, "HouseLook", LookKit::Lit(body), Vector3(0.0f));
    LookKit::Place(house, "HouseSign", LookKit::Glow(sign), Vector3(0.0f));
}

}  // namespace lanehop
