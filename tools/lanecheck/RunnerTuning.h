// RunnerTuning: the runner's moves as the game scene sets them up: forward speed, lanes and their
// easing, jump speeds and gravity, capsule shapes, side probes and the state machine whose state
// lengths time the jump and the roll. Read from the live scene, so the check follows the content.
#pragma once

#include <array>
#include <string>

#include "platform/engine/Math.h"

namespace lanehop {

class AnimatorController;

class RunnerTuning {
public:
    // The run's slowest and fastest game speed; game time runs this much faster than real time.
    static constexpr float kSlowestTimeScale = 1.0f;
    static constexpr float kTopTimeScale = 1.4f;
    // Gravity before the first fall or flight, and after every landing from one.
    static constexpr float kLandedGravity = 30.0f;
    // Input and animation advance once per rendered frame.
    static constexpr float kFrameRate = 30.0f;

    float fixedStep = 0.02f;
    float speed = 10.0f;
    float jumpSpeed = 8.0f;
    float powerJumpSpeed = 3.0f;
    float gravity = 20.0f;
    std::array<float, 3> lanes{-2.5f, 0.0f, 2.5f};
    float laneShiftSpeed = 0.25f;
    float radius = 0.4f;
    // Capsule heights and centres relative to the runner's position.
    float standingHeight = 2.0f;
    float standingCentreY = 0.0f;
    float downHeight = 1.0f;
    float downCentreY = -0.5f;
    float minimumHeight = 0.99f;
    // The side probes that refuse a lane change toward an obstacle.
    Vector3 probeOffset{0.0f, 0.0f, 0.6f};
    float probeLength = 2.0f;
    float groundProbeLength = 5.0f;
    const AnimatorController* animator = nullptr;

    // Loads the game scene headless, reads the first chapter's runner and clears the world again.
    // Empty error on success.
    static RunnerTuning FromGameScene(std::string& error);

    // Forward distance of one physics step: 10 x speed^2 x dt^2.
    float StepForward() const;
    // Feet height below the runner's position while standing (the position's height on the ground).
    float FeetBelowPosition() const;
    // Length of a state of the runner's state machine, 0 when it has none.
    float StateLength(const std::string& name) const;
    // Highest point of a jump from the ground at this gravity.
    float JumpPeak(float jumpGravity) const;
};

}  // namespace lanehop
