// MenuContent: the main menu of the game scene and the pages it opens (settings, exit, the rewarded
// coins and not-enough-coins notes), built into their pages and wired to the menu controller.
#pragma once

#include "content/ui/PageTables.h"

namespace lanehop {

class MainMenuScreens;

class MenuContent {
public:
    static void Build(const PageTables::Built& pages, MainMenuScreens& menu);
};

}  // namespace lanehop
