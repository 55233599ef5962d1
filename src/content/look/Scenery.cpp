/*
 * Turns a chapter index and a block number into ground and scenery under a root object. The index
 * is clamped, the ground is laid, and a seeded generator is handed to that chapter's block
 * function, which places the props over the same z range. Houses take the same clamped route
 * without a generator. The shared pieces at the end are built by lambdas passed to LookLibrary
 * under a name, with their base at y = 0 so that callers can scale them and stand them on a
 * surface.
 */
#include "content/look/Scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"

namespace lanehop {

namespace {
using Colors::FromHex;

int ClampChapter(int chapter) {
    return std::clamp(chapter, 0, 3);
}
}  // namespace

// Once a chapter reaches its threshold it stays alternate: in chapter 1, block 8 is plain and
// block 9 onwards is alternate.
bool Scenery::IsAlternate(int chapter, int blockNumber) {
    constexpr int kFirstAlternate[4] = {11, 9, 9, 10};
    return blockNumber >= kFirstAlternate[ClampChapter(chapter)];
}

GroundTiles Scenery::Ground(int chapter, bool alternate) {
    switch (ClampChapter(chapter)) {
        case 0:
            return CityGround(alternate);
        case 1:
            return DesertGround(alternate);
        case 2:
            return ForestGround(alternate);
        // Clamping leaves only 3 for the default branch.
        default:
            return BikeGround(alternate);
    }
}

namespace {
using BlockFn = void (*)(GameObject&, LookRandom&, float, float, bool, bool);
}  // namespace

void Scenery::DecorateBlock(GameObject& root, int chapter, int blockNumber, float length) {
    chapter = ClampChapter(chapter);
    const bool alternate = IsAlternate(chapter, blockNumber);
    LookKit::LayGround(root, Ground(chapter, alternate), 0.0f, length);
    // Seeded after clamping, so an out-of-range chapter gets the same arrangement as the chapter
    // it falls back to.
    LookRandom rng(LookRandom::Seed(chapter, blockNumber));
    // The order has to match the chapter indices used in Ground and BuildHouse, or a block would
    // get another chapter's props.
    const BlockFn blocks[4] = {&CityBlock, &DesertBlock, &ForestBlock, &BikeBlock};
    blocks[chapter](root, rng, 0.0f, length, alternate, true);
}

void Scenery::DecorateStartArea(GameObject& root, int chapter, float localBegin, float localEnd) {
    chapter = ClampChapter(chapter);
    LookKit::LayGround(root, Ground(chapter, false), localBegin, localEnd);
    // The 1000 stands in for a block number, so a block numbered 1000 in this chapter would draw
    // the same sequence.
    LookRandom rng(LookRandom::Seed(chapter, 1000));
    const BlockFn blocks[4] = {&CityBlock, &DesertBlock, &ForestBlock, &BikeBlock};
    blocks[chapter](root, rng, localBegin, localEnd, false, false);
}

void Scenery::BuildHouse(GameObject& house, int chapter) {
    switch (ClampChapter(chapter)) {
        case 0:
            CityHouse(house);
            break;
        case 1:
            DesertHouse(house);
            break;
        case 2:
            ForestHouse(house);
            break;
        default:
            BikeHouse(house);
            break;
    }
}

LookPiece Scenery::RoundTree() {
    return LookKit::Lit(LookLibrary::GetMesh("Scenery/RoundTree", [] {
        MeshKit k;
        // Centred at half its height, so the trunk starts at y = 0; the large ball reaches down to
        // 1.8 and hides the trunk's top at 2.4.
        k.Cylinder(0.2f, 2.4f, 5, Vector3(0, 1.2f, 0), FromHex(0x7A5233));
        k.Ball(1.5f, 1, Vector3(0, 3.3f, 0), FromHex(0x5AAE45));
        k.Ball(1.0f, 0, Vector3(0.75f, 3.95f, 0.3f), FromHex(0x68BC50));
        return k.Build();
    }));
}

LookPiece Scenery::Palm() {
    return LookKit::Lit(LookLibrary::GetMesh("Scenery/Palm", [] {
        MeshKit k;
        // A trunk of tilted rings that curves away from the road, fronds drooping all round.
        Vector3 at{0.0f};
        // The lean grows from 4 to 18 degrees. Each ring is 1.15 long but the next starts only 1.1
        // further on, and that overlap covers the joints where the trunk bends. Afterwards "at" is
        // the crown, about 1.05 out and 5.4 up.
        for (int i = 0; i < 5; ++i) {
            const float lean = 4.0f + 3.5f * static_cast<float>(i), r = 0.24f - 0.02f * static_cast<float>(i);
            // Four-sided rings: a palm trunk reads as rough bark either way.
            const Vector3 dir{std::sin(lean * Mathf::Deg2Rad), std::cos(lean * Mathf::Deg2Rad), 0.0f};
            k.Frustum(r, r - 0.03f, 1.15f, 4, at + dir * 0.575f,
                      i % 2 ? FromHex(0x9A7048) : FromHex(0x86603C), Vector3(0, 0, -lean));
            at += dir * 1.1f;
        }
        // Fronds in two pieces: rising a little from the crown, then drooping at the tip.
        for (int f = 0; f < 6; ++f) {
            const float yaw = 60.0f * static_cast<float>(f) + 15.0f;
            // The minus on z makes this direction agree with a box turned by yaw about y.
            const Vector3 out{std::cos(yaw * Mathf::Deg2Rad), 0.0f, -std::sin(yaw * Mathf::Deg2Rad)};
            const Color leaf = f % 2 ? FromHex(0x3F9A3A) : FromHex(0x4DAE44);
            const float rise = 12.0f * Mathf::Deg2Rad, drop = -42.0f * Mathf::Deg2Rad;
            const Vector3 mid = at + out * (0.65f * std::cos(rise)) + Vector3(0, 0.65f * std::sin(rise), 0);
            k.Box(Vector3(1.3f, 0.05f, 0.5f), mid, leaf, Vector3(0, yaw, 12.0f));
            // The drooping piece starts where the rising one ends, 1.3 along it. Its centre lies
            // 0.6 further, just under half its 1.25 length, so the two overlap slightly at the
            // bend.
            const Vector3 tip = at + out * (1.3f * std::cos(rise) + 0.6f * std::cos(drop)) +
                                Vector3(0, 1.3f * std::sin(rise) + 0.6f * std::sin(drop), 0);
            k.Box(Vector3(1.25f, 0.05f, 0.36f), tip, leaf, Vector3(0, yaw, -42.0f));
        }
        return k.Build();
    }));
}

LookPiece Scenery::Flowers() {
    return LookKit::Lit(LookLibrary::GetMesh("Scenery/Flowers", [] {
        // Blooms on a low leafy mound.
        MeshKit k;
        const Color blooms[5] = {FromHex(0xF25C6E), FromHex(0xFFD23F), FromHex(0xFFFFFF), FromHex(0xB27CF2),
                                 FromHex(0xFF9A3C)};
        const Vector2 spots[6] = {{0, 0},         {0.45f, 0.2f},   {-0.4f, 0.3f},
                                  {0.2f, -0.45f}, {-0.3f, -0.35f}, {0.6f, -0.2f}};
        for (int i = 0; i < 6; ++i) {
            // Blooms sink with distance from the middle to follow the mound: spot 1 is about 0.49
            // out, giving 0.25 - 0.05 = 0.2.
            const float h = 0.2f + 0.05f * static_cast<float>(i % 3) - 0.1f * glm::length(spots[i]);
            k.Box(Vector3(0.18f), Vector3(spots[i].x, h, spots[i].y), blooms[i % 5], Vector3(35, 45, 0));
        }
        k.Ball(0.5f, 0, Vector3(0), FromHex(0x4C9A3C), Vector3(1.7f, 0.45f, 1.5f));
        return k.Build();
    }));
}

LookPiece Scenery::Water() {
    return LookKit::Lit(LookLibrary::GetMesh("Scenery/Water", [] {
        // A flat disc of radius 0.5 on y = 0, scaled to a pond: only its top face is ever seen.
        auto m = std::make_shared<Mesh>();
        std::vector<Vector3> ring;
        for (int i = 0; i < 16; ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / 16.0f;
            ring.push_back(Vector3(0.5f * std::cos(a), 0.0f, 0.5f * std::sin(a)));
        }
        // White leaves the colour to the tint given at placement. With radius 0.5, the x and z
        // scales are the pond's diameters.
        m->AddFace(ring, Vec3::up, Colors::white);
        m->MarkModified();
        return m;
    }));
}

}  // namespace lanehop
