// anim: animation state machines. AnimatorController is the shared data, Animator the component that
// plays one on an object, AnimatorSystem the frame-loop hook that advances every live Animator.
//
// Animator: plays a controller on its object. Triggers are only requests: states change in Update, which
// the frame loop runs once per frame after LateUpdate, so game code sees a new state from the next
// frame's physics steps on. Rules, in one place:
// - A trigger stays set until a transition consumes it or ResetTrigger clears it.
// - While a cross-fade runs, the reported current state is the source; nothing interrupts the fade, and
//   triggers set meanwhile wait for the destination, which tests them in the update the fade completes.
// - A time scale of 0 freezes normalised time (exit times wait), but trigger transitions still switch.
// - Enabling the component or activating its object starts again at each layer's default state with no
//   triggers set (unless keepStateOnDisable), so hidden panels show from the start.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/engine/Component.h"

namespace lanehop {

class Animator final : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    // What a pose driver needs for one layer: the state shown (fading in, during a cross-fade), the one
    // before it, and the weight of the shown one (1 once a fade is over or when states switch at once).
    struct LayerPose {
        const AnimatorController::State* previous = nullptr;
        float previousNormalizedTime = 0.0f;
        const AnimatorController::State* current = nullptr;
        float currentNormalizedTime = 0.0f;
        float weight = 1.0f;
    };

    static constexpr int StringToHash(std::string_view name) { return AnimatorStateInfo::Hash(name); }

    Animator() = default;
    ~Animator() override;

    // Scene data. The controller must outlive the Animator (content controllers are built once and kept).
    const AnimatorController* controller = nullptr;
    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;  // UnscaledTime for menus that animate while paused
    bool keepStateOnDisable = false;
    // Called after every Update, for the procedural pose of the object's children.
    std::function<void(Animator&)> onPoseUpdate;

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int nameHash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int nameHash);
    bool IsTriggerSet(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of a running cross-fade; an empty info (hashes 0) otherwise.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    LayerPose GetLayerPose(int layer) const;

    // Jumps to a state at once (short name or full path), cancelling any fade; layer -1 takes the first
    // layer that has the state. False when no such state exists.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    // Advances every layer by deltaTime seconds (scaled by speed), then takes due transitions.
    void Update(float deltaTime);
    using Component::Update;

    // Back to the default states with no triggers set.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerRun {
        int state = -1;
        double time = 0.0;  // seconds into the state at its own speed
        int next = -1;      // cross-fade destination
        double nextTime = 0.0;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        int previous = -1;
        double previousTime = 0.0;
    };

    bool EnsureBound();
    void AdvanceLayer(int index, float deltaTime);
    void EvaluateTransitions(int index);
    bool Passes(const AnimatorController::Transition& t, const LayerRun& run,
                const AnimatorController::State& state) const;
    void StartTransition(LayerRun& run, const AnimatorController::Transition& t);
    AnimatorStateInfo InfoOf(int layer, int state, double time) const;
    double NormalizedTime(int layer, int state, double time) const;

    const AnimatorController* bound_ = nullptr;
    std::array<LayerRun, AnimatorController::kMaxLayers> layers_{};
    std::uint64_t triggers_ = 0;
    bool registered_ = false;
};

}  // namespace lanehop
