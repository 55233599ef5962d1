// SplashContent: the launch scene (build index 0): the game's title and logo on its sky, drawn from
// the very first frame, with the splash that hands over to the loading scene. The start-up screens'
// common pieces are built here too, so the loading scene looks like the splash it follows.
#pragma once

namespace lanehop {

class GameObject;
class UILabel;
class UISprite;

class SplashContent {
public:
    static constexpr const char* kSceneName = "Launch";
    static constexpr int kBuildIndex = 0;
    static constexpr const char* kTitle = "Lanehop";

    static void Build();

    // A screen's root: the sky over the whole window.
    static GameObject& Backdrop(const char* name);
    // The logo, centred and offset by y reference units, side units square.
    static UISprite& Logo(GameObject& parent, float y, float side);
    static UILabel& Title(GameObject& parent, float y, float fontSize);
};

}  // namespace lanehop
