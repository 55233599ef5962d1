// MainMenuScreens: the menu controller of the game scene. It shows the main menu, dispatches the
// menu buttons by name and starts a run with the runner set-up of the chosen chapter. Its screens
// are pages of the scene's page switcher (UIAssistant::main), shown and hidden by page name.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Engine.h"

namespace lanehop {

class PlayerController;

class MainMenuScreens : public Component {
public:
    enum class MenuScreens : int {
        MainMenu = 0,
        UnSufficentCoinsMenu = 1,
        StoreMenu = 2,
        Missions = 3,
        ExitPanel = 4,
        SettingPanel = 5,
        HudMenu = 6,
        PauseMenu = 7,
        GameEndMenu = 8,
        ContinueScreen = 9,
        Tutorials = 10,
        UnSufficentCoisGameOver = 11,
        RewardedCoinsPanel = 12,
        SelectPlayer = 13,
        MoreAppFullScene = 14,
        CredtsMenu = 16,
        VideoPanel = 17
    };

    static inline MainMenuScreens* main = nullptr;
    static inline MenuScreens currentScreen = MenuScreens::MainMenu;

    // Scene data.
    Handle<GameObject> MainMenuParent, LoadingMenuParent, UnSufficentCoinsMenuParent, StoreMenuParent,
        missionsParent, SettingParent, ExitParent, UnSufficentCoinsForPlayerSelect;
    Handle<GameObject> HudMenuParent;
    Handle<GameObject> PlayersParent;
    std::array<Handle<GameObject>, 4> ScenePlayers;  // ScenePlayer1..4, one runner set-up per chapter
    Handle<GameObject> CurvedController;

    Handle<PlayerController> PC;

    void OnButtunClick(std::string_view ButtonName);
    void ReadyGo();
    void PlayAgain();
    void ShowHudMenu();
    void DeActive();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayClick();
};

}  // namespace lanehop
