// PlayerSelectPage: the game scene's ninja carousel: its page over the dojo stage (name, price,
// strength, the arrows, the run or buy button and Back), the purchase question, the two
// not-enough-coins notes and the loading panel that Run opens, wired to the menu controller.
#pragma once

#include "content/ui/PageTables.h"

namespace lanehop {

class MainMenuScreens;

class PlayerSelectPage {
public:
    static constexpr const char* kPage = "PlayerSelect";
    static constexpr const char* kBuyPopUp = "buyPopUp";
    static constexpr const char* kNotEnoughForPlayer = "UnsufficentCoinsForPlayerselection";
    static constexpr const char* kNotEnough = "UnsufficentCoinsMenu";
    static constexpr const char* kLoading = "loadingParent";

    static void Build(const PageTables::Built& pages, MainMenuScreens& menu);
};

}  // namespace lanehop
