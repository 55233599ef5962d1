// MoreAppsPage: the more-apps page over the main menu (a card with the scrolling list of other apps,
// the way to the simple panel and to every app of the maker), the simple panel with its eight
// numbered apps, and the object that runs them, whose built-in list fills the page before any list
// was downloaded. The menu's "More" button opens the page; it shows only while the list has apps.
#pragma once

#include "content/ui/PageTables.h"

namespace lanehop {

class GameObject;
class MainMenuScreens;

class MoreAppsPage {
public:
    static constexpr const char* kPage = "MoreApps";
    static constexpr const char* kPanel = "MorePanel";

    // moreButton: the menu's button that opens the page.
    static void Build(const PageTables::Built& pages, MainMenuScreens& menu, GameObject& moreButton);
};

}  // namespace lanehop
