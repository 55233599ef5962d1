// Chapter 2, the desert road: a sandy road with faded markings, dunes, saguaros, rocks and mesas in
// the haze, skulls, tumbleweeds, signposts and telegraph poles; the alternate set is an oasis.
#include <algorithm>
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

// SandSide fills this with ten bands of 5, so the two must change together.
constexpr float kTile = 50.0f;

const std::array<Color, 4> kRocks{FromHex(0xB0704A), FromHex(0xC08458), FromHex(0x9A5E3E), FromHex(0xC9A27A)};
// Tints over the cactus mesh's own greens; the white entry leaves them as they are.
const std::array<Color, 3> kCactusTints{FromHex(0xFFFFFF), FromHex(0xD8F0C8), FromHex(0xC8E0A8)};

// The remainder folds the number onto the plain and the two-armed cactus, so a 2 gives the plain
// one again. The number must not be negative, because the remainder would be too and would index
// outside the names.
LookPiece Saguaro(int variant) {
    static const char* const kNames[2] = {"Desert/Saguaro", "Desert/SaguaroTwin"};
    const int v = variant % 2;
    return LookKit::Lit(LookLibrary::GetMesh(kNames[v], [v] {
        MeshKit k;
        const Color trunk = FromHex(0x4E9A4A), arm = FromHex(0x5AA653);
        k.Cylinder(0.36f, 4.4f, 8, Vector3(0, 2.2f, 0), trunk);
        k.Ball(0.36f, 1, Vector3(0, 4.4f, 0), trunk, Vector3(1, 0.8f, 1));
        // Builds one arm: a level piece from 0.2 to 1.0 out, starting inside the trunk so that no
        // gap shows, then an upright and a round cap. For y 2.0 and up 1.5 the upright runs from
        // 1.9 to 3.4 and the cap sits at 3.4. The side is 1 or -1.
        auto armAt = [&](float side, float y, float up) {
            k.Cylinder(0.24f, 0.8f, 6, Vector3(side * 0.6f, y, 0), arm, Vector3(0, 0, 90));
            k.Cylinder(0.24f, up, 6, Vector3(side * 0.95f, y + up * 0.5f - 0.1f, 0), arm);
            k.Ball(0.24f, 0, Vector3(side * 0.95f, y + up - 0.1f, 0), arm);
        };
        armAt(1.0f, 2.0f, 1.5f);
        if (v == 1) armAt(-1.0f, 2.7f, 1.1f);
        return k.Build();
    }));
}

// Layers of red rock, narrowing towards a flat top; unit height, base on y = 0.
LookPiece Mesa() {
    return LookKit::Lit(LookLibrary::GetMesh("Desert/Mesa", [] {
        MeshKit k;
        // Each layer starts where the one below ends, at 0.45 and 0.8, and with the same radius,
        // so the outline has no steps. Total height and base width are both 1, so the scale given
        // in Mesas is the size in the world.
        k.Frustum(0.5f, 0.46f, 0.45f, 7, Vector3(0, 0.225f, 0), FromHex(0xC8693F));
        k.Frustum(0.46f, 0.42f, 0.35f, 7, Vector3(0, 0.625f, 0), FromHex(0xDE9464));
        k.Frustum(0.42f, 0.38f, 0.2f, 7, Vector3(0, 0.9f, 0), FromHex(0xB95A36));
        return k.Build();
    }));
}

LookPiece Skull() {
    return LookKit::Lit(LookLibrary::GetMesh("Desert/Skull", [] {
        MeshKit k;
        const Color bone = FromHex(0xF2ECDD);
        k.Ball(0.22f, 0, Vector3(0, 0.2f, 0), bone, Vector3(1.0f, 0.8f, 1.1f));
        k.Box(Vector3(0.2f, 0.16f, 0.3f), Vector3(0, 0.14f, -0.28f), bone, Vector3(15, 0, 0));
        k.Box(Vector3(0.05f, 0.06f, 0.06f), Vector3(0.08f, 0.24f, -0.16f), FromHex(0x3A2A20));
        k.Box(Vector3(0.05f, 0.06f, 0.06f), Vector3(-0.08f, 0.24f, -0.16f), FromHex(0x3A2A20));
        for (float s : {-1.0f, 1.0f}) {
            // Turned by 70 degrees outwards, the horns point to the sides and rise slightly. Their
            // thick ends lie about 0.15 from the middle, inside the head, which hides the joint.
            k.Cone(0.06f, 0.5f, 5, Vector3(s * 0.38f, 0.3f, 0.02f), bone, Vector3(0, 0, -s * 70.0f));
        }
        return k.Build();
    }));
}

