/*
 * Answers its two buttons by exact name and ignores all other names.
 */
#include "menus/ExitParent.h"

#include "menus/LegacyPanels.h"
#include "platform/engine/Application.h"

namespace lanehop {

void ExitParent::OnButtonClick(std::string_view ButtonName) {
    if (ButtonName == "Yes") {
        LegacyPanels::Click();
        Application::Quit();
    } else if (ButtonName == "No") {
        LegacyPanels::Click();
        // "No" swaps this one panel for two, the main menu and the coin total.
        LegacyPanels::Hide(exitParent);
        LegacyPanels::Show(mainMenuParent);
        LegacyPanels::Show(totalCoinsParent);
    }
}

}  // namespace lanehop
