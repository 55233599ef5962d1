// MenuDialogs: the dialogs the main menu opens over itself: the settings with the sound and music
// switches and the way to the credits, the exit question, the coins paid for a watched video, the
// not-enough-coins note and the leaderboard. Each is a card on a dimmer that takes every press; the menu
// stays up behind it.
#pragma once

#include "content/ui/PageTables.h"

namespace lanehop {

class GameObject;
class MainMenuScreens;
class UIPanel;

class MenuDialogs {
public:
    static constexpr const char* kLeaderboardPanel = "Leaderboard";

    // With a credits panel, the settings carry the button that opens it.
    static void BuildSettings(GameObject& panel, MainMenuScreens& menu, GameObject* credits = nullptr);
    static void BuildExit(GameObject& panel, MainMenuScreens& menu);
    // The credits card, opened from the settings; its Back (and the back key) return to the menu.
    static void BuildCredits(GameObject& panel, MainMenuScreens& menu);
    static void BuildRewardedCoins(GameObject& panel, MainMenuScreens& menu);
    static void BuildNotEnoughCoins(GameObject& panel, MainMenuScreens& menu);
    // The leaderboard's own panel under the UI root, hidden until the board is shown.
    static GameObject& BuildLeaderboard(GameObject& root);

    // The dispatcher of a menu panel: its buttons go to the menu by name, its back key to the menu's.
    static UIPanel& Dispatcher(GameObject& panel, MainMenuScreens& menu);
};

}  // namespace lanehop
