#include "runner/PlayerState.h"

#include "platform/render/MeshRenderer.h"
#include "runner/OutfitDresser.h"

namespace lanehop {

void PlayerState::SetClothesVisible(int type, int index) {
    OutfitDresser::Show(
        {ClothesOne, ClothesTwo, ClothesThree, rend.get(), ClothesFour, FaceRend.get(), Face, MakeItem}, type,
        index);
}

// The runner wears what was confirmed (or bought) in the dressing room for this animal.
void PlayerState::Start() {
    for (int slot = 0; slot < OutfitDresser::kSlots; ++slot) {
        SetClothesVisible(slot, OutfitDresser::Worn(SavePath, slot));
    }
}

}  // namespace lanehop
