/*
 * Polls every frame and, once the HUD reports the game-end menu and the page named "GameEndMenu"
 * holds no UIButton, turns a key or click into a button name for MainMenuScreens. Nothing is
 * remembered between frames.
 */
#include "menus/MenuKeys.h"

#include <vector>

#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/UIAssistant.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"

namespace lanehop {

namespace {
// A click on a widget is that widget's, not a replay.
bool GoPressed() {
    return Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return) ||
           (Input::GetMouseButtonDown(0) && !Input::IsPointerOverGameObject());
}

// With no HUD present the run counts as not ended, so the keys do nothing.
bool RunHasEnded() {
    const Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    return hud && hud->isShowGameEndMenu;
}
}  // namespace

bool MenuKeys::EndScreenHasButtons() {
    const UIAssistant* pages = UIAssistant::main;
    if (!pages) return false;
    std::vector<UIButton*> buttons;
    for (const Handle<PanelAnim>& h : pages->panels) {
        const PanelAnim* panel = h.get();
        if (!panel || panel->page.name != "GameEndMenu") continue;
        // The true takes in inactive buttons as well, so a page still switched off already counts.
        panel->gameObject().GetComponentsInChildren<UIButton>(buttons, true);
        if (!buttons.empty()) return true;
    }
    return false;
}

void MenuKeys::Update() {
    MainMenuScreens* menu = MainMenuScreens::main;
    // The panel search comes last, so it runs only after a run has ended.
    if (menu && RunHasEnded() && !EndScreenHasButtons()) OnRunEnded(*menu);
}

void MenuKeys::OnRunEnded(MainMenuScreens& menu) {
    // Tested first, so a replay wins over Escape when both are pressed in one frame.
    if (GoPressed()) {
        menu.OnButtunClick("PlayAgain");
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        menu.OnButtunClick("Home");
    }
}

}  // namespace lanehop
