// MenuDialogs: the dialogs the main menu opens over itself: the settings with the sound and music
// switches, the exit question, the coins paid for a watched video, the not-enough-coins note and
// the leaderboard. Each is a card on a dimmer that takes every press; the menu stays up behind it.
#pragma once

#include "content/ui/PageTables.h"

namespace lanehop {

class GameObject;
class MainMenuScreens;
class UIPanel;

class MenuDialogs {
public:
    static constexpr const char* kLeaderboardPanel = "Leaderboard";

    static void BuildSettings(GameObject& panel, MainMenuScreens& menu);
    static void BuildExit(GameObject& panel, MainMenuScreens& menu);
    static void BuildRewardedCoins(GameObject& panel, MainMenuScreens& menu);
    static void BuildNotEnoughCoins(GameObject& panel, MainMenuScreens& menu);
    // The leaderboard's own panel under the UI root, hidden until the board is shown.
    static GameObject& BuildLeaderboard(GameObject& root);

    // The dispatcher of a menu panel: its buttons go to the menu by name, its back key to the menu's.
    static UIPanel& Dispatcher(GameObject& panel, MainMenuScreens& menu);
};

}  // namespace lanehop
