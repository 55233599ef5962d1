// AnimatorController: the data of an animation state machine, built once and shared by every Animator
// that plays it. Layers hold states (length, loop, speed, pose name) and transitions that fire on a
// trigger, at an exit time, or both.
//
// Transition rules the Animator applies:
// - Any-state transitions of a layer are tested before the current state's own, each list in the order
//   it was added; the first that passes is taken, at most one per layer per update.
// - A transition into the state already playing is skipped unless canTransitionToSelf is set (then the
//   state restarts); a skipped one still consumes its trigger, so content uses it to soak up triggers
//   a state has no use for, and testing goes on.
// - Exit time is normalised (1 = the end of the first pass); a transition with both a trigger and an
//   exit time needs both.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehop {

class AnimatorController {
public:
    static constexpr int kAnyState = -1;
    static constexpr int kMaxLayers = 4;
    static constexpr int kMaxTriggers = 64;  // an Animator keeps its triggers in one 64-bit mask
    // Shortest state length; shorter (or zero) lengths are raised to it so normalised time stays finite.
    static constexpr float kMinStateLength = 0.001f;

    struct Transition {
        int from = kAnyState;  // state index in the layer
        int to = 0;            // state index in the layer
        int trigger = -1;      // trigger index, -1 when the transition waits for exit time only
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalised time of the source state
        float duration = 0.0f;  // cross-fade in seconds of animator time; 0 switches at once
        bool canTransitionToSelf = false;
    };

    struct State {
        std::string name;
        float length = 1.0f;  // seconds of one pass at speed 1
        bool loop = false;
        float speed = 1.0f;
        std::string pose;  // the procedural pose this state drives; empty for none
        int shortNameHash = 0;
        int fullPathHash = 0;  // of "<layer name>.<state name>"
        int poseHash = 0;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
    };

    // What AddState takes; the hashes are filled in.
    struct StateDesc {
        std::string name{};
        float length = 1.0f;
        bool loop = false;
        float speed = 1.0f;
        std::string pose{};
    };

    // What AddTransition takes, by names. An empty `from` means any state; an empty `trigger` means the
    // transition waits for `exitTime` alone.
    struct TransitionDesc {
        std::string_view from{};
        std::string_view to{};
        std::string_view trigger{};
        std::optional<float> exitTime{};
        float duration = 0.0f;
        bool canTransitionToSelf = false;
    };

    explicit AnimatorController(std::string name = {});

    // Building. Unknown names and transitions with neither a trigger nor an exit time are set-up faults
    // and throw std::invalid_argument, so a broken controller fails the first time it is built.
    int AddLayer(std::string_view name);
    int AddState(int layer, StateDesc desc);
    void SetDefaultState(int layer, std::string_view stateName);
    void AddTransition(int layer, const TransitionDesc& desc);

    // Queries.
    const std::string& name() const { return name_; }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    const Layer& layer(int index) const { return layers_[index]; }
    int FindLayer(std::string_view name) const;
    // Accepts a short name ("Run") or a full path ("Base Layer.Run"); -1 when absent.
    int FindState(int layer, std::string_view name) const;
    int FindStateByHash(int layer, int hash) const;
    int triggerCount() const { return static_cast<int>(triggerHashes_.size()); }
    const std::string& triggerName(int index) const { return triggerNames_[index]; }
    // Trigger index for a name hash; -1 when no transition of this controller uses it.
    int FindTrigger(int hash) const;
    // True when the state (or any state) has a transition on this trigger, absorbing ones included.
    bool HandlesTrigger(int layer, int state, std::string_view trigger) const;

private:
    int InternTrigger(std::string_view name);
    int RequireState(int layer, std::string_view name) const;
    void RequireLayer(int layer) const;

    std::string name_;
    std::vector<Layer> layers_;
    std::vector<int> triggerHashes_;
    std::vector<std::string> triggerNames_;
};

}  // namespace lanehop