LookPiece Tumbleweed() {
    return LookKit::Lit(LookLibrary::GetMesh("Desert/Tumbleweed", [] {
        MeshKit k;
        const Color twig = FromHex(0xA88A5A);
        // Three upright rings turned by 60 degrees each. A ring looks the same after half a turn,
        // so these steps spread them evenly. With radius 0.42 and centre 0.45 they just touch the
        // ground.
        k.Torus(0.42f, 0.035f, 8, 3, Vector3(0, 0.45f, 0), twig, Vector3(90, 0, 0));
        k.Torus(0.42f, 0.035f, 8, 3, Vector3(0, 0.45f, 0), twig, Vector3(90, 60, 0));
        k.Torus(0.42f, 0.035f, 8, 3, Vector3(0, 0.45f, 0), twig, Vector3(90, 120, 0));
        k.Torus(0.38f, 0.035f, 8, 3, Vector3(0, 0.45f, 0), FromHex(0x96784A));
        k.Ball(0.26f, 0, Vector3(0, 0.45f, 0), FromHex(0x8C7048));
        return k.Build();
    }));
}

LookPiece Signpost() {
    return LookKit::Lit(LookLibrary::GetMesh("Desert/Signpost", [] {
        MeshKit k;
        const Color wood = FromHex(0x8A6240), board = FromHex(0xD2A86C);
        k.Box(Vector3(0.14f, 2.3f, 0.14f), Vector3(0, 1.15f, 0), wood);
        k.Box(Vector3(0.06f, 0.34f, 1.3f), Vector3(-0.08f, 1.9f, 0.35f), board);
        // The arrow tip, 0.3 long once turned, is centred at 1.15 and so begins at z 1.0, where
        // the board ends. The boards sit on the -x face, towards the road from the +x side.
        k.Prism(Vector3(0.34f, 0.3f, 0.06f), Vector3(-0.08f, 1.9f, 1.15f), board, Vector3(90, 90, 0));
        k.Box(Vector3(0.06f, 0.3f, 1.1f), Vector3(-0.08f, 1.45f, -0.3f), FromHex(0xC49A5E), Vector3(0, 0, 0));
        k.Box(Vector3(0.2f, 0.2f, 0.2f), Vector3(0, 2.35f, 0), wood);
        return k.Build();
    }));
}

// Telegraph pole with a cross bar across the road and three insulators on it.
LookPiece TelegraphPole() {
    return LookKit::Lit(LookLibrary::GetMesh("Desert/TelegraphPole", [] {
        MeshKit k;
        const Color wood = FromHex(0x7A5A3A);
        k.Cylinder(0.12f, 7.0f, 6, Vector3(0, 3.5f, 0), wood);
        k.Box(Vector3(2.0f, 0.14f, 0.14f), Vector3(0, 6.5f, 0), wood);
        // Poles hangs its wires at these same three offsets, so both lists must agree. The
        // insulators reach from the top of the bar at 6.57 to 6.77, and the wires meet them at
        // 6.7.
        for (float x : {-0.85f, 0.0f, 0.85f}) {
            k.Cylinder(0.06f, 0.2f, 5, Vector3(x, 6.67f, 0), FromHex(0xD6E4E8));
        }
        return k.Build();
    }));
}

