// LoadingContent: the loading scene (build index 1): the splash's sky, logo and title with the
// progress bar of the loading screen and its "Loading..." line, loading the game scene.
#pragma once

namespace lanehop {

class LoadingContent {
public:
    static constexpr const char* kSceneName = "Loading";
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kTip = "Swipe to switch lanes, up to jump, down to roll";

    static void Build();
};

}  // namespace lanehop
