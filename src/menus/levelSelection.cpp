/*
 * Maps button names to level names, stores the choice in a static string shared by all instances,
 * and hides the panel; BACK hides it and leaves the last choice as it was.
 */
#include "menus/levelSelection.h"

#include "menus/LegacyPanels.h"

namespace lanehop {

void levelSelection::OnButtonClick(std::string_view ButtonName) {
    if (ButtonName == "Level1") {
        Choose("GamePlay");
    } else if (ButtonName == "Level2") {
        Choose("cityGameplay");
    } else if (ButtonName == "Level3") {
        // Same steps as Choose, except that the click comes first.
        LegacyPanels::Click();
        levelName = "NightGameplay";
        LegacyPanels::Hide(LevelSelectionParent);
    } else if (ButtonName == "BACK") {
        LegacyPanels::Hide(LevelSelectionParent);
        LegacyPanels::Click();
    }
}

void levelSelection::Choose(std::string_view level) {
    levelName = level;
    LegacyPanels::Hide(LevelSelectionParent);
    LegacyPanels::Click();
}

}  // namespace lanehop
