/*
 * Collects coloured parts and merges them into a single mesh. Solids become parts, each a mesh
 * with a transform and a colour, while loose faces go straight into one extra mesh that the kit
 * owns. Nothing is combined until Build, which joins both kinds. The static helpers make shapes
 * that Mesh is not asked for here, and write texture coordinates onto finished meshes.
 */
#include "content/look/MeshKit.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace lanehop {

MeshKit::MeshKit() : loose_(std::make_shared<Mesh>()) {}

Matrix4x4 MeshKit::Placement(const Vector3& centre, const Vector3& euler, const Vector3& scale) {
    // The matrix is move times turn times scale, so a point is scaled along the mesh's own axes
    // first, then turned, then moved. A squashed ball therefore keeps its shape when it is tilted.
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), centre);
    m = m * glm::mat4_cast(Quat::Euler(euler));
    return glm::scale(m, scale);
}

MeshKit& MeshKit::Add(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& transform, const Color& color) {
    // A part holds only a raw pointer, so owned_ keeps the mesh alive until Build, even when the
    // caller passed a temporary. The mesh is not copied here: changes made to it before Build show
    // in the result.
    owned_.push_back(mesh);
    parts_.push_back(Mesh::Part{mesh.get(), transform, color});
    return *this;
}

MeshKit& MeshKit::Box(const Vector3& size, const Vector3& centre, const Color& color, const Vector3& euler) {
    return Add(Mesh::Box(size), Placement(centre, euler), color);
}

MeshKit& MeshKit::RoundedBox(const Vector3& size, float bevel, const Vector3& centre, const Color& color,
                             const Vector3& euler) {
    return Add(Mesh::RoundedBox(size, bevel), Placement(centre, euler), color);
}

MeshKit& MeshKit::Cylinder(float radius, float height, int segments, const Vector3& centre,
                           const Color& color, const Vector3& euler) {
    return Add(Mesh::Cylinder(radius, height, segments), Placement(centre, euler), color);
}

MeshKit& MeshKit::Cone(float radius, float height, int segments, const Vector3& centre, const Color& color,
                       const Vector3& euler) {
    return Add(Mesh::Cone(radius, height, segments), Placement(centre, euler), color);
}

MeshKit& MeshKit::Frustum(float bottomRadius, float topRadius, float height, int segments,
                          const Vector3& centre, const Color& color, const Vector3& euler) {
    return Add(FrustumMesh(bottomRadius, topRadius, height, segments), Placement(centre, euler), color);
}

MeshKit& MeshKit::Ball(float radius, int subdivisions, const Vector3& centre, const Color& color,
                       const Vector3& scale, const Vector3& euler) {
    return Add(Mesh::Sphere(radius, subdivisions), Placement(centre, euler, scale), color);
}

MeshKit& MeshKit::Torus(float radius, float tube, int segments, int sides, const Vector3& centre,
                        const Color& color, const Vector3& euler) {
    return Add(Mesh::Torus(radius, tube, segments, sides), Placement(centre, euler), color);
}

MeshKit& MeshKit::Prism(const Vector3& size, const Vector3& centre, const Color& color,
                        const Vector3& euler) {
    return Add(PrismMesh(size), Placement(centre, euler), color);
}

MeshKit& MeshKit::Floor(float x0, float x1, float z0, float z1, float y, const Color& color) {
    const std::array<Vector3, 4> ring{Vector3(x0, y, z0), Vector3(x1, y, z0), Vector3(x1, y, z1),
                                      Vector3(x0, y, z1)};
    loose_->AddFace(ring, Vec3::up, color);
    return *this;
}

MeshKit& MeshKit::WallX(float x, float z0, float z1, float y0, float y1, float facing, const Color& color) {
    const std::array<Vector3, 4> ring{Vector3(x, y0, z0), Vector3(x, y0, z1), Vector3(x, y1, z1),
                                      Vector3(x, y1, z0)};
    loose_->AddFace(ring, Vector3(facing, 0.0f, 0.0f), color);
    return *this;
}

MeshKit& MeshKit::Face(std::span<const Vector3> ring, const Vector3& outward, const Color& color) {
    loose_->AddFace(ring, outward, color);
    return *this;
}

std::shared_ptr<Mesh> MeshKit::Build() const {
    // Working on a copy keeps the loose mesh out of parts_, so a kit can be built, extended and
    // built again without adding its loose faces twice. They are already in the kit's space and
    // carry their own colours, hence the identity matrix and white.
    std::vector<Mesh::Part> parts = parts_;
    if (!loose_->vertices.empty()) {
        loose_->MarkModified();
        parts.push_back(Mesh::Part{loose_.get(), Matrix4x4(1.0f), Colors::white});
    }
    return Mesh::Merge(parts);
}

