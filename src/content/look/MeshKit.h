// MeshKit: gathers placed, coloured solids and loose faces into one mesh, the way the scenery's
// low-poly models are put together (a tree is a trunk and a few balls drawn in one call).
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace lanehop {

class MeshKit {
public:
    MeshKit();

    // Solids placed by their centre and turned by Euler degrees (the engine's z, x, y order).
    MeshKit& Box(const Vector3& size, const Vector3& centre, const Color& color,
                 const Vector3& euler = Vec3::zero);
    MeshKit& RoundedBox(const Vector3& size, float bevel, const Vector3& centre, const Color& color,
                        const Vector3& euler = Vec3::zero);
    MeshKit& Cylinder(float radius, float height, int segments, const Vector3& centre, const Color& color,
                      const Vector3& euler = Vec3::zero);
    MeshKit& Cone(float radius, float height, int segments, const Vector3& centre, const Color& color,
                  const Vector3& euler = Vec3::zero);
    MeshKit& Frustum(float bottomRadius, float topRadius, float height, int segments, const Vector3& centre,
                     const Color& color, const Vector3& euler = Vec3::zero);
    MeshKit& Ball(float radius, int subdivisions, const Vector3& centre, const Color& color,
                  const Vector3& scale = Vec3::one, const Vector3& euler = Vec3::zero);
    MeshKit& Torus(float radius, float tube, int segments, int sides, const Vector3& centre,
                   const Color& color, const Vector3& euler = Vec3::zero);
    // A gable: triangular across x (apex up at the middle), running along z.
    MeshKit& Prism(const Vector3& size, const Vector3& centre, const Color& color,
                   const Vector3& euler = Vec3::zero);
    // Any mesh under a full placement.
    MeshKit& Add(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& transform, const Color& color);

    // Loose faces. Floor faces up; WallX stands at x and faces along facing (+1 or -1).
    MeshKit& Floor(float x0, float x1, float z0, float z1, float y, const Color& color);
    MeshKit& WallX(float x, float z0, float z1, float y0, float y1, float facing, const Color& color);
    MeshKit& Face(std::span<const Vector3> ring, const Vector3& outward, const Color& color);

    std::shared_ptr<Mesh> Build() const;

    static Matrix4x4 Placement(const Vector3& centre, const Vector3& euler, const Vector3& scale = Vec3::one);
    // Centred like Mesh::Cylinder: base at -height/2.
    static std::shared_ptr<Mesh> FrustumMesh(float bottomRadius, float topRadius, float height, int segments,
                                             const Color& color = Colors::white);
    static std::shared_ptr<Mesh> PrismMesh(const Vector3& size, const Color& color = Colors::white);

    // Texture coordinates for a repeating facade: walls get one texture repeat per cell (measured
    // along the wall and up from y = 0), roofs and floors a fixed point of the texture.
    static void FacadeUvs(Mesh& mesh, const Vector2& cell, const Vector2& roofUv);
    // A building on y = 0 whose walls repeat a facade texture every cell, with a darker plinth and a
    // parapet round the roof (both showing the texture's corner).
    static std::shared_ptr<Mesh> Building(const Vector3& size, const Vector2& cell);
    // Ground coordinates: one texture repeat per scale units of x and z.
    static void GroundUvs(Mesh& mesh, float scale);

private:
    std::vector<std::shared_ptr<Mesh>> owned_;
    std::vector<Mesh::Part> parts_;
    std::shared_ptr<Mesh> loose_;
};

}  // namespace lanehop
