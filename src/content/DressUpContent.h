// DressUpContent: the dressing room scene ("DressUp"): a garden corner with a hedge and trees round
// a swinging stand, the three animals on the stand (one shown at a time, each with its outfit), the
// orbit camera that a drag turns round them, and the room's pages: the choice of animal with the
// locks, the five clothing slots, the clothes list, the purchase offer and the not-enough-coins note.
#pragma once

namespace lanehop {

class DressUpContent {
public:
    static constexpr const char* kSceneName = "DressUp";
    // Addressed by name only, like the chapter map.
    static constexpr int kBuildIndex = -1;

    static constexpr float kStandTop = 0.32f;  // the animals stand on the stand's top at this height
    static constexpr float kCameraDistance = 10.0f;
    static constexpr float kCameraPitch = 9.0f;
    static constexpr float kCameraYaw = 180.0f;  // in front of the animals, which face +z

    static void Build();
};

}  // namespace lanehop
