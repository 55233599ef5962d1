#include "menus/LegacyPanels.h"

#include "menus/PanelAnim.h"
#include "menus/SoundController.h"

namespace lanehop {

// A page panel comes and goes with its own clips; a plain object is switched on or off.
void LegacyPanels::Show(const Handle<GameObject>& panel) {
    GameObject* go = panel.get();
    if (!go) return;
    if (PanelAnim* anim = go->GetComponent<PanelAnim>()) {
        anim->SetVisible(true, false);
    } else {
        go->SetActive(true);
    }
}

void LegacyPanels::Hide(const Handle<GameObject>& panel) {
    GameObject* go = panel.get();
    if (!go) return;
    if (PanelAnim* anim = go->GetComponent<PanelAnim>()) {
        anim->SetVisible(false, false);
    } else {
        go->SetActive(false);
    }
}

void LegacyPanels::Click() {
    if (SoundController* sound = SoundController::Static) sound->playSoundFromName("Click");
}

}  // namespace lanehop
