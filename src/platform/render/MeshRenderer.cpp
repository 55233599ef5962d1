#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace lanehop {

namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}

std::vector<MeshRenderer*>& EnabledList() {
    static std::vector<MeshRenderer*> enabled;
    return enabled;
}
}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    if (material) materials.push_back(std::move(material));
}

MeshRenderer::~MeshRenderer() {
    Unlist();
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

void MeshRenderer::OnEnable() {
    if (enabledIndex_ >= 0) return;
    auto& enabled = EnabledList();
    enabledIndex_ = static_cast<int>(enabled.size());
    enabled.push_back(this);
}

// A renderer switched off while in view leaves it at the next visibility pass, which finds it still
// marked visible but gone from the list.
void MeshRenderer::OnDisable() {
    if (enabledIndex_ < 0) return;
    Unlist();
    if (visible_) Withdrawn().push_back(Handle<MeshRenderer>(this));
}

void MeshRenderer::Unlist() {
    if (enabledIndex_ < 0) return;
    auto& enabled = EnabledList();
    const auto at = static_cast<std::size_t>(enabledIndex_);
    enabled[at] = enabled.back();
    enabled[at]->enabledIndex_ = enabledIndex_;
    enabled.pop_back();
    enabledIndex_ = -1;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
    return EnabledList();
}

std::vector<Handle<MeshRenderer>>& MeshRenderer::Withdrawn() {
    static std::vector<Handle<MeshRenderer>> withdrawn;
    return withdrawn;
}

const Bounds& MeshRenderer::bounds() const {
    const Transform& t = transform();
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
