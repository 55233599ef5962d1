// CrossPromoSettings: this build's cross-promotion: the apps listed before any list was downloaded
// (their icons are painted by the game), the eight apps of the simple panel by number, and the
// limits a downloaded list and its icons are read under. Addresses are saved settings (see PrefsKeys),
// not build values, so a build without a server shows the built-in list only.
#pragma once

#include <array>
#include <string_view>

namespace lanehop::CrossPromoSettings {

struct BuiltInApp {
    std::string_view iconSprite;  // painted at start-up under this name
    std::string_view storeId;
    std::string_view name;
};

inline constexpr std::array<BuiltInApp, 4> BuiltInApps = {{
    {"MoreAppsPonds", "io.github.lanehop.ponds", "Puzzle Ponds"},
    {"MoreAppsRocket", "io.github.lanehop.rocket", "Rocket Hopper"},
    {"MoreAppsChef", "io.github.lanehop.chef", "Tiny Chef"},
    {"MoreAppsBlocks", "io.github.lanehop.blocks", "Block Garden"},
}};

// The simple panel's buttons "1" to "8" open these, in order.
inline constexpr std::array<std::string_view, 8> PanelApps = {
    "io.github.lanehop.ponds",  "io.github.lanehop.rocket", "io.github.lanehop.chef",
    "io.github.lanehop.blocks", "io.github.lanehop.sails",  "io.github.lanehop.stars",
    "io.github.lanehop.golf",   "io.github.lanehop.bakery",
};

// Files in the data folder.
inline constexpr std::string_view DescriptorFile = "adsMore.json";
inline constexpr std::string_view IconSuffix = ".png";
inline constexpr std::string_view OldIconPrefix = "MoreAppIcon_";  // icons of the list's older naming

// Icons are shown at most this many pixels a side; larger pictures are refused before decoding.
inline constexpr int MaxIconSide = 1024;

}  // namespace lanehop::CrossPromoSettings
