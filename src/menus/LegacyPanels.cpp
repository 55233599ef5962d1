#include "menus/LegacyPanels.h"

#include "menus/SoundController.h"

namespace lanehop {

void LegacyPanels::Show(const Handle<GameObject>& panel) {
    if (GameObject* go = panel.get()) go->SetActive(true);
}

void LegacyPanels::Hide(const Handle<GameObject>& panel) {
    if (GameObject* go = panel.get()) go->SetActive(false);
}

void LegacyPanels::Click() {
    if (SoundController* sound = SoundController::Static) sound->playSoundFromName("Click");
}

}  // namespace lanehop
