#include "platform/render/MeshRenderer.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/CullGrid.h"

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
    // The last one takes its place: a scene's teardown frees thousands at once.
    auto& all = Registry();
    MeshRenderer* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> m) {
    mesh = std::move(m);
    CullGrid::Renderers().Remeasure(*this);
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    materials.clear();
    if (m) materials.push_back(std::move(m));
}

void MeshRenderer::Awake() {
    if (registered_) return;
    registryIndex_ = Registry().size();
    Registry().push_back(this);
    registered_ = true;
}

// No frame walks the list (culling goes by the grid), so it keeps no order: joining and leaving it
// take constant time, however many renderers a laid block switches on.
void MeshRenderer::OnEnable() {
    if (listed_) return;
    auto& enabled = EnabledList();
    enabledIndex_ = static_cast<std::uint32_t>(enabled.size());
    enabled.push_back(this);
    listed_ = true;
    if (!IsDestroying()) CullGrid::Renderers().Add(*this);
}

// A renderer switched off while in view leaves it at the next visibility pass, which finds it still
// marked visible but gone from the list.
void MeshRenderer::OnDisable() {
    if (!listed_) return;
    Unlist();
    if (visible_) Withdrawn().push_back(Handle<MeshRenderer>(this));
}

void MeshRenderer::OnRespawn() {
    visible_ = false;
    CullGrid::Renderers().SetVisible(*this, false);
}

void MeshRenderer::OnDestroyRequested() {
    CullGrid::Renderers().Remove(*this);
}

void MeshRenderer::Unlist() {
    if (!listed_) return;
    auto& enabled = EnabledList();
    MeshRenderer* last = enabled.back();
    enabled[enabledIndex_] = last;
    last->enabledIndex_ = enabledIndex_;
    enabled.pop_back();
    listed_ = false;
    CullGrid::Renderers().Remove(*this);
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
    const bool spin = spinDegreesPerSecond != 0.0f;
    const std::uint64_t meshKey = mesh ? ((mesh->id() << 32) ^ mesh->version()) * 2 + (spin ? 1 : 0) : 0;
    if (t.version() != boundsTransformVersion_ || meshKey != boundsMeshKey_) {
        const Bounds* local = mesh ? (spin ? &mesh->spinBounds() : &mesh->bounds()) : nullptr;
        worldBounds_ = local ? local->Transformed(t.localToWorldMatrix()) : Bounds{t.position(), Vector3(0)};
        boundsTransformVersion_ = t.version();
        boundsMeshKey_ = meshKey;
    }
    return worldBounds_;
}

Matrix4x4 MeshRenderer::SpinMatrix() const {
    const double turns = Time::timeAsDouble * static_cast<double>(spinDegreesPerSecond) / 360.0;
    const auto degrees = static_cast<float>((turns - std::floor(turns)) * 360.0);
    return glm::rotate(Matrix4x4(1.0f), glm::radians(degrees), Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace lanehop
