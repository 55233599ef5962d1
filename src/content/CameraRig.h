// CameraRig: the view of the run camera (lens, culling fix and aspect check) and the tilt sway it
// hangs under.
#pragma once

#include "platform/engine/Math.h"

namespace lanehop {

class GameObject;

class CameraRig {
public:
    static constexpr float kFieldOfView = 60.0f;
    static constexpr float kFar = 320.0f;

    static void AddView(GameObject& camera);
    // The parent the camera is created under: it sways the view with a phone's sideways tilt, turning
    // about pivot, and stays level (so the camera's own placement holds exactly) while the tilt reads 0.
    static GameObject& AddSway(const Vector3& pivot);
};

}  // namespace lanehop
