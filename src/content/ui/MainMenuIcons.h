// MainMenuIcons: the icons of the main menu's buttons (settings, share, rate, more games, exit and
// the progression screens), drawn in code like the HUD's and registered with the sprite library under
// the names below. Play, coins, the medal, the lock and the video are the HUD's and MenuIcons'.
#pragma once

namespace lanehop {

class MainMenuIcons {
public:
    static constexpr const char* kSettings = "MainMenuSettings";
    static constexpr const char* kShare = "MainMenuShare";
    static constexpr const char* kRate = "MainMenuRate";
    static constexpr const char* kMore = "MainMenuMore";
    static constexpr const char* kExit = "MainMenuExit";
    static constexpr const char* kMissions = "MainMenuMissions";
    static constexpr const char* kStore = "MainMenuStore";
    static constexpr const char* kDressingRoom = "MainMenuDressingRoom";
    static constexpr const char* kMap = "MainMenuMap";

    // Registers every icon the library does not hold yet.
    static void Register();
};

}  // namespace lanehop
