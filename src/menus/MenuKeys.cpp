#include "menus/MenuKeys.h"

#include "core/GameController.h"
#include "menus/MainMenuScreens.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"

namespace lanehop {

void MenuKeys::Update() {
    MainMenuScreens* menu = MainMenuScreens::main;
    const GameController* gc = GameController::Static;
    if (!menu || !gc || gc->currentGameState != GameState::SelectPlayer) return;
    if (MainMenuScreens::currentScreen != MainMenuScreens::MenuScreens::MainMenu) return;
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return) ||
        Input::GetMouseButtonDown(0)) {
        menu->OnButtunClick("PlayButton");
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        Application::Quit();
    }
}

}  // namespace lanehop
