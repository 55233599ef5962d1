// AdSettings: the advertising identifiers of this build: network A's ad units, network B's game and
// its two video placements. They are build settings, changed per build and nowhere else; the
// desktop build's values are answered only by the demo providers.
#pragma once

#include <string_view>

namespace lanehop::AdSettings {

// Network A ad units.
inline constexpr std::string_view BannerId = "desktop-banner";
inline constexpr std::string_view InterstitialId = "desktop-interstitial";
inline constexpr std::string_view RewardAdId = "desktop-rewarded";

// Network B game and placements.
inline constexpr std::string_view GameId = "desktop-game";
inline constexpr std::string_view DefaultVideoPlacement = "Video";
inline constexpr std::string_view RewardedVideoPlacement = "RewardedVideo";

// When ads may first count as ready: the start date, month/day/year with 24-hour time, plus days.
inline constexpr std::string_view StartDate = "08/23/2023 00:11:55";
inline constexpr int StartDelayDays = 7;

}  // namespace lanehop::AdSettings
