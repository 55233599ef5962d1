// ChaserPoser: poses the chaser dog's parts from its Animator: a gallop for "run" and a crouch and
// lunge for "attack". The gallop's stride follows how fast the dog really crosses the ground, so it
// stands still while the figure does; a state switch is smoothed by a short own cross-fade.
#pragma once

#include <array>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace lanehop {

class Transform;

class ChaserPoser final : public Component {
public:
    // The body is a child of the figure; the rest hang on the body.
    enum Part : int { kBody, kHead, kLegFL, kLegFR, kLegBL, kLegBR, kTail, kPartCount };
    static constexpr std::array<std::string_view, kPartCount> kPartNames = {
        "Body", "Body/Head", "Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR", "Body/Tail"};

    // Joint turns in degrees on top of the rest pose (positive pitch: nose down, foot back).
    struct Pose {
        Vector3 body{0.0f};  // body moved from its rest place: up (y) and forward (z)
        float bodyPitch = 0.0f;
        float headPitch = 0.0f;
        std::array<float, 4> legs{};  // front left, front right, back left, back right
        float tailPitch = 0.0f;
        float tailYaw = 0.0f;
    };

    static constexpr float kFullStrideSpeed = 6.0f;  // units per second at which the gallop is full
    static constexpr float kCrossFadeSeconds = 0.12f;

    // stride 0 stands, 1 is the full gallop.
    static Pose Run(float normalizedTime, float stride);
    static Pose Attack(float normalizedTime);
    static Pose Blend(const Pose& a, const Pose& b, float t);

    // Poses the parts for the animator's current layer-0 state (what the animator's callback calls).
    void Apply(const Animator& animator);
    const Pose& shown() const { return last_; }
    float stride() const { return stride_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // What the animator calls; one pointer, so it lives inside the std::function without an allocation.
    struct PoseHook {
        ChaserPoser* poser = nullptr;
        void operator()(Animator& animator) const;
    };

    void Subscribe();
    void TrackStride();
    void Place(const Pose& pose);

    std::array<Handle<Transform>, kPartCount> parts_{};
    std::array<Vector3, kPartCount> restPosition_{};
    std::array<Quaternion, kPartCount> restRotation_{};
    Handle<Animator> animator_;
    bool subscribed_ = false;
    // Ground speed, from the figure's world position frame to frame.
    Vector3 lastPosition_{0.0f};
    bool hasLastPosition_ = false;
    float stride_ = 0.0f;
    // The own cross-fade: the pose last shown, frozen when the state changes.
    const AnimatorController::State* shownState_ = nullptr;
    Pose last_;
    Pose fadeFrom_;
    float fadeElapsed_ = kCrossFadeSeconds;
};

}  // namespace lanehop
