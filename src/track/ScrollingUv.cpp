/*
 * Adds to a texture offset each frame, then writes it to a private clone of the chosen material.
 */
#include "track/ScrollingUv.h"

#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace lanehop {

void ScrollingUv::LateUpdate() {
    uvOffset += uvAnimationRate * Time::deltaTime;
    Apply();
}

void ScrollingUv::Apply() {
    MeshRenderer* r = GetComponent<MeshRenderer>();
    if (!r || !r->enabled()) return;
    if (materialIndex < 0 || materialIndex >= static_cast<int>(r->materials.size())) return;
    std::shared_ptr<Material>& slot = r->materials[static_cast<std::size_t>(materialIndex)];
    if (!slot) return;
    // Clones only when the slot holds a material other than our copy, so a replaced material is
    // cloned once, not every frame.
    if (slot != own_) {
        own_ = slot->Clone();
        slot = own_;
    }
    own_->SetTextureOffset(textureName, uvOffset);
}

}  // namespace lanehop
