/*
 * Loads the game scene without sound, lets one frame run, copies the runner's settings into a
 * plain object and clears the World again. The small functions below derive the distances and
 * heights that LaneSearch and TrackOccupancy both rely on.
 */
#include "RunnerTuning.h"

#include <algorithm>

#include "content/Content.h"
#include "content/GameSceneContent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"
#include "platform/physics/CharacterController.h"
#include "runner/PlayerController.h"
#include "runner/PlayerObstacleCheck.h"

namespace lanehop {

namespace {
PlayerController* FindRunner() {
    PlayerController* found = nullptr;
    World::ForEachObject([&](GameObject& go) {
        if (!found) found = go.GetComponent<PlayerController>();
    });
    return found;
}

void Copy(const PlayerController& pc, RunnerTuning& t) {
    t.speed = pc.speed;
    t.jumpSpeed = pc.jumpSpeed;
    t.powerJumpSpeed = pc.powerJumpSpeed;
    t.gravity = pc.gravity;
    t.lanes = pc.LanesPositions;
    // Above 1 the easing would overshoot the lane; at 1 a change takes a single step.
    t.laneShiftSpeed = std::clamp(pc.laneShiftSpeed, 0.0f, 1.0f);
    t.standingHeight = pc.StandingHeight;
    t.standingCentreY = pc.StandingPosition.y;
    t.downHeight = pc.DownHeight;
    t.downCentreY = pc.DownPosistion.y;
    t.minimumHeight = pc.MinimumWorldHeight;
    // Without the component the header's default stays, as it does for the probe offset below.
    if (const CharacterController* cc = pc.GetComponent<CharacterController>()) t.radius = cc->radius();
    if (const PlayerObstacleCheck* probe = pc.ObstacleCheck.get()) t.probeOffset = probe->charPositionOffset;
    t.probeLength = PlayerObstacleCheck::kProbeLength;
    // Not owned, and read by LaneSearch after the scene is gone, so the controller must outlive
    // the scene.
    if (const Animator* a = pc.anim.get()) t.animator = a->controller;
}
}  // namespace

RunnerTuning RunnerTuning::FromGameScene(std::string& error) {
    RunnerTuning t;
    t.fixedStep = Time::fixedDeltaTime;
    AudioBackend::SetCurrent(nullptr);
    Content::RegisterAll();
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    GameLoop::RunFrame(0.0);
    if (const PlayerController* pc = FindRunner()) {
        Copy(*pc, t);
    } else {
        error = "the game scene has no runner";
    }
    // The first error is kept. error is written only on failure, so pass in an empty string.
    if (!t.animator && error.empty()) error = "the runner has no state machine";
    World::DestroyAll();
    return t;
}

float RunnerTuning::StepForward() const {
    // Speed 10 and a 0.02 s step give 0.4 units; double the speed gives 1.6.
    return 10.0f * speed * speed * fixedStep * fixedStep;
}

float RunnerTuning::FeetBelowPosition() const {
    return standingHeight * 0.5f - standingCentreY;
}

float RunnerTuning::StateLength(const std::string& name) const {
    if (!animator || animator->layerCount() == 0) return 0.0f;
    for (const AnimatorController::State& s : animator->layer(0).states) {
        if (s.name == name) return s.length;
    }
    return 0.0f;
}

float RunnerTuning::JumpPeak(float jumpGravity) const {
    // Speed 8 gives 1.6 at gravity 20 and about 1.07 at 30. The lower bound avoids a division by
    // zero.
    return jumpSpeed * jumpSpeed / (2.0f * std::max(jumpGravity, 1e-3f));
}

}  // namespace lanehop