std::shared_ptr<Mesh> MeshKit::FrustumMesh(float bottomRadius, float topRadius, float height, int segments,
                                           const Color& color) {
    auto m = std::make_shared<Mesh>();
    // Fewer than three sides would enclose nothing.
    segments = std::max(segments, 3);
    const float y = height * 0.5f;
    auto point = [&](float r, int i, float py) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3(r * std::cos(a), py, r * std::sin(a));
    };
    std::vector<Vector3> top, bottom;
    for (int i = 0; i < segments; ++i) {
        // With a top radius of 0 the last two corners coincide and the wall narrows to a point,
        // which is also why the top cap is left out further down.
        const std::array<Vector3, 4> ring{point(bottomRadius, i, -y), point(bottomRadius, i + 1, -y),
                                          point(topRadius, i + 1, y), point(topRadius, i, y)};
        const float mid = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        // The outward direction is taken at the middle of the flat side and tilted by the slope.
        // With radii 0.38 below and 0.44 above, its y is -0.06, so the wall looks slightly
        // downwards; equal radii make it level. It is a direction, not a unit vector.
        const Vector3 out{std::cos(mid) * height, bottomRadius - topRadius, std::sin(mid) * height};
        m->AddFace(ring, out, color);
        top.push_back(point(topRadius, i, y));
        bottom.push_back(point(bottomRadius, i, -y));
    }
    if (topRadius > 0.0f) m->AddFace(top, Vec3::up, color);
    m->AddFace(bottom, Vec3::down, color);
    m->MarkModified();
    return m;
}

std::shared_ptr<Mesh> MeshKit::PrismMesh(const Vector3& size, const Color& color) {
    auto m = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    const Vector3 l0{-h.x, -h.y, -h.z}, r0{h.x, -h.y, -h.z}, a0{0.0f, h.y, -h.z};
    const Vector3 l1{-h.x, -h.y, h.z}, r1{h.x, -h.y, h.z}, a1{0.0f, h.y, h.z};
    const std::array<Vector3, 3> front{l0, r0, a0}, back{l1, r1, a1};
    m->AddFace(front, Vec3::back, color);
    m->AddFace(back, Vec3::forward, color);
    // Left and right list their corners in matching order, so it is the outward vector, not the
    // ring, that tells the two sides apart.
    const std::array<Vector3, 4> left{l0, a0, a1, l1}, right{r0, a0, a1, r1}, base{l0, r0, r1, l1};
    // Perpendicular to the slope, which rises size.y over half of size.x. A prism 2 wide and 1
    // high gives (-1, 1, 0), a 45 degree roof.
    m->AddFace(left, Vector3(-size.y, size.x * 0.5f, 0.0f), color);
    m->AddFace(right, Vector3(size.y, size.x * 0.5f, 0.0f), color);
    m->AddFace(base, Vec3::down, color);
    m->MarkModified();
    return m;
}

void MeshKit::FacadeUvs(Mesh& mesh, const Vector2& cell, const Vector2& roofUv) {
    for (MeshVertex& v : mesh.vertices) {
        // A face leaning more than 30 degrees from upright counts as roof or floor.
        if (std::abs(v.normal.y) > 0.5f) {
            v.uv = roofUv;
            continue;
        }
        // Measured along the wall, so each face starts its windows where its edge is.
        const Vector3 along{-v.normal.z, 0.0f, v.normal.x};
        // The distance is counted from the mesh's origin: on a wall 4 wide and centred there, a
        // cell of 2 gives u from -1 to 1. The cell must not be 0 in either direction.
        v.uv = Vector2(glm::dot(v.position, along) / cell.x, v.position.y / cell.y);
    }
    mesh.MarkModified();
}

std::shared_ptr<Mesh> MeshKit::Building(const Vector3& size, const Vector2& cell) {
    const Vector2 roofUv{0.02f, 0.02f};
    MeshKit body;
    // Raised by half its height so that the walls start at y = 0, where FacadeUvs begins counting
    // rows.
    body.Box(size, Vector3(0, size.y * 0.5f, 0), Colors::white);
    auto walls = body.Build();
    FacadeUvs(*walls, cell, roofUv);
    MeshKit trim;
    // The plinth stands 0.06 out from each wall and the parapet 0.15, so neither shares a plane
    // with the facade. The parapet is a full slab from 0.025 below the roof to 0.425 above it.
    trim.Box(Vector3(size.x + 0.12f, 0.55f, size.z + 0.12f), Vector3(0, 0.275f, 0),
             Colors::FromHex(0x8E8E8E));
    trim.Box(Vector3(size.x + 0.3f, 0.45f, size.z + 0.3f), Vector3(0, size.y + 0.2f, 0),
             Colors::FromHex(0xE4E4E4));
    auto edges = trim.Build();
    // Done before the merge, while the trim's upright faces can still be told from the walls that
    // carry windows.
    for (MeshVertex& v : edges->vertices) v.uv = roofUv;
    MeshKit all;
    all.Add(walls, Matrix4x4(1.0f), Colors::white).Add(edges, Matrix4x4(1.0f), Colors::white);
    return all.Build();
}

void MeshKit::GroundUvs(Mesh& mesh, float scale) {
    // With a scale of 4, a vertex at x = 6, z = 2 gets (1.5, 0.5). The scale must not be 0.
    for (MeshVertex& v : mesh.vertices) v.uv = Vector2(v.position.x, v.position.z) / scale;
    mesh.MarkModified();
}

}  // namespace lanehop
