// CameraRig: the view of the run camera (lens and culling fix).
#pragma once

namespace lanehop {

class GameObject;

class CameraRig {
public:
    static constexpr float kFieldOfView = 60.0f;
    static constexpr float kFar = 320.0f;
    static void AddView(GameObject& camera);
};

}  // namespace lanehop
