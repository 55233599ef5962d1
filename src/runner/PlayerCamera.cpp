/*
 * Moves the camera in two phases that share camPositionX, Y and Z. CameraReadyGo sweeps to the run
 * view, stores the end point in those fields and only then sets the game to Playing. FollowStep
 * does nothing outside Playing; in it, each call eases the fields toward the target and places the
 * camera, driven by FixedUpdate or by the runner.
 */
#include "runner/PlayerCamera.h"

#include <cmath>

#include "core/GameController.h"
#include "core/GameData.h"
#include "runner/PlayerController.h"

namespace lanehop {

void PlayerCamera::Start() {
    Static = this;
}

void PlayerCamera::OnDestroy() {
    if (Static == this) Static = nullptr;
}

void PlayerCamera::FixedUpdate() {
    if (!FollowedByRunner()) FollowStep();
}

// The first PlayerController found on the way up from the target decides. If it is disabled the
// answer is false, so FixedUpdate takes over the following.
bool PlayerCamera::FollowedByRunner() const {
    for (const Transform* t = targetTrans.get(); t; t = t->parent()) {
        if (const auto* pc = t->gameObject().GetComponent<PlayerController>())
            return pc->isActiveAndEnabled();
    }
    return false;
}

void PlayerCamera::FollowStep() {
    const GameController* gc = GameController::Static;
    if (!gc || gc->currentGameState != GameState::Playing) return;
    Transform* target = targetTrans.get();
    if (!target) return;
    const Vector3 t = target->position();
    // Each step closes a fixed share of the gap, whatever the step length: at 0.2 a gap of 1
    // becomes 0.8, then 0.64.
    camPositionX += (t.x - camPositionX) * Mathf::Clamp01(camChangeSpeedX);
    switch (currentCam) {
        case Cam::NormalCam:
            camPositionY += (t.y + offset.y - camPositionY) * Mathf::Clamp01(camChangeSpeedY);
            camPositionZ += (t.z - camPositionZ) * Mathf::Clamp01(camChangeSpeedZ);
            Self().SetPosition(Vector3(camPositionX, camPositionY, camPositionZ));
            break;
        case Cam::flyModeCam:
            camPositionY += (t.y + offset.y - camPositionY) * Mathf::Clamp01(flyCamChangeY);
            camPositionZ += (t.z - flyModeOffset.z - camPositionZ) * Mathf::Clamp01(camChangeSpeedZ);
            // The extra height is added only on writing and stays out of camPositionY, which keeps
            // easing toward the target plus offset.y.
            Self().SetPosition(Vector3(camPositionX, camPositionY + flyModeOffset.y, t.z - flyModeOffset.z));
            break;
        case Cam::StartingCam:
        case Cam::none:
            break;
    }
}

Routine PlayerCamera::CameraReadyGo(PlayerController& pc) {
    targetTrans = pc.transform().Find("CameraTarget");
    const Vector3 startRot(0.0f, -90.0f, 0.0f);
    const Vector3 targetRot(20.0f, 0.0f, 0.0f);
    float t = 0.0f;
    const float c = static_cast<float>(GameData::CurrentScenePlayer);
    const Vector3 targetPos(0.0f, 3.8f, c * 100.0f + 0.8f);
    camPositionZ = targetPos.z;
    const Vector3 startPos = Self().position();
    while (t < 1.0f) {
        t += (0.5f - std::fabs(0.5f - t) + 0.05f) * Time::unscaledDeltaTime * 5.0f;
        // The last frame can carry t past 1 and the angle is not clamped, so targetRot is set
        // exactly after the loop.
        Self().SetEulerAngles(startRot + (targetRot - startRot) * t);
        Self().SetPosition(startPos + (targetPos - startPos) * Mathf::Clamp01(t));
        co_await NextFrame{};
    }
    const Vector3 p = Self().position();
    camPositionX = p.x;
    camPositionY = p.y;
    camPositionZ = p.z;
    Self().SetEulerAngles(targetRot);
    if (GameController* gc = GameController::Static) gc->currentGameState = GameState::Playing;
}

}  // namespace lanehop
