// StorePage: the main menu's power-up store page, built into its panel of the game scene.
#pragma once

namespace lanehop {

class GameObject;
class MainMenuScreens;

class StorePage {
public:
    static void Build(GameObject& panel, MainMenuScreens& menu);
};

}  // namespace lanehop
