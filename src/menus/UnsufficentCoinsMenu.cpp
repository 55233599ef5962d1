/*
 * Swaps the note for the main panel on one exact, case-sensitive button name.
 */
#include "menus/UnsufficentCoinsMenu.h"

#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/SoundController.h"

namespace lanehop {

void UnsufficentCoinsMenu::OnButtonClick(std::string_view ButtonName) {
    if (ButtonName != "Ok") return;
    PanelAnim::Show(MainPanel.get(), true);
    PanelAnim::Show(UnsufficentMenu.get(), false);
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
    // currentScreen is shared by the menus, so it has to change along with the panels shown.
    MainMenuScreens::currentScreen = MainMenuScreens::MenuScreens::MainMenu;
}

}  // namespace lanehop
