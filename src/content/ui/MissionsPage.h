// MissionsPage: the main menu's missions panel, built into its panel of the game scene.
#pragma once

namespace lanehop {

class GameObject;
class MainMenuScreens;

class MissionsPage {
public:
    static void Build(GameObject& panel, MainMenuScreens& menu);
};

}  // namespace lanehop
