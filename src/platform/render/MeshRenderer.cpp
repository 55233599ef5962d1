/*
 * Keeps a process-wide list of renderers that have woken up and gives each a cached world-space
 * box. Awake adds a renderer once and the destructor takes it out again, so the list holds no
 * dangling pointers.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace lanehop {

namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}
}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    if (material) materials.push_back(std::move(material));
}

MeshRenderer::~MeshRenderer() {
    if (!registered_) return;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    materials.clear();
    if (m) materials.push_back(std::move(m));
}

void MeshRenderer::Awake() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

const Bounds& MeshRenderer::bounds() const {
    const Transform& t = transform();
    // Joins mesh id and version in one key, so both swapping the mesh and editing it refresh the
    // box: id 3 at version 2 gives 0x300000002.
    const std::uint64_t meshKey = mesh ? (mesh->id() << 32) ^ mesh->version() : 0;
    if (t.version() != boundsTransformVersion_ || meshKey != boundsMeshKey_) {
        worldBounds_ =
            mesh ? mesh->bounds().Transformed(t.localToWorldMatrix()) : Bounds{t.position(), Vector3(0)};
        boundsTransformVersion_ = t.version();
        boundsMeshKey_ = meshKey;
    }
    return worldBounds_;
}

}  // namespace lanehop
