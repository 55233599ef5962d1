// Chapter 3, the forest road: a dirt road with gravel lines, grass verges, pines and round trees,
// wooden fences, logs, mushrooms, flowers and hills; the alternate set passes a lake.
#include <array>
#include <cmath>

#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"
#include "content/look/RoadSide.h"
#include "content/look/RoadStyles.h"
#include "content/look/Scenery.h"

namespace lanehop {

namespace {
using Colors::FromHex;

// Length in z of one ground tile. GrassSide fills it with ten strips of 5, from -25 to 25, so a
// new length needs a new strip count too.
constexpr float kTile = 50.0f;

const std::array<Color, 4> kPineTints{FromHex(0xFFFFFF), FromHex(0xD8F0D0), FromHex(0xE8FFC8),
                                      FromHex(0xC0D8C8)};
const std::array<Color, 3> kHillTints{FromHex(0x5FA84A), FromHex(0x4E9A45), FromHex(0x6AAF50)};
const std::array<Color, 3> kRockTints{FromHex(0x8C8C88), FromHex(0x9A9690), FromHex(0x7E807C)};

// The builder captures nothing, so variety comes only from the scale, yaw and tint given to Place.
// The cones stand 1.15 and 1.1 apart but are 2.2, 1.9 and 1.6 high, so each overlaps the one
// below. Turning each a further 25 degrees, about half a 360 / 7 facet, keeps their edges from
// lining up.
LookPiece Pine() {
    return LookKit::Lit(LookLibrary::GetMesh("Forest/Pine", [] {
        MeshKit k;
        k.Cylinder(0.22f, 1.6f, 5, Vector3(0, 0.8f, 0), FromHex(0x6B4A2E));
        k.Cone(1.6f, 2.2f, 7, Vector3(0, 2.3f, 0), FromHex(0x2F7D3A));
        k.Cone(1.25f, 1.9f, 7, Vector3(0, 3.45f, 0), FromHex(0x37883F), Vector3(0, 25, 0));
        k.Cone(0.85f, 1.6f, 7, Vector3(0, 4.55f, 0), FromHex(0x409646), Vector3(0, 50, 0));
        return k.Build();
    }));
}

// A fence segment 3 long, running along z.
LookPiece Fence() {
    return LookKit::Lit(LookLibrary::GetMesh("Forest/Fence", [] {
        MeshKit k;
        const Color wood = FromHex(0xA0724A);
        // The posts reach z 1.47, just inside the rails' half length of 1.5, so segments set 3
        // apart meet at the rails.
        for (float z : {-1.4f, 1.4f}) k.Box(Vector3(0.14f, 1.0f, 0.14f), Vector3(0, 0.5f, z), wood);
        k.Box(Vector3(0.08f, 0.12f, 3.0f), Vector3(0, 0.45f, 0), FromHex(0xB07E52));
        k.Box(Vector3(0.08f, 0.12f, 3.0f), Vector3(0, 0.8f, 0), FromHex(0xB07E52));
        return k.Build();
    }));
}

LookPiece Mushrooms() {
    return LookKit::Lit(LookLibrary::GetMesh("Forest/Mushrooms", [] {
        MeshKit k;
        const Vector3 spots[3] = {{0, 0, 0}, {0.35f, 0, 0.2f}, {-0.25f, 0, 0.3f}};
        const float sizes[3] = {1.0f, 0.7f, 0.55f};
        for (int i = 0; i < 3; ++i) {
            const float s = sizes[i];
            k.Cylinder(0.08f * s, 0.34f * s, 5, spots[i] + Vector3(0, 0.17f * s, 0), FromHex(0xF2EAD8));
            k.Ball(0.24f * s, 0, spots[i] + Vector3(0, 0.36f * s, 0), FromHex(0xE0403A), Vector3(1, 0.6f, 1));
            k.Box(Vector3(0.06f * s), spots[i] + Vector3(0.1f * s, 0.47f * s, 0.05f * s), Colors::white);
        }
        return k.Build();
    }));
}

std::shared_ptr<Mesh> GrassSide() {
    MeshKit k;
    const float h = kTile * 0.5f;
    const Color greens[3] = {FromHex(0x6DBB4F), FromHex(0x66B049), FromHex(0x74C255)};
    // Six edges make five bands. The first must equal the 5.4 where the roadside strip ends, or a
    // gap opens between them.
    const float xs[6] = {5.4f, 9.0f, 14.0f, 22.0f, 40.0f, 90.0f};
    for (int j = 0; j < 10; ++j) {
        const float z0 = -h + 5.0f * static_cast<float>(j), z1 = z0 + 5.0f;
        k.Floor(4.6f, 5.4f, z0, z1, 0.0f, j % 2 ? FromHex(0x7A9A45) : FromHex(0x74944A));
        // Modulo 3 the index moves by 1 per band and by 2 per strip, so patches sharing an edge
        // within the tile differ: i, j of 0, 0 gives 0, of 1, 0 gives 7 % 3 = 1, and of 0, 1 gives
        // 5 % 3 = 2.
        for (int i = 0; i < 5; ++i) k.Floor(xs[i], xs[i + 1], z0, z1, 0.0f, greens[(i * 7 + j * 5) % 3]);
    }
    return k.Build();
}

using Side = RoadSide;

void Tree(const Side& side, float x, float z, float size) {
    if (side.rng.Chance(0.82f)) {
        LookKit::Place(side.root, "Pine", Pine(), side.At(x, 0.0f, z), side.AnyYaw(),
                       Vector3(size, size * side.rng.Range(0.9f, 1.3f), size), side.rng.Pick(kPineTints));
    } else {
        LookKit::Place(side.root, "Tree", Scenery::RoundTree(), side.At(x, 0.0f, z), side.AnyYaw(),
                       Vector3(size * 0.9f), side.rng.Pick(kPineTints));
    }
}

void Fences(const Side& side) {
    LookKit::Walk(side.rng, side.z0 + 0.5f, side.z1 - 0.5f, 8.0f, 26.0f, [&](float z, float room) {
        // Only whole segments are laid: with 7 of room at most 2 fit and 6 is returned as the
        // length used, and with less than 3 nothing is placed and 0 is returned.
        const int segments = std::min(side.rng.Range(2, 5), static_cast<int>(room / 3.0f));
        for (int i = 0; i < segments; ++i) {
            // The fence mesh is centred on its own z, hence the 1.5: three segments from z = 10
            // are centred at 11.5, 14.5 and 17.5 and cover 10 to 19.
            LookKit::Place(side.root, "Fence", Fence(),
                           side.At(5.7f, 0.0f, z + 1.5f + 3.0f * static_cast<float>(i)));
        }
        return 3.0f * static_cast<float>(segments);
    });
}

void Undergrowth(const Side& side) {
    LookKit::Walk(side.rng, side.z0 + 1.0f, side.z1 - 1.0f, 2.0f, 6.0f, [&](float z, float) {
        // One roll picks the kind against rising limits, so a kind's share is the gap to the limit
        // before it: mushrooms get 0.54 - 0.45, or 9%. Moving one limit also changes the share of
        // the next kind. Each x range starts at 6.3 or more, beyond the fence at 5.7.
        const float roll = side.rng.Range(0.0f, 1.0f);
        if (roll < 0.34f) {
            Tree(side, side.rng.Range(7.5f, 12.0f), z, side.rng.Range(0.8f, 1.2f));
        } else if (roll < 0.45f) {
            LookKit::Place(side.root, "Bush", LookKit::Lit(LookLibrary::Rock()),
                           side.At(side.rng.Range(6.5f, 10.0f), 0.3f, z), side.AnyYaw(),
                           Vector3(side.rng.Range(1.0f, 1.6f), 0.9f, side.rng.Range(1.0f, 1.5f)),
                           FromHex(0x3F8A3A));
        } else if (roll < 0.54f) {
            LookKit::Place(side.root, "Mushrooms", Mushrooms(), side.At(side.rng.Range(6.3f, 8.5f), 0.0f, z),
                           side.AnyYaw(), Vector3(side.rng.Range(0.9f, 1.5f)));
        } else if (roll < 0.7f) {
            LookKit::Place(side.root, "Flowers", Scenery::Flowers(),
                           side.At(side.rng.Range(6.3f, 10.0f), 0.0f, z), side.AnyYaw());
        } else if (roll < 0.8f) {
            // The cylinder is tipped by 90 degrees to lie down, at a height of about half its 0.55
            // thickness. It is centred 1.3 ahead of z because the 2.6 returned below counts from
            // z.
            LookKit::PlaceTurned(side.root, "Log", LookKit::Lit(LookLibrary::Cylinder()),
                                 side.At(side.rng.Range(7.0f, 10.0f), 0.28f, z + 1.3f),
                                 Vector3(90, side.rng.Range(-30.0f, 30.0f), 0), Vector3(0.55f, 2.6f, 0.55f),
                                 FromHex(0x8A5A35));
            return 2.6f;
        } else if (roll < 0.86f) {
            LookKit::Place(side.root, "Stump", LookKit::Lit(LookLibrary::Cylinder()),
                           side.At(side.rng.Range(6.5f, 10.0f), 0.22f, z), side.AnyYaw(),
                           Vector3(0.7f, 0.45f, 0.7f), FromHex(0x7A5030));
        } else {
            const float r = side.rng.Range(0.5f, 1.2f);
            LookKit::Place(side.root, "Rock", LookKit::Lit(LookLibrary::Rock()),
                           side.At(side.rng.Range(6.5f, 11.0f), r * 0.15f, z), side.AnyYaw(),
                           Vector3(r * 1.3f, r * 0.8f, r), side.rng.Pick(kRockTints));
        }
        // Everything but a log counts as 1 long whatever its scale, so the spacing comes mostly
        // from the gap of 2 to 6.
        return 1.0f;
    });
}

void Woods(const Side& side, float nearX, float farX, float minGap, float maxGap) {
    LookKit::Walk(side.rng, side.z0 + 1.0f, side.z1 - 1.0f, minGap, maxGap, [&](float z, float) {
        Tree(side, side.rng.Range(nearX, farX), z, side.rng.Range(1.1f, 2.0f));
        return 1.0f;
    });
}

void Hills(const Side& side) {
    LookKit::Walk(side.rng, side.z0, side.z1, 0.0f, 20.0f, [&](float z, float room) {
        Vector3 size{side.rng.Range(30.0f, 55.0f), side.rng.Range(8.0f, 18.0f), side.rng.Range(25.0f, 45.0f)};
        float yaw = side.rng.Range(-20.0f, 20.0f);
        // A hill too deep for the room when turned is set straight, then cut to fit: with 30 left,
        // a depth of 40 becomes yaw 0 and size.z 30.
        if (LookKit::TurnedDepth(size, yaw) > room) yaw = 0.0f;
        size.z = std::min(size.z, room);
        // A stretch that leaves less than 12 of depth gets no hill, and 0 reports that nothing was
        // used.
        if (size.z < 12.0f) return 0.0f;
        // Measured again because yaw or size.z may have changed; the hill is centred half this
        // depth past z, and the same depth is returned.
        const float depth = LookKit::TurnedDepth(size, yaw);
        LookKit::Place(side.root, "Hill", LookKit::Lit(LookLibrary::Ball()),
                       side.At(side.rng.Range(36.0f, 52.0f), -size.y * 0.2f, z + depth * 0.5f), yaw, size,
                       side.rng.Pick(kHillTints));
        return depth;
    });
}

// The near edge lies between 21 - 14 = 7 and 24 - 12 = 12 from the road's middle, so the water
// stays beyond the fence.
void Lake(const Side& side) {
    const float cz = (side.z0 + side.z1) * 0.5f + side.rng.Range(-8.0f, 8.0f);
    const float cx = side.rng.Range(21.0f, 24.0f);
    const Vector3 lake{side.rng.Range(24.0f, 28.0f), 1.0f, side.rng.Range(44.0f, 60.0f)};
    // Shore, lake and lily pads lie at 0.01, 0.03 and 0.05. The small steps keep the flat shapes
    // from flickering into each other and put the water over the sand, which shows as a rim 1.5
    // wide in x and 2 in z.
    LookKit::Place(side.root, "Shore", Scenery::Water(), side.At(cx, 0.01f, cz), 0.0f,
                   Vector3(lake.x + 3.0f, 1.0f, lake.z + 4.0f), FromHex(0xCBB98A));
    LookKit::Place(side.root, "Lake", Scenery::Water(), side.At(cx, 0.03f, cz), 0.0f, lake,
                   FromHex(0x4C9FD0));
    for (int i = 0; i < 8; ++i) {
        // The lake's rim is at 0.5 of its size, so 0.25 to 0.4 keeps the pads between half and
        // four fifths of the way out. The reeds below use 0.47, just inside the rim.
        const float a = side.rng.Range(0.0f, 2.0f * Mathf::PI), d = side.rng.Range(0.25f, 0.4f);
        LookKit::Place(side.root, "LilyPad", Scenery::Water(),
                       side.At(cx + std::cos(a) * lake.x * d, 0.05f, cz + std::sin(a) * lake.z * d), 0.0f,
                       Vector3(1.0f, 1.0f, 1.0f), FromHex(0x4E9A3C));
    }
    for (int i = 0; i < 9; ++i) {
        const float a = side.rng.Range(0.0f, 2.0f * Mathf::PI);
        const Vector3 at{cx + std::cos(a) * lake.x * 0.47f, 0.45f, cz + std::sin(a) * lake.z * 0.47f};
        LookKit::Place(side.root, "Reeds", LookKit::Lit(LookLibrary::Cone()), side.At(at.x, at.y, at.z), 0.0f,
                       Vector3(0.3f, 1.2f, 0.3f), FromHex(0x5C8E3C));
    }
    // A jetty from the near shore into the water.
    const float jx = cx - lake.x * 0.5f;
    // The deck is 7 long and centred 3 past the near edge, so it runs from jx - 0.5 on land to jx
    // + 6.5 over the water.
    LookKit::Place(side.root, "Jetty", LookKit::Lit(LookLibrary::Box()), side.At(jx + 3.0f, 0.3f, cz), 0.0f,
                   Vector3(7.0f, 0.12f, 1.6f), FromHex(0xA0724A));
    for (float dx : {1.0f, 3.0f, 5.0f}) {
        for (float dz : {-0.7f, 0.7f}) {
            LookKit::Place(side.root, "JettyPost", LookKit::Lit(LookLibrary::Cylinder()),
                           side.At(jx + dx + 0.5f, 0.2f, cz + dz), 0.0f, Vector3(0.16f, 0.6f, 0.16f),
                           FromHex(0x6B4A2E));
        }
    }
    // The trees start 3 past the far edge: a centre of 22 and a width of 26 put them from 38 to
    // 49.
    Woods(side, cx + lake.x * 0.5f + 3.0f, cx + lake.x * 0.5f + 14.0f, 1.5f, 5.0f);
}
}  // namespace

GroundTiles Scenery::ForestGround(bool) {
    GroundTiles g;
    g.length = kTile;
    g.road = LookKit::Lit(LookLibrary::GetMesh(
        "Forest/Road", [] { return LookKit::RoadTile(RoadStyles::Of(2), kTile, nullptr); }));
    // GrassSide builds its verge at positive x, which is why it goes into the right-hand slot.
    g.right = LookKit::Lit(LookLibrary::GetMesh("Forest/Roadside", GrassSide));
    return g;
}

void Scenery::ForestBlock(GameObject& root, LookRandom& rng, float z0, float z1, bool alternate, bool) {
    for (float s : {-1.0f, 1.0f}) {
        const Side side{root, rng, s, z0, z1};
        Fences(side);
        Undergrowth(side);
        // In the alternate set the side with s = 1 always gets a lake and the other has a 40%
        // chance. The test short-circuits, so the first case draws nothing from the shared rng; an
        // added draw would shift what follows.
        if (alternate && (s > 0.0f || rng.Chance(0.4f))) {
            Lake(side);
            // Lake plants its own trees behind the water, and the woods and hills below would
            // otherwise stand in it.
            continue;
        }
        Woods(side, 12.0f, 20.0f, 3.0f, 8.0f);
        Woods(side, 20.0f, 34.0f, 7.0f, 16.0f);
        Hills(side);
    }
}

void Scenery::ForestHouse(GameObject& house) {
    auto mesh = LookLibrary::GetMesh("Forest/House", [] {
        MeshKit k;
        const Color log = FromHex(0x9A6A40), dark = FromHex(0x82582F);
        for (int i = 0; i < 7; ++i) {
            // Courses rise by 0.36 while a log is 0.38 thick, so neighbours overlap by 0.02 and
            // leave no slit. The front and back walls swap the two colours.
            const float y = 0.2f + 0.36f * static_cast<float>(i);
            k.Cylinder(0.19f, 3.8f, 6, Vector3(-0.2f, y, 0), i % 2 ? log : dark, Vector3(90, 0, 0));
            k.Cylinder(0.19f, 3.8f, 6, Vector3(-1.8f, y, 0), i % 2 ? dark : log, Vector3(90, 0, 0));
        }
        // This core spans x -1.75 to -0.25, so the log walls centred at -1.8 and -0.2 cover its
        // front and back.
        k.Box(Vector3(1.5f, 2.5f, 3.5f), Vector3(-1.0f, 1.25f, 0), FromHex(0x8A5E38));
        k.Prism(Vector3(2.7f, 1.4f, 4.2f), Vector3(-1.0f, 3.15f, 0), FromHex(0x4E7A3A));
        k.Box(Vector3(0.6f, 1.6f, 0.6f), Vector3(-1.6f, 3.2f, 1.2f), FromHex(0x8C8C88));
        // Door and window reach x 0.05, past the front logs, which end at -0.01; a smaller depth
        // would sink them into the wall.
        k.Box(Vector3(0.1f, 1.5f, 0.8f), Vector3(0.0f, 0.95f, 0.7f), FromHex(0x5A3A22));
        k.Box(Vector3(0.1f, 0.6f, 0.7f), Vector3(0.0f, 1.5f, -0.9f), FromHex(0xF2D27A));
        k.Box(Vector3(0.12f, 0.08f, 0.8f), Vector3(0.02f, 1.17f, -0.9f), dark);
        return k.Build();
    });
    LookKit::Place(house, "HouseLook", LookKit::Lit(mesh), Vector3(0.0f));
}

}  // namespace lanehop
