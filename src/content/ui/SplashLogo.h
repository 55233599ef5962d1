// SplashLogo: the game's logo, a bunny's head on a coin-gold badge, and the sky backdrop of the
// start-up screens. Both are painted in code, the logo at the size the splash shows it so its edges
// stay sharp, and registered with the sprite library under the names below.
#pragma once

namespace lanehop {

class SplashLogo {
public:
    static constexpr const char* kLogo = "SplashLogo";
    static constexpr const char* kSky = "SplashSky";
    static constexpr int kLogoPixels = 384;

    // Registers what the library does not hold yet.
    static void Register();
};

}  // namespace lanehop
