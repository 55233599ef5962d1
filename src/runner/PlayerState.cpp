#include "runner/PlayerState.h"

namespace lanehop {

void PlayerState::SetClothesVisible(int, int) {}
void PlayerState::Start() {}

}  // namespace lanehop
