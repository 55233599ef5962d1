// MenuIcons: the icons of the menus and pages (sound and music switches, medal, lock, home, video),
// drawn in code like the HUD's and registered with the sprite library under the names below. The
// play icon is the HUD's (HudIcons::kPlay).
#pragma once

namespace lanehop {

class MenuIcons {
public:
    static constexpr const char* kSoundOn = "MenuSoundOn";
    static constexpr const char* kSoundOff = "MenuSoundOff";
    static constexpr const char* kMusicOn = "MenuMusicOn";
    static constexpr const char* kMusicOff = "MenuMusicOff";
    static constexpr const char* kMedal = "MenuMedal";
    static constexpr const char* kLock = "MenuLock";
    static constexpr const char* kHome = "MenuHome";
    static constexpr const char* kVideo = "MenuVideo";

    // Registers every icon the library does not hold yet.
    static void Register();
};

}  // namespace lanehop
