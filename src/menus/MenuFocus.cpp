/*
 * Each frame, hands the focus to the target widget, provided no focus is showing, no listed dialog
 * is up and the widget is enabled, interactable and already laid out.
 */
#include "menus/MenuFocus.h"

#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace lanehop {

bool MenuFocus::DialogUp() const {
    for (const Handle<GameObject>& d : dialogs) {
        // A dialog switched on under an inactive parent counts as down; empty handles are skipped.
        if (d && d->activeInHierarchy()) return true;
    }
    return false;
}

void MenuFocus::Update() {
    UISystem* ui = UISystem::Current();
    UISelectable* button = target.get();
    if (!ui || !button || ui->focusVisible() || DialogUp()) return;
    const UIRect* rect = button->rect();
    if (!button->isActiveAndEnabled() || !button->interactable || !rect || !rect->laidOut()) return;
    ui->SetFocus(button);
}

}  // namespace lanehop
