/*
 * Shows one item of an outfit slot, either by switching objects on and off or by swapping a
 * renderer's material. Show picks the way by slot number, and Worn reads the saved index that can
 * be passed to it. No state is kept here; the sets and renderers belong to the caller.
 */
#include "runner/OutfitDresser.h"

#include <cstddef>

#include "core/PrefsKeys.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

void OutfitDresser::ShowObject(const std::vector<Handle<GameObject>>& set, int index,
                               const ItemMaker& makeItem, int type) {
    // Tests for a negative index before the cast, which would turn -1 into a huge number, and for
    // an empty makeItem, as calling an empty std::function throws.
    if (index >= 0 && static_cast<std::size_t>(index) < set.size() && makeItem) {
        if (GameObject* item = set[static_cast<std::size_t>(index)].get()) makeItem(*item, type, index);
    }
    // Goes through the whole set, so a previous item is hidden without being remembered; empty
    // handles are skipped.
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
    // With 3 materials, index 3 or -1 returns here and the renderer keeps what it had.
    if (!renderer || index < 0 || static_cast<std::size_t>(index) >= materials.size()) return;
    renderer->SetMaterial(materials[static_cast<std::size_t>(index)]);
}

void OutfitDresser::Show(const Slots& slots, int type, int index) {
    switch (type) {
        case 0:
            ShowObject(slots.one, index, slots.makeItem, 0);
            break;
        case 1:
            ShowObject(slots.two, index, slots.makeItem, 1);
            break;
        case 2:
            ShowObject(slots.three, index, slots.makeItem, 2);
            break;
        case 3:
            ShowMaterial(slots.body, slots.bodyMaterials, index);
            break;
        case 4:
            ShowMaterial(slots.face, slots.faceMaterials, index);
            break;
        default:
            break;
    }
}

int OutfitDresser::Worn(std::string_view prefix, int slot) {
    return PrefsStore::GetInt(PrefsKeys::OutfitWorn(prefix, slot), PrefsKeys::OutfitDefault);
}

}  // namespace lanehop
