// GameSceneContent: the game scene ("GameScene"): menus, run controller, runner set-ups of the
// four chapters, camera, input, sound and HUD.
#pragma once

namespace lanehop {

class GameSceneContent {
public:
    static constexpr const char* kSceneName = "GameScene";
    static constexpr int kBuildIndex = 2;

    // The runner's tuning, shared by every chapter's set-up.
    static constexpr float kLaneShiftSpeed = 0.25f;  // a lane change looks done in about 0.2 s
    static constexpr float kFlyHeight = 1.0f;
    static constexpr float kFlySpeed = 1.5f;
    static constexpr float kTilt = 4.0f;

    static void Build();
};

}  // namespace lanehop
