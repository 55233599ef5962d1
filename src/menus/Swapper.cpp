#include "menus/Swapper.h"

namespace lanehop {

void Swapper::Begin() {}
void Swapper::Jump() {}
void Swapper::SetClothesVisible(int, int) {}
void Swapper::Init(int type) {
    CurrentClothesType = type;
}
void Swapper::SetUIState() {}
void Swapper::ChangePrevious() {}
void Swapper::ChangeNext() {}
void Swapper::ClickConfirm() {}
void Swapper::ClickBuy(int) {}
int Swapper::ItemCount(int) const {
    return 0;
}

}  // namespace lanehop
