#include "runner/PlayerState.h"

#include "platform/render/MeshRenderer.h"
#include "runner/OutfitDresser.h"

namespace lanehop {

void PlayerState::SetClothesVisible(int type, int index) {
    switch (type) {
        case 0:
            OutfitDresser::ShowObject(ClothesOne, index);
            break;
        case 1:
            OutfitDresser::ShowObject(ClothesTwo, index);
            break;
        case 2:
            OutfitDresser::ShowObject(ClothesThree, index);
            break;
        case 3:
            OutfitDresser::ShowMaterial(rend.get(), ClothesFour, index);
            break;
        case 4:
            OutfitDresser::ShowMaterial(FaceRend.get(), Face, index);
            break;
        default:
            break;
    }
}

// The runner wears what was confirmed (or bought) in the dressing room for this animal.
void PlayerState::Start() {
    for (int slot = 0; slot < OutfitDresser::kSlots; ++slot) {
        SetClothesVisible(slot, OutfitDresser::Worn(SavePath, slot));
    }
}

}  // namespace lanehop