std::shared_ptr<Mesh> SandSide() {
    MeshKit k;
    const float h = kTile * 0.5f;
    // The inner and outer sand swap their two shades at x 14, so the bands are staggered. Ten
    // bands, an even count, let the pattern continue into the next tile. There is no kerb: all of
    // it lies at height zero.
    for (int j = 0; j < 10; ++j) {
        const float z0 = -h + 5.0f * static_cast<float>(j), z1 = z0 + 5.0f;
        const bool ripple = j % 2 == 0;
        k.Floor(4.6f, 5.4f, z0, z1, 0.0f, ripple ? FromHex(0xD2B27E) : FromHex(0xCDAC77));
        k.Floor(5.4f, 14.0f, z0, z1, 0.0f, ripple ? FromHex(0xE6C893) : FromHex(0xE0C18B));
        k.Floor(14.0f, 36.0f, z0, z1, 0.0f, ripple ? FromHex(0xE0C18B) : FromHex(0xE6C893));
        k.Floor(36.0f, 90.0f, z0, z1, 0.0f, FromHex(0xE9CC98));
    }
    return k.Build();
}

using Side = RoadSide;

// The spread grows with size, so big clusters don't bunch up. At the largest size used by Dunes,
// 3.0, centres stay within 1.8 of z, inside the 4.0 claimed there. Raising a rock by just a
// quarter of its height leaves it partly buried.
void RockCluster(const Side& side, float x, float z, float size) {
    const int count = side.rng.Range(1, 4);
    for (int i = 0; i < count; ++i) {
        const float r = size * side.rng.Range(0.5f, 1.0f);
        const Vector3 scale{r * side.rng.Range(1.0f, 1.6f), r * side.rng.Range(0.6f, 1.0f), r};
        LookKit::Place(side.root, "Rock", LookKit::Lit(LookLibrary::Rock()),
                       side.At(x + side.rng.Range(-0.8f, 0.8f) * size, scale.y * 0.25f,
                               z + side.rng.Range(-0.6f, 0.6f) * size),
                       side.AnyYaw(), scale, side.rng.Pick(kRocks));
    }
}

void Cactus(const Side& side, float x, float z, float size) {
    LookKit::Place(side.root, "Saguaro", Saguaro(side.rng.Range(0, 2)), side.At(x, 0.0f, z), side.AnyYaw(),
                   Vector3(size), side.rng.Pick(kCactusTints));
}

// The shares are 32% saguaro, 14% barrel cactus, 20% rocks, 6% skulls, 8% tumbleweeds, 5%
// signposts and 15% shrubs. The last branch takes what is left, so each step places something and
// claims 1.0. The signpost is turned by the side's own yaw, since its boards have to face the
// road.
void NearScatter(const Side& side) {
    LookKit::Walk(side.rng, side.z0 + 1.0f, side.z1 - 1.0f, 2.5f, 9.0f, [&](float z, float) {
        const float roll = side.rng.Range(0.0f, 1.0f);
        if (roll < 0.32f) {
            Cactus(side, side.rng.Range(7.0f, 14.0f), z, side.rng.Range(0.8f, 1.3f));
        } else if (roll < 0.46f) {
            LookKit::Place(side.root, "BarrelCactus", LookKit::Lit(LookLibrary::Ball()),
                           side.At(side.rng.Range(6.0f, 11.0f), 0.25f, z), 0.0f, Vector3(0.8f, 0.75f, 0.8f),
                           FromHex(0x5F9E4A));
        } else if (roll < 0.66f) {
            RockCluster(side, side.rng.Range(6.5f, 13.0f), z, side.rng.Range(0.6f, 1.4f));
        } else if (roll < 0.72f) {
            LookKit::Place(side.root, "Skull", Skull(), side.At(side.rng.Range(5.6f, 7.5f), 0.0f, z),
                           side.AnyYaw());
        } else if (roll < 0.8f) {
            LookKit::Place(side.root, "Tumbleweed", Tumbleweed(),
                           side.At(side.rng.Range(5.4f, 9.0f), 0.0f, z), side.AnyYaw(),
                           Vector3(side.rng.Range(0.8f, 1.2f)));
        } else if (roll < 0.85f) {
            LookKit::Place(side.root, "Signpost", Signpost(), side.At(5.6f, 0.0f, z), side.Yaw());
        } else {
            LookKit::Place(side.root, "Shrub", LookKit::Lit(LookLibrary::Rock()),
                           side.At(side.rng.Range(6.0f, 12.0f), 0.15f, z), side.AnyYaw(),
                           Vector3(0.9f, 0.5f, 0.9f), FromHex(0x8E9A58));
        }
        return 1.0f;
    });
}

