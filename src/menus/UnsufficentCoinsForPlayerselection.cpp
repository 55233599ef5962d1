/*
 * Answers one exact button name by swapping the note for the main panel and recording the main
 * menu as the current screen.
 */
#include "menus/UnsufficentCoinsForPlayerselection.h"

#include "menus/MainMenuScreens.h"
#include "menus/PanelAnim.h"
#include "menus/SoundController.h"

namespace lanehop {

void UnsufficentCoinsForPlayerselection::OnButtonClick(std::string_view ButtonName) {
    if (ButtonName != "ok") return;
    // With no SoundController the click is skipped and the panels still switch.
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
    PanelAnim::Show(UnsufficentCoinsForPlayerselectionMenu.get(), false);
    PanelAnim::Show(MainPanel.get(), true);
    MainMenuScreens::currentScreen = MainMenuScreens::MenuScreens::MainMenu;
}

}  // namespace lanehop
