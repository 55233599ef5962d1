/*
 * Keeps one shared mesh or material per name for the whole scenery. Requests for either kind go
 * through one find-or-build helper over two maps in a single static store, and the fixed shapes
 * and the two materials are ready-made names on top of it. The name alone decides what comes back,
 * so a second builder under a used name is ignored.
 */
#include "content/look/LookLibrary.h"

#include <map>
#include <string>

namespace lanehop {

namespace {
struct Store {
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

Store& TheStore() {
    static Store store;
    return store;
}

template <class T, class Builder>
std::shared_ptr<T> FindOrBuild(std::map<std::string, std::shared_ptr<T>, std::less<>>& map,
                               std::string_view name, const Builder& build) {
    // On a hit the builder is not run. On a miss it must return an item, since the name is written
    // into it at once. The map is only touched after the build, so a builder may itself ask for
    // other names.
    if (auto it = map.find(name); it != map.end()) return it->second;
    std::shared_ptr<T> item = build();
    item->name = std::string(name);
    map.emplace(std::string(name), item);
    return item;
}
}  // namespace

std::shared_ptr<Mesh> LookLibrary::GetMesh(std::string_view name, const MeshBuilder& build) {
    return FindOrBuild(TheStore().meshes, name, build);
}

std::shared_ptr<Material> LookLibrary::GetMaterial(std::string_view name, const MaterialBuilder& build) {
    return FindOrBuild(TheStore().materials, name, build);
}

std::shared_ptr<Material> LookLibrary::Lit() {
    return GetMaterial("Lit", [] { return std::make_shared<Material>(Colors::white); });
}

std::shared_ptr<Material> LookLibrary::Glow() {
    return GetMaterial("Glow", [] {
        auto m = std::make_shared<Material>(Colors::white);
        m->unlit = true;
        return m;
    });
}

std::shared_ptr<Mesh> LookLibrary::Box() {
    return GetMesh("Box", [] { return Mesh::Box(Vector3(1.0f)); });
}

std::shared_ptr<Mesh> LookLibrary::Cylinder() {
    return GetMesh("Cylinder", [] { return Mesh::Cylinder(0.5f, 1.0f, 8); });
}

std::shared_ptr<Mesh> LookLibrary::Cone() {
    return GetMesh("Cone", [] { return Mesh::Cone(0.5f, 1.0f, 8); });
}

std::shared_ptr<Mesh> LookLibrary::Ball() {
    return GetMesh("Ball", [] { return Mesh::Sphere(0.5f, 1); });
}

std::shared_ptr<Mesh> LookLibrary::Rock() {
    return GetMesh("Rock", [] { return Mesh::Sphere(0.5f, 0); });
}

std::size_t LookLibrary::meshCount() {
    return TheStore().meshes.size();
}

std::size_t LookLibrary::materialCount() {
    return TheStore().materials.size();
}

void LookLibrary::Clear() {
    // Later requests build new objects, distinct from those renderers still hold.
    TheStore().meshes.clear();
    TheStore().materials.clear();
}

}  // namespace lanehop
