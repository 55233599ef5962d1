// HudIcons: the HUD's icons, drawn in code as small anti-aliased textures and registered with the
// sprite library under the names below (the multiplier's "x2" badge is made of widgets instead).
#pragma once

namespace lanehop {

class HudIcons {
public:
    static constexpr const char* kCoin = "HudCoin";
    static constexpr const char* kMagnet = "HudMagnet";
    static constexpr const char* kJetPack = "HudJetPack";
    static constexpr const char* kShoes = "HudShoes";
    static constexpr const char* kShuriken = "HudShuriken";
    static constexpr const char* kPause = "HudPause";
    static constexpr const char* kPlay = "HudPlay";

    // Registers every icon the library does not hold yet.
    static void Register();
};

}  // namespace lanehop
