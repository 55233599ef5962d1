// MissionsPage: the main menu's missions panel, built into its panel of the game scene: a card with
// the current set's three tasks (text, bar, count and tick), the set's reward and the way back. The
// panel's Missions component fills it in each time the page is shown.
#pragma once

namespace lanehop {

class GameObject;
class MainMenuScreens;

class MissionsPage {
public:
    static void Build(GameObject& panel, MainMenuScreens& menu);
};

}  // namespace lanehop
