#include "menus/ActiveLink.h"

namespace lanehop {

void ActiveLink::OnEnable() {
    Set(true);
}

void ActiveLink::OnDisable() {
    Set(false);
}

void ActiveLink::Set(bool active) {
    GameObject* linked = target.get();
    if (linked && !linked->IsDestroying()) linked->SetActive(active);
}

}  // namespace lanehop
