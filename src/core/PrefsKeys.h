// PrefsKeys: the name, kind and reader default of every saved-progress key, so no code spells a key twice.
#pragma once

#include <array>
#include <cassert>
#include <string>
#include <string_view>

namespace lanehop::PrefsKeys {

// Coins and results.
inline constexpr std::string_view TotalCoins = "TotalCoins";  // int: the coin balance
inline constexpr int TotalCoinsDefault = 0;
inline constexpr std::string_view AddMissionCoins = "AddMissionCoins";  // int: reward of the last mission set
inline constexpr int AddMissionCoinsDefault = 0;
inline constexpr std::string_view BestDistance = "BestDistance";  // float: best run distance
inline constexpr float BestDistanceDefault = 0.0f;
inline constexpr std::string_view PlayTimeNum = "PlayTimeNum";  // int: number of the next end screen
inline constexpr int PlayTimeNumDefault = 1;

// Power-up store: upgrade levels 0..4 (4 is full).
inline constexpr std::string_view MagnetPower = "MagnetPower";  // int
inline constexpr std::string_view Multiplier = "Multiplier";    // int
inline constexpr std::string_view Fly = "Fly";                  // int
inline constexpr std::string_view Jump = "Jump";                // int
inline constexpr int UpgradeLevelDefault = 0;
inline constexpr int UpgradeLevelFull = 4;

// Power-up store: price of the next upgrade.
inline constexpr std::string_view MagnetCost = "MagnetCost";  // int
inline constexpr int MagnetCostDefault = 1000;
inline constexpr std::string_view MultiplierCost = "MultiplierCost";  // int
inline constexpr int MultiplierCostDefault = 2000;
inline constexpr std::string_view FlyCost = "FlyCost";  // int
inline constexpr int FlyCostDefault = 3000;
inline constexpr std::string_view JumpCost = "JumpCost";  // int
inline constexpr int JumpCostDefault = 4000;

// Power-up strengths.
inline constexpr std::string_view MagnetCountIngame = "MagnetCount_Ingame";  // int
inline constexpr int MagnetCountIngameDefault = 1;
inline constexpr std::string_view MultiplierCountIngame =
    "MultiplierCount_Ingame";  // int: base score multiplier
inline constexpr int MultiplierCountIngameDefault = 1;
// The timer bars read these two with 1 where every other reader passes 0; a fresh install shows the
// difference.
inline constexpr std::string_view FlyPowerIngame = "FlyPower_Ingame";  // int
inline constexpr int FlyPowerIngameDefault = 0;
inline constexpr int FlyPowerIngameTimerBarsDefault = 1;
inline constexpr std::string_view JumpPowerIngame = "JumpPower_Ingame";  // int
inline constexpr int JumpPowerIngameDefault = 0;
inline constexpr int JumpPowerIngameTimerBarsDefault = 1;

// Missions. The counters count down and may go below 0; a task is done at 0 or less.
inline constexpr std::string_view Mission =
    "Mission";  // int: current set 1..10, 0 before the first, 11 after
inline constexpr int MissionDefault = 0;
inline constexpr std::string_view StartDailes = "startDailes";  // int: first set has been set up
inline constexpr int StartDailesDefault = 0;
inline constexpr std::string_view MissionCoinsCount = "MissionCoinsCount";              // int counter
inline constexpr std::string_view MissionMagnetPowerCount = "MissionMagnetPowerCount";  // int counter
inline constexpr std::string_view Mission2XPowerCount = "Mission2XPowerCount";          // int counter
inline constexpr std::string_view MissionJumpPowerCount = "MissionJumpPowerCount";      // int counter
inline constexpr std::string_view MissionFlyPowerCount = "MissionFlyPowerCount";        // int counter
inline constexpr std::string_view MissionJumpCount = "MissionJumpCount";                // int counter
inline constexpr std::string_view MissionRollSlideCount = "MissionRoll/SlideCount";     // int counter
inline constexpr int MissionCounterDefault = 0;

// Missions: in-run notice flag of a task.
inline constexpr std::string_view CollectCoins = "CollectCoins";  // int flag
inline constexpr std::string_view FlyPower = "FlyPower";          // int flag
inline constexpr std::string_view TwoXPower = "2XPower";          // int flag
inline constexpr std::string_view JumpPower = "JumpPower";        // int flag
inline constexpr std::string_view RollSlide = "Roll/Slide";       // int flag
inline constexpr std::string_view JumpCount = "JumpCount";        // int flag
inline constexpr int NoticeNone = 0;
inline constexpr int NoticeArmed = 1;
inline constexpr int NoticeAnnounced = 2;
inline constexpr int NoticeDefault = NoticeNone;

// Tutorial: how often it was shown; it is shown while the value is at most 1.
inline constexpr std::string_view Tutorials = "tutorials";  // int
inline constexpr int TutorialsDefault = 0;

// Characters.
inline constexpr std::string_view PlayerCatState = "PlayerCatState";    // int: 1 when the cat is owned
inline constexpr std::string_view PlayerBearState = "PlayerBearState";  // int: 1 when the bear is owned
inline constexpr int PlayerStateDefault = 0;
inline constexpr std::string_view CurrentPlayer = "CurrentPlayer";  // int: 0 bunny, 1 cat, 2 bear
inline constexpr int CurrentPlayerDefault = 0;
inline constexpr std::string_view SelectedPlayer = "SelectedPlayer";  // int, never written
inline constexpr int SelectedPlayerDefault = 0;

// Character N (1..5) of the older carousel is bought: int, default 0.
inline constexpr int CarouselCharacterCount = 5;
inline constexpr int IsPlayerPurchasedDefault = 0;
inline std::string IsPlayerPurchased(int n) {
    return "isPlayer" + std::to_string(n) + "Purchased";
}

// Wardrobe, under an animal's save prefix. All int, default 0; item 0 of a slot always counts as owned.
inline constexpr int OutfitSlotCount = 5;
inline constexpr int OutfitDefault = 0;

namespace detail {
// "Fouth" has no r: saved progress already uses that spelling.
inline constexpr std::array<std::string_view, OutfitSlotCount> WornSuffix = {"First", "Second", "Third",
                                                                             "Fouth", "Fifth"};
inline constexpr std::array<std::string_view, OutfitSlotCount> OwnedSuffix = {"One", "Two", "Three", "Four",
                                                                              "Five"};
inline bool IsSlot(int slot) {
    return slot >= 0 && slot < OutfitSlotCount;
}
}  // namespace detail

// Worn item index of clothing slot 0..4.
inline std::string OutfitWorn(std::string_view prefix, int slot) {
    assert(detail::IsSlot(slot));
    if (!detail::IsSlot(slot)) return {};
    return std::string(prefix).append(detail::WornSuffix[static_cast<std::size_t>(slot)]);
}

// 1 when item of slot 0..4 is owned.
inline std::string OutfitOwned(std::string_view prefix, int slot, int item) {
    assert(detail::IsSlot(slot));
    if (!detail::IsSlot(slot)) return {};
    return std::string(prefix).append(detail::OwnedSuffix[static_cast<std::size_t>(slot)]) +
           std::to_string(item);
}

// Number of items bought in slot n - 1, n = 1..5.
inline std::string OutfitUnlock(std::string_view prefix, int n) {
    return std::string(prefix).append("Unlock") + std::to_string(n);
}

// Chapter N (1..4) is unlocked at 1 or more: int, default 0.
inline constexpr int ChapterCount = 4;
inline constexpr int ChapterDefault = 0;
inline std::string Chapter(int n) {
    return "Chapter" + std::to_string(n);
}

// Settings: 1 means on.
inline constexpr std::string_view SoundOn = "SoundOn";  // int
inline constexpr int SoundOnDefault = 1;
inline constexpr std::string_view MusicOn = "MusicOn";  // int
inline constexpr int MusicOnDefault = 1;

// Advertising: which networks answer, "none" or "demo" (the --ads flag wins over it). Text.
inline constexpr std::string_view Ads = "ads";
inline constexpr std::string_view AdsDefault = "none";

// Cross-promotion: day of the last cache write. Text; readers test for presence instead of passing a default.
inline constexpr std::string_view UpdateAdsMoreTime1 = "UpdateAdsMoreTime1";
// Cross-promotion: where its list comes from (the --more-apps-url flag wins over it) and the image
// server's base address (default: "image/" beside the list). Text; empty: only the built-in list.
inline constexpr std::string_view MoreAppsUrl = "more_apps_url";
inline constexpr std::string_view MoreAppsImages = "more_apps_images";

// Screenshot tools: running number in file names.
inline constexpr std::string_view Number = "number";  // int
inline constexpr int NumberDefault = 0;

}  // namespace lanehop::PrefsKeys
