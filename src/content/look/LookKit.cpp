/*
 * Creates child objects that draw shared meshes, and builds the road mesh they can show. LayGround
 * repeats a chapter's tiles along the track through Place, which forwards to PlaceTurned. RoadTile
 * cuts the road into a grid, with RoadColumns giving the x cuts and RoadRows the z cuts, then
 * paints each cell as surface, dash or edge line.
 */
#include "content/look/LookKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/look/LookLibrary.h"
#include "content/look/MeshKit.h"
#include "platform/engine/Transform.h"

namespace lanehop {

MeshRenderer& LookKit::Place(GameObject& parent, const char* name, const LookPiece& piece,
                             const Vector3& position, float yawDegrees, const Vector3& scale,
                             const Color& tint) {
    return PlaceTurned(parent, name, piece, position, Vector3(0.0f, yawDegrees, 0.0f), scale, tint);
}

MeshRenderer& LookKit::PlaceTurned(GameObject& parent, const char* name, const LookPiece& piece,
                                   const Vector3& position, const Vector3& euler, const Vector3& scale,
                                   const Color& tint) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    Transform& t = go->transform();
    t.SetLocalPosition(position);
    // Turn and scale are written only when they differ from the defaults, which relies on a new
    // object starting unturned at unit scale.
    if (euler != Vec3::zero) t.SetLocalEulerAngles(euler);
    if (scale != Vec3::one) t.SetLocalScale(scale);
    MeshRenderer& r = go->AddComponent<MeshRenderer>(piece.mesh, piece.material);
    r.tint = tint;
    return r;
}

void LookKit::LayGround(GameObject& root, const GroundTiles& tiles, float z0, float z1) {
    const float span = std::max(z1 - z0, 0.01f);
    // Rounds to the nearest whole number of tiles, at least one: a span of 100 with 32-long tiles
    // gives 3 tiles of 33.3, stretched by about 1.04. An empty or reversed span becomes a single
    // 0.01-long tile.
    const int count = std::max(1, static_cast<int>(std::lround(span / tiles.length)));
    const float step = span / static_cast<float>(count);
    const Vector3 stretch{1.0f, 1.0f, step / tiles.length};
    for (int i = 0; i < count; ++i) {
        const Vector3 at{0.0f, 0.0f, z0 + step * (static_cast<float>(i) + 0.5f)};
        Place(root, "Road", tiles.road, at, 0.0f, stretch);
        if (tiles.lines.mesh) Place(root, "RoadLines", tiles.lines, at, 0.0f, stretch);
        Place(root, "Roadside", tiles.right, at, 0.0f, stretch);
        // The half turn carries a roadside built for +x over to -x. Being centred on z = 0, it
        // still covers the same stretch.
        Place(root, "Roadside", tiles.left.mesh ? tiles.left : tiles.right, at, 180.0f, stretch);
    }
}

namespace {
// A fixed, cheap hash for the worn look of a surface quad.
float Wear(int i, int j) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 73856093u ^ static_cast<std::uint32_t>(j) * 19349663u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

std::vector<float> RoadColumns(const RoadStyle& s) {
    std::vector<float> xs{-4.6f, 4.6f};
    const float w = s.markWidth * 0.5f;
    for (float x : {-1.25f, 1.25f}) xs.insert(xs.end(), {x - w, x + w});
    if (s.edgeX > 0.0f) {
        const float e = s.edgeWidth * 0.5f;
        for (float x : {-s.edgeX, s.edgeX}) xs.insert(xs.end(), {x - e, x + e});
    }
    // An edge line reaching past the road is cut off at its rim. The cuts that then coincide are
    // merged below, so no sliver quads appear.
    for (float& x : xs) x = std::clamp(x, -4.6f, 4.6f);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return b - a < 1e-3f; }), xs.end());
    return xs;
}

// Row edges along z: every period holds one dash centred in it, so a tile reads the same turned round.
std::vector<float> RoadRows(const RoadStyle& s, float length) {
    std::vector<float> zs;
    const int periods = std::max(1, static_cast<int>(std::lround(length / s.period)));
    // Periods are resized to fill the tile while the dash keeps its length, so the dash must be
    // shorter than p. Length 32 with period 8 and dash 3 gives cuts at -16, -13.5, -10.5, then -8
    // and so on.
    const float p = length / static_cast<float>(periods);
    for (int i = 0; i < periods; ++i) {
        const float c = -length * 0.5f + p * (static_cast<float>(i) + 0.5f);
        zs.insert(zs.end(), {c - p * 0.5f, c - s.dash * 0.5f, c + s.dash * 0.5f});
    }
    zs.push_back(length * 0.5f);
    return zs;
}
}  // namespace

std::shared_ptr<Mesh> LookKit::RoadTile(const RoadStyle& style, float length, std::shared_ptr<Mesh>* marks) {
    const std::vector<float> xs = RoadColumns(style), zs = RoadRows(style, length);
    MeshKit surface, lines;
    // The small slack absorbs rounding and merged cuts when a column's middle is compared with a
    // line's centre.
    const float w = style.markWidth * 0.5f + 0.001f;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const float mid = (xs[i] + xs[i + 1]) * 0.5f;
        const bool divider = std::abs(std::abs(mid) - 1.25f) < w;
        const bool edge =
            style.edgeX > 0.0f && std::abs(std::abs(mid) - style.edgeX) < style.edgeWidth * 0.5f + 0.001f;
        for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
            // RoadRows adds three cuts per period, and the second opens the dash, so rows 1, 4, 7
            // and so on are dashes.
            const bool dashRow = j % 3 == 1;
            const bool marked = edge || (divider && dashRow);
            const Color c =
                marked ? (edge ? style.edge : style.mark)
                       : Mix(style.surface, style.surfaceAlt, Wear(static_cast<int>(i), static_cast<int>(j)));
            // Each cell goes into exactly one mesh, so the lines never lie on top of the surface
            // and cannot flicker against it.
            MeshKit& into = marked && marks ? lines : surface;
            into.Floor(xs[i], xs[i + 1], zs[j], zs[j + 1], 0.0f, c);
        }
    }
    if (marks) *marks = lines.Build();
    return surface.Build();
}

// A 2 by 4 footprint reaches 4 along z unturned, 2 at 90 degrees and about 4.46 at 30. Absolute
// values make the turn's direction irrelevant.
float LookKit::TurnedDepth(const Vector3& size, float yawDegrees) {
    const float s = std::sin(yawDegrees * Mathf::Deg2Rad), c = std::cos(yawDegrees * Mathf::Deg2Rad);
    return std::abs(size.x * s) + std::abs(size.z * c);
}

LookPiece LookKit::Lit(const std::shared_ptr<Mesh>& mesh) {
    return LookPiece{mesh, LookLibrary::Lit()};
}

LookPiece LookKit::Glow(const std::shared_ptr<Mesh>& mesh) {
    return LookPiece{mesh, LookLibrary::Glow()};
}

// t is not clamped, so a value outside 0 to 1 overshoots the two colours.
Color LookKit::Mix(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

}  // namespace lanehop
