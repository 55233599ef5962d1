#include "menus/MenuKeys.h"

#include "core/GameController.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenuScreens.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"

namespace lanehop {

namespace {
// A click on a widget is that widget's, not a Play.
bool GoPressed() {
    return Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return) ||
           (Input::GetMouseButtonDown(0) && !Input::IsPointerOverGameObject());
}

bool RunHasEnded() {
    const Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    return hud && hud->isShowGameEndMenu;
}
}  // namespace

void MenuKeys::Update() {
    MainMenuScreens* menu = MainMenuScreens::main;
    const GameController* gc = GameController::Static;
    if (!menu || !gc) return;
    if (RunHasEnded()) {
        OnRunEnded(*menu);
        return;
    }
    // A run's keys are the HUD's (Escape and P pause it), so nothing here answers them.
    if (gc->currentGameState != GameState::SelectPlayer) return;
    if (MainMenuScreens::currentScreen != MainMenuScreens::MenuScreens::MainMenu) return;
    if (GoPressed()) {
        menu->OnButtunClick("PlayButton");
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        Application::Quit();
    }
}

void MenuKeys::OnRunEnded(MainMenuScreens& menu) {
    if (GoPressed()) {
        menu.OnButtunClick("PlayAgain");
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        menu.OnButtunClick("Home");
    }
}

}  // namespace lanehop
