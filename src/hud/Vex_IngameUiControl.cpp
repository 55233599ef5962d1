#include "hud/Vex_IngameUiControl.h"

#include <string>

namespace lanehop {

void Vex_IngameUiControl::UpdateProjectileCountText(int count) {
    if (UILabel* label = ProjectileCountText.get()) label->text = std::to_string(count);
}

void Vex_IngameUiControl::Start() {
    Static = this;
}

void Vex_IngameUiControl::OnDestroy() {
    if (Static == this) Static = nullptr;
}

}  // namespace lanehop
