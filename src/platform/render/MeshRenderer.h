// MeshRenderer: draws a shared mesh with its materials (material i draws sub-mesh i) and reports
// when it enters or leaves every camera's view (OnBecameVisible / OnBecameInvisible on its object).
// Enabling and disabling add it to and take it from the list the render system walks each frame, so
// pooled and switched-off renderers cost nothing there.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Bounds.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace lanehop {

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    // Swap the mesh of an enabled renderer through SetMesh, so the culling grid measures it again.
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    // Per-renderer colour multiplied into the material's; kept out of the material so batching holds.
    Color tint{1.0f};
    // Turns the drawn mesh about the object's own up axis at this many degrees a second of game time,
    // without touching the transform: a look, not a motion. Colliders and children do not turn, and
    // culling uses a box that holds every angle, so a spinning renderer is never measured again.
    // Set it before the renderer is enabled.
    float spinDegreesPerSecond = 0.0f;
    // The mesh's turn for now, to be multiplied after the object's world matrix.
    Matrix4x4 SpinMatrix() const;

    // The first material (shared with every renderer that uses it), or nullptr.
    Material* material() const { return materials.empty() ? nullptr : materials[0].get(); }
    void SetMaterial(std::shared_ptr<Material> m);
    void SetMesh(std::shared_ptr<Mesh> m);

    // True while some camera sees it, as of the last visibility pass.
    bool isVisible() const { return visible_; }
    // World-space box of the mesh under the object's transform.
    const Bounds& bounds() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A recycled copy's renderer starts unseen, as a new one does: a withdrawal the visibility pass
    // passed over (its object was being destroyed then) does not carry into the next use.
    void OnRespawn() override;
    // A renderer about to go is culled no more.
    void OnDestroyRequested() override;

    // Every renderer made (and woken) and not yet freed, enabled or not, in no particular order.
    static const std::vector<MeshRenderer*>& All();
    // The renderers enabled on active objects, in no particular order.
    static const std::vector<MeshRenderer*>& Enabled();

private:
    friend class RenderSystem;
    friend class CullGrid;

    void Unlist();
    // Renderers disabled while visible, for the render system to report invisible.
    static std::vector<Handle<MeshRenderer>>& Withdrawn();

    bool visible_ = false;
    bool registered_ = false;
    std::size_t registryIndex_ = 0;   // place in All()
    bool listed_ = false;             // in Enabled()
    std::uint32_t enabledIndex_ = 0;  // place in Enabled() while listed
    int cullSlot_ = -1;               // its entry in CullGrid::Renderers()
    // Place in the render system's last sorted draw list, and which sort that was.
    mutable std::uint32_t drawRank_ = 0;
    mutable std::uint32_t rankStamp_ = 0;
    mutable Bounds worldBounds_;
    mutable std::uint32_t boundsTransformVersion_ = 0;
    mutable std::uint64_t boundsMeshKey_ = 0;
};

}  // namespace lanehop
