// Mesh: triangles on the CPU (position, normal, colour, uv per vertex) and the procedural builders
// the game's low-poly models are made of. Builders give every face its own vertices and normal, so
// the lit shader shades each face flat. Front faces wind clockwise seen from outside.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Color.h"
#include "platform/render/GpuHandle.h"

namespace lanehop {

struct MeshVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Color color{1.0f};
    Vector2 uv{0.0f};
};

class Mesh {
public:
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    // One piece of a compound mesh: its placement and a colour multiplied into its vertex colours.
    struct Part {
        const Mesh* mesh = nullptr;
        Matrix4x4 transform{1.0f};
        Color color{1.0f};
    };

    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Empty means one sub-mesh made of every index.
    std::vector<SubMesh> subMeshes;

    // Unique for the process, never reused; draw sorting uses it.
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    const Bounds& bounds() const { return bounds_; }
    // The box that holds the mesh turned by any angle about its own y axis.
    const Bounds& spinBounds() const { return spinBounds_; }
    // Call after editing vertices or indices: refreshes the bounds, frees the room the vectors grew
    // beyond what they hold, and asks for a new upload.
    void MarkModified();
    // How many times any mesh was modified in this process: whoever keeps mesh bounds measures again
    // when it moved on.
    static std::uint64_t ShapeChanges();

    int subMeshCount() const;
    SubMesh subMesh(int i) const;
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Builders. Sizes are full sizes; every solid is centred on the origin.
    static std::shared_ptr<Mesh> Box(const Vector3& size, const Color& color = Colors::white);
    // A box whose edges and corners are cut at 45 degrees by bevel (clamped to half the smallest side).
    static std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float bevel,
                                            const Color& color = Colors::white);
    // Upright along y.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments,
                                          const Color& color = Colors::white);
    // Base at -height/2, tip at +height/2.
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments,
                                      const Color& color = Colors::white);
    // An icosahedron split subdivisions times (0..4): 20 * 4^n faces.
    static std::shared_ptr<Mesh> Sphere(float radius, int subdivisions, const Color& color = Colors::white);
    // Ring around the y axis: radius to the tube's centre line, tube radius.
    static std::shared_ptr<Mesh> Torus(float radius, float tube, int segments, int sides,
                                       const Color& color = Colors::white);
    // In the xy plane, facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(const Vector2& size, const Color& color = Colors::white);
    // In the xz plane, facing +y, split into segments x segments quads: long ground pieces need the
    // extra vertices for the world bend, which moves vertices only.
    static std::shared_ptr<Mesh> Plane(const Vector2& size, const Color& color = Colors::white,
                                       int segments = 1);
    // One mesh of several placed and tinted parts, drawn in one call.
    static std::shared_ptr<Mesh> Merge(std::span<const Part> parts);

    // Adds a flat convex face; the winding is chosen so its normal points along outward.
    void AddFace(std::span<const Vector3> ring, const Vector3& outward, const Color& color);

    mutable GpuHandle gpu;

private:
    std::uint64_t id_ = 0;
    std::uint32_t version_ = 1;
    Bounds bounds_;
    Bounds spinBounds_;
};

}  // namespace lanehop