void Dunes(const Side& side) {
    LookKit::Walk(side.rng, side.z0, side.z1, 4.0f, 16.0f, [&](float z, float room) {
        const float roll = side.rng.Range(0.0f, 1.0f);
        if (roll < 0.55f) {
            Vector3 size{side.rng.Range(10.0f, 20.0f), side.rng.Range(2.0f, 4.5f),
                         side.rng.Range(8.0f, 16.0f)};
            float yaw = side.rng.Range(-15.0f, 15.0f);
            // Fits the dune in three steps: drop the turn if it makes the dune too deep, cut the
            // depth to the room, and give up below 5. With a depth of 12, a turn of 10 degrees and
            // room 9, it ends up straight and 9 deep, centred at z + 4.5.
            if (LookKit::TurnedDepth(size, yaw) > room) yaw = 0.0f;
            size.z = std::min(size.z, room);
            if (size.z < 5.0f) return 0.0f;
            // Measured again because the turn and the depth may both have changed; this is the
            // length the walk moves on by.
            const float depth = LookKit::TurnedDepth(size, yaw);
            LookKit::Place(side.root, "Dune", LookKit::Lit(LookLibrary::Ball()),
                           side.At(side.rng.Range(18.0f, 34.0f), -size.y * 0.15f, z + depth * 0.5f), yaw,
                           size, FromHex(0xEACB92));
            return depth;
        }
        // A quarter of the steps give a large cactus and the remaining fifth a rock cluster, set
        // 2.0 in so that it sits in the middle of the 4.0 it claims.
        if (roll < 0.8f) {
            Cactus(side, side.rng.Range(15.0f, 30.0f), z, side.rng.Range(1.2f, 1.8f));
            return 2.0f;
        }
        RockCluster(side, side.rng.Range(16.0f, 32.0f), z + 2.0f, side.rng.Range(1.5f, 3.0f));
        return 4.0f;
    });
}

void Mesas(const Side& side) {
    LookKit::Walk(side.rng, side.z0, side.z1, 8.0f, 30.0f, [&](float z, float room) {
        Vector3 scale{side.rng.Range(18.0f, 36.0f), side.rng.Range(10.0f, 26.0f),
                      side.rng.Range(16.0f, 32.0f)};
        // Any turn is allowed here, unlike the dunes, but the fitting is the same. A mesa 28 deep
        // with room 20 is set straight and cut to 20; with less than 10 left, none is placed.
        float yaw = side.rng.Range(0.0f, 360.0f);
        if (LookKit::TurnedDepth(scale, yaw) > room) yaw = 0.0f;
        scale.z = std::min(scale.z, room);
        if (scale.z < 10.0f) return 0.0f;
        const float depth = LookKit::TurnedDepth(scale, yaw);
        LookKit::Place(side.root, "Mesa", Mesa(),
                       side.At(side.rng.Range(34.0f, 52.0f), 0.0f, z + depth * 0.5f), yaw, scale,
                       LookKit::Mix(Colors::white, FromHex(0xF0C8B0), side.rng.Range(0.0f, 1.0f)));
        return depth;
    });
}

