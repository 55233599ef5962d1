// LookKit: places shared mesh and material pairs as child objects with a MeshRenderer, and lays a
// chapter's ground tiles along a stretch of track.
#pragma once

#include <memory>
#include <string>

#include "content/look/LookRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace lanehop {

// A mesh with the material it is drawn with.
struct LookPiece {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

// One chapter's ground, as tiles of one length centred on z = 0: the road between the kerbs, the
// road's glowing lines (optional) and one roadside built for +x (turned half a turn for -x).
struct GroundTiles {
    float length = 32.0f;
    LookPiece road;
    LookPiece lines;
    LookPiece right;
    LookPiece left;  // a different roadside for -x, also built for +x; empty: the right one again
};

// How a chapter paints its road tile: a surface colour (each quad picked between two for a worn
// look), dashed lines between the lanes and, optionally, solid lines along both edges.
struct RoadStyle {
    Color surface{0.3f, 0.3f, 0.3f, 1.0f};
    Color surfaceAlt{0.3f, 0.3f, 0.3f, 1.0f};
    Color mark{1.0f};
    float markWidth = 0.16f;
    float dash = 3.0f;
    float period = 8.0f;  // must divide the tile length
    float edgeX = 0.0f;   // 0: no edge lines
    float edgeWidth = 0.16f;
    Color edge{1.0f};
};

class LookKit {
public:
    static MeshRenderer& Place(GameObject& parent, const char* name, const LookPiece& piece,
                               const Vector3& position, float yawDegrees = 0.0f,
                               const Vector3& scale = Vec3::one, const Color& tint = Colors::white);
    static MeshRenderer& PlaceTurned(GameObject& parent, const char* name, const LookPiece& piece,
                                     const Vector3& position, const Vector3& euler, const Vector3& scale,
                                     const Color& tint = Colors::white);
    // Tiles cover [z0, z1] exactly, stretched a little along z when the span is no whole number of tiles.
    static void LayGround(GameObject& root, const GroundTiles& tiles, float z0, float z1);

    // The road tile between x = -4.6 and 4.6, flat on y = 0; the lines go to marks (cut out of the
    // surface, so nothing overlaps) or, with marks null, into the road mesh itself.
    static std::shared_ptr<Mesh> RoadTile(const RoadStyle& style, float length, std::shared_ptr<Mesh>* marks);

    // Walks [z0, z1]: place(z, room) puts one item starting at z, at most room long, and returns the
    // length it took (0 skips a little); gaps between items are drawn from [minGap, maxGap).
    template <class PlaceFn>
    static void Walk(LookRandom& rng, float z0, float z1, float minGap, float maxGap, PlaceFn&& place) {
        float z = z0 + rng.Range(0.0f, maxGap);
        while (z < z1) {
            const float used = place(z, z1 - z);
            z += (used > 0.0f ? used : 1.0f) + rng.Range(minGap, maxGap);
        }
    }

    // How far along z a footprint of size.x by size.z reaches once turned by yaw (its bounding box).
    static float TurnedDepth(const Vector3& size, float yawDegrees);

    static LookPiece Lit(const std::shared_ptr<Mesh>& mesh);
    static LookPiece Glow(const std::shared_ptr<Mesh>& mesh);
    // A colour between a and b.
    static Color Mix(const Color& a, const Color& b, float t);
};

}  // namespace lanehop
