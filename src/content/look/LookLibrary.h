// Look: the scene data that dresses the four chapters' worlds and the track props in procedural
// low-poly meshes, with the chapters' sky, fog and light.
//
// LookLibrary is the cache behind it: meshes and materials by name, built once and shared, so that
// every copy of a tree or a lamp is the same mesh and material pair and draws in one instanced call.
// Colours vary per renderer through MeshRenderer::tint, which travels with each instance and keeps
// the batch whole.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace lanehop {

class LookLibrary {
public:
    using MeshBuilder = std::function<std::shared_ptr<Mesh>()>;
    using MaterialBuilder = std::function<std::shared_ptr<Material>()>;

    // The cached item of that name, built on first use.
    static std::shared_ptr<Mesh> GetMesh(std::string_view name, const MeshBuilder& build);
    static std::shared_ptr<Material> GetMaterial(std::string_view name, const MaterialBuilder& build);

    // Vertex colours times tint, lit by the sun and ambient light.
    static std::shared_ptr<Material> Lit();
    // Vertex colours times tint as they are: lamps, glowing lines, neon (fog still applies).
    static std::shared_ptr<Material> Glow();

    // Unit primitives, scaled and tinted per renderer: the cheapest way to vary a shape.
    static std::shared_ptr<Mesh> Box();       // 1 x 1 x 1, centred
    static std::shared_ptr<Mesh> Cylinder();  // radius 0.5, height 1, centred, 8 sides
    static std::shared_ptr<Mesh> Cone();      // radius 0.5, height 1, base at -0.5
    static std::shared_ptr<Mesh> Ball();      // radius 0.5, 80 faces
    static std::shared_ptr<Mesh> Rock();      // radius 0.5, 20 faces: rocks and tumbling stones

    static std::size_t meshCount();
    static std::size_t materialCount();
    // Forgets everything (tests); renderers that hold an item keep it alive.
    static void Clear();
};

}  // namespace lanehop
