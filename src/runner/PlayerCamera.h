// PlayerCamera: the run camera. Sweeps in at a run's start (which starts the run), then follows the
// runner's "CameraTarget" with separately smoothed x, y and z, higher and rigid in z while flying.
// A runner's target is followed from the runner's own physics step, right after its move.
#pragma once

#include "platform/engine/Engine.h"

namespace lanehop {

class PlayerController;

class PlayerCamera : public Component {
public:
    enum class Cam : int { StartingCam = 0, NormalCam = 1, flyModeCam = 2, none = 3 };

    static inline PlayerCamera* Static = nullptr;

    Handle<Transform> targetTrans;
    Handle<Transform> thisTransform;  // scene data: the camera's own transform
    Vector3 offset{0.0f, 2.8f, 0.0f};
    Vector3 flyModeOffset{0.0f, 3.0f, 4.0f};
    float camChangeSpeedX = 0.2f;
    float camChangeSpeedY = 0.1f;
    float flyCamChangeY = 0.05f;
    float camChangeSpeedZ = 0.5f;
    float camPositionX = 0.0f;
    float camPositionY = 0.0f;
    float camPositionZ = 0.0f;
    Cam currentCam = Cam::NormalCam;

    Routine CameraReadyGo(PlayerController& pc);
    // One follow step toward the target as it is now.
    void FollowStep();
    // True when a runner carries the target and so steps the camera after it has moved.
    bool FollowedByRunner() const;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Transform& Self() { return thisTransform ? *thisTransform : transform(); }
};

}  // namespace lanehop
