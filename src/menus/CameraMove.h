// CameraMove: the orbit camera. A drag on the 3D view turns the camera round its target at a fixed
// distance: sideways turns the yaw (without limit), up and down the pitch, held between yMinLimit
// and yMaxLimit. Presses on the widget kit's elements are theirs, not the camera's.
#pragma once

#include "platform/engine/Engine.h"

namespace lanehop {

class CameraMove : public Component {
public:
    Handle<Transform> target;  // the point orbited
    float distance = 10.0f;
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float x = 0.0f;  // yaw, degrees
    float y = 0.0f;  // pitch, degrees
    Vector3 TouchPoint{0.0f, 0.0f, 0.0f};
    Vector3 TouchSet{0.0f, 0.0f, 0.0f};

    // The pitch after a change: brought within one turn, then held between the limits.
    static float LimitPitch(float pitch, float min, float max);

    void Start() override;
    void LateUpdate() override;

private:
    bool PointerOverUi() const;
    void Orbit(const Vector3& pointer);

    // The touch under way began on (or passed over) a widget: the rest of it is not a drag.
    bool heldByUi_ = false;
};

}  // namespace lanehop