// Poles evenly spaced so each end of the stretch falls mid-span, where the wires hang lowest: the
// lines of neighbouring blocks meet at the seam.
void Poles(const Side& side) {
    constexpr float kX = 7.8f, kTop = 6.7f, kSag = 0.7f;
    // As many spans as bring the spacing nearest to 25, and at least one, which also keeps the
    // next line from dividing by zero. A stretch of 60 gives 2 spans of 30.
    const int spans = std::max(1, static_cast<int>(std::lround((side.z1 - side.z0) / 25.0f)));
    const float spacing = (side.z1 - side.z0) / static_cast<float>(spans);
    const LookPiece wire = LookKit::Lit(LookLibrary::Box());
    for (int i = 0; i < spans; ++i) {
        // The half step puts the poles in the middle of their spans: for a stretch of 50 they
        // stand at 12.5 and 37.5.
        const float z = side.z0 + spacing * (static_cast<float>(i) + 0.5f);
        LookKit::Place(side.root, "TelegraphPole", TelegraphPole(), side.At(kX, 0.0f, z));
        // From this pole half a span each way, down to the lowest point.
        for (float dir : {-1.0f, 1.0f}) {
            // For a spacing of 25 the wire drops 0.7 over 12.5, a pitch of about 3.2 degrees. The
            // sign of dir lowers the end away from the pole in both directions.
            const float half = spacing * 0.5f, pitch = std::atan2(kSag, half) * Mathf::Rad2Deg;
            for (float dx : {-0.85f, 0.0f, 0.85f}) {
                // The centre lies a quarter span out and half the sag down, so the wire leaves the
                // pole at 6.7 and ends at 6.0. That end height doesn't depend on the spacing, so
                // stretches of different length still join.
                LookKit::PlaceTurned(
                    side.root, "Wire", wire, side.At(kX + dx, kTop - kSag * 0.5f, z + dir * half * 0.5f),
                    Vector3(dir * pitch, 0, 0), Vector3(0.04f, 0.04f, half), FromHex(0x3A3430));
            }
        }
    }
}

void Oasis(const Side& side) {
    const float cz = (side.z0 + side.z1) * 0.5f + side.rng.Range(-10.0f, 10.0f);
    const float cx = side.rng.Range(16.0f, 20.0f);
    const Vector3 pond{side.rng.Range(14.0f, 18.0f), 1.0f, side.rng.Range(22.0f, 34.0f)};
    // The water lies 0.02 above the grass, which would otherwise flicker through it. The grass is
    // the same flat piece in green, reaching 2.5 beyond the pond in x and 3 in z.
    LookKit::Place(side.root, "Pond", Scenery::Water(), side.At(cx, 0.03f, cz), 0.0f, pond,
                   FromHex(0x3FA9D6));
    LookKit::Place(side.root, "Grass", Scenery::Water(), side.At(cx, 0.01f, cz), 0.0f,
                   Vector3(pond.x + 5.0f, 1.0f, pond.z + 6.0f), FromHex(0x86C04E));
    const int palms = side.rng.Range(6, 10);
    for (int i = 0; i < palms; ++i) {
        const float a = side.rng.Range(0.0f, 2.0f * Mathf::PI);
        // A point on an ellipse 1.2 outside the shore, still on the grass. With cx 16 and a pond
        // 18 wide, the nearest point to the road is 16 - 10.2 = 5.8, which the next test drops, so
        // fewer palms than drawn may appear.
        const Vector3 at{cx + std::cos(a) * (pond.x * 0.5f + 1.2f), 0.1f,
                         cz + std::sin(a) * (pond.z * 0.5f + 1.2f)};
        if (at.x < 8.5f) continue;  // the crown would reach over the road
        LookKit::Place(side.root, "Palm", Scenery::Palm(), side.At(at.x, at.y, at.z), side.AwayYaw(),
                       Vector3(side.rng.Range(0.9f, 1.4f)));
    }
    for (int i = 0; i < 10; ++i) {
        const float a = side.rng.Range(0.0f, 2.0f * Mathf::PI);
        // At 0.45 of the pond's size instead of 0.5 the reeds stand in the water, a tenth of the
        // way in from the shore.
        const Vector3 at{cx + std::cos(a) * pond.x * 0.45f, 0.4f, cz + std::sin(a) * pond.z * 0.45f};
        LookKit::Place(side.root, "Reeds", LookKit::Lit(LookLibrary::Cone()), side.At(at.x, at.y, at.z), 0.0f,
                       Vector3(0.35f, 1.3f, 0.35f), FromHex(0x5C9E3C));
    }
    LookKit::Walk(side.rng, side.z0 + 2.0f, side.z1 - 2.0f, 6.0f, 14.0f, [&](float z, float) {
        LookKit::Place(side.root, "Palm", Scenery::Palm(), side.At(side.rng.Range(8.0f, 10.0f), 0.0f, z),
                       side.AwayYaw(), Vector3(side.rng.Range(0.8f, 1.2f)));
        return 1.0f;
    });
}
}  // namespace

