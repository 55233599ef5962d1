#include "runner/OutfitDresser.h"

#include <cstddef>

#include "core/PrefsKeys.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void OutfitDresser::ShowObject(const std::vector<Handle<GameObject>>& set, int index) {
    for (std::size_t j = 0; j < set.size(); ++j) {
        GameObject* item = set[j].get();
        if (!item) continue;
        if (static_cast<int>(j) == index) {
            item->SetActive(true);
        } else if (item->activeSelf()) {
            item->SetActive(false);
        }
    }
}

void OutfitDresser::ShowMaterial(MeshRenderer* renderer,
                                 const std::vector<std::shared_ptr<Material>>& materials, int index) {
    if (!renderer || index < 0 || static_cast<std::size_t>(index) >= materials.size()) return;
    renderer->SetMaterial(materials[static_cast<std::size_t>(index)]);
}

int OutfitDresser::Worn(std::string_view prefix, int slot) {
    return PrefsStore::GetInt(PrefsKeys::OutfitWorn(prefix, slot), PrefsKeys::OutfitDefault);
}

}  // namespace lanehop
