/*
 * Swaps panels by exact button name; a name it does not know falls through without even a click.
 */
#include "menus/ControlSelection.h"

#include "menus/LegacyPanels.h"

namespace lanehop {

void ControlSelection::OnButtonClic(std::string_view ButtonName) {
    if (ButtonName == "AccelarationMode" || ButtonName == "ButtonMode") {
        LegacyPanels::Click();
        LegacyPanels::Show(LoadingMenuParent);
        LegacyPanels::Hide(ControlSelectionParent);
        LegacyPanels::Hide(TotalCoinsParent);
    } else if (ButtonName == "Back") {
        // TotalCoinsParent is left as it is here; only choosing a mode hides it.
        LegacyPanels::Click();
        LegacyPanels::Hide(ControlSelectionParent);
        LegacyPanels::Show(LevelSelectionParent);
    }
}

}  // namespace lanehop