// The flag is ignored because the oasis needs no ground of its own: Oasis lays its grass and pond
// over the same sand.
GroundTiles Scenery::DesertGround(bool) {
    GroundTiles g;
    g.length = kTile;
    g.road = LookKit::Lit(LookLibrary::GetMesh(
        "Desert/Road", [] { return LookKit::RoadTile(RoadStyles::Of(1), kTile, nullptr); }));
    g.right = LookKit::Lit(LookLibrary::GetMesh("Desert/Roadside", SandSide));
    return g;
}

void Scenery::DesertBlock(GameObject& root, LookRandom& rng, float z0, float z1, bool alternate,
                          bool turned) {
    // The power line keeps to the world's left whichever way the stretch is laid.
    const float poleSide = turned ? 1.0f : -1.0f;
    for (float s : {-1.0f, 1.0f}) {
        const Side side{root, rng, s, z0, z1};
        if (s == poleSide) Poles(side);
        // In the alternate set the +x side gets an oasis every time and the -x side in half the
        // cases. The chance is drawn just for -x in that set, so the flag also shifts the random
        // numbers that follow. Poles and mesas appear with either choice.
        if (alternate && (s > 0.0f || rng.Chance(0.5f))) {
            Oasis(side);
        } else {
            NearScatter(side);
            Dunes(side);
        }
        Mesas(side);
    }
}

void Scenery::DesertHouse(GameObject& house) {
    auto mesh = LookLibrary::GetMesh("Desert/House", [] {
        MeshKit k;
        const Color adobe = FromHex(0xE0A878), beam = FromHex(0x7A5233);
        // The front wall lies at x = 0 with the body behind it, as in CityHouse. The smaller upper
        // room starts at 2.5, exactly on the flat roof.
        k.RoundedBox(Vector3(2.1f, 2.5f, 3.7f), 0.15f, Vector3(-1.05f, 1.25f, 0), adobe);
        k.RoundedBox(Vector3(1.3f, 0.9f, 1.6f), 0.1f, Vector3(-1.25f, 2.95f, -0.7f), FromHex(0xD89C6C));
        for (int i = 0; i < 4; ++i) {
            // Beam ends lying along x: each is 0.5 long and centred at 0.05, so 0.3 shows before
            // the wall and the rest is hidden inside it.
            k.Cylinder(0.08f, 0.5f, 5, Vector3(0.05f, 2.25f, -1.3f + 0.85f * static_cast<float>(i)), beam,
                       Vector3(0, 0, 90));
        }
        k.Box(Vector3(0.08f, 1.6f, 0.85f), Vector3(0.0f, 0.8f, 0.7f), FromHex(0x4A8FB0));
        k.Box(Vector3(0.08f, 0.6f, 0.6f), Vector3(0.0f, 1.5f, -0.9f), FromHex(0x3A2A20));
        // The sill spans 1.13 to 1.21 and so just overlaps the window's lower edge at 1.2, leaving
        // no strip of wall between them.
        k.Box(Vector3(0.1f, 0.08f, 0.8f), Vector3(0.02f, 1.17f, -0.9f), beam);
        k.Cylinder(0.2f, 0.5f, 6, Vector3(-0.25f, 0.25f, -1.75f), FromHex(0xB8643C));
        k.Cylinder(0.12f, 0.9f, 6, Vector3(-0.25f, 0.9f, -1.75f), FromHex(0x4E9A4A));
        return k.Build();
    });
    LookKit::Place(house, "HouseLook", LookKit::Lit(mesh), Vector3(0.0f));
}

}  // namespace lanehop
