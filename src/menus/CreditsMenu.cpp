/*
 * Names are matched exactly, and anything but "Back" leaves the panels untouched and makes no
 * click.
 */
#include "menus/CreditsMenu.h"

#include "menus/LegacyPanels.h"

namespace lanehop {

void CreditsMenu::OnButtonClick(std::string_view ButtonName) {
    if (ButtonName != "Back") return;
    LegacyPanels::Hide(CreditsMenuParent);
    LegacyPanels::Show(MainMenuParent);
    LegacyPanels::Click();
}

}  // namespace lanehop
