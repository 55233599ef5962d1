/*
 * Runs an animator controller's state machines, one per layer, and reports what each layer shows.
 * Setting a trigger only records a bit; Update then advances each layer's clock and fade and lets
 * a passing transition use the bit up. The layers share one trigger set and run in index order.
 * Methods that change state first bind to the current controller, so a swapped controller starts
 * from its default states, while the const queries never bind.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/anim/AnimatorSystem.h"

namespace lanehop {

namespace {
// One bit per trigger of the controller, so index must lie between 0 and 63.
constexpr std::uint64_t Bit(int index) {
    return std::uint64_t{1} << index;
}
}  // namespace

Animator::~Animator() {
    if (registered_) AnimatorSystem::Unregister(*this);
}

void Animator::OnEnable() {
    if (!registered_) {
        AnimatorSystem::Register(*this);
        registered_ = true;
    }
    // Without keepStateOnDisable each enable starts again from the default states. With it, the
    // states and pending triggers survive unless the controller was changed meanwhile.
    if (!keepStateOnDisable || bound_ != controller) Rebind();
}

void Animator::OnDisable() {
    if (!registered_) return;
    AnimatorSystem::Unregister(*this);
    registered_ = false;
}

void Animator::Rebind() {
    bound_ = controller;
    triggers_ = 0;
    layers_.fill(LayerRun{});
    if (!controller) return;
    for (int i = 0; i < controller->layerCount(); ++i) {
        const AnimatorController::Layer& layer = controller->layer(i);
        // A layer without states gets -1, which AdvanceLayer and the queries take as nothing to
        // play.
        layers_[i].state = layer.states.empty() ? -1 : layer.defaultState;
    }
}

bool Animator::EnsureBound() {
    if (bound_ != controller) Rebind();
    return controller != nullptr;
}

void Animator::SetTrigger(int nameHash) {
    if (!EnsureBound()) return;
    const int index = controller->FindTrigger(nameHash);
    // An unknown trigger is ignored. A known one stays set until a transition takes it,
    // ResetTrigger clears it or the animator rebinds.
    if (index >= 0) triggers_ |= Bit(index);
}

void Animator::ResetTrigger(int nameHash) {
    if (!EnsureBound()) return;
    const int index = controller->FindTrigger(nameHash);
    if (index >= 0) triggers_ &= ~Bit(index);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    if (!controller || bound_ != controller) return false;
    const int index = controller->FindTrigger(StringToHash(name));
    return index >= 0 && (triggers_ & Bit(index)) != 0;
}

void Animator::Update(float deltaTime) {
    if (!EnsureBound()) return;
    // A trigger taken by a lower layer is already gone when a higher layer looks for it in the
    // same update.
    for (int i = 0; i < controller->layerCount(); ++i) AdvanceLayer(i, deltaTime);
    if (onPoseUpdate) onPoseUpdate(*this);
}

void Animator::AdvanceLayer(int index, float deltaTime) {
    LayerRun& run = layers_[index];
    if (run.state < 0) return;
    const std::vector<AnimatorController::State>& states = controller->layer(index).states;
    const double step = static_cast<double>(deltaTime) * speed;
    run.time += step * states[run.state].speed;
    if (run.next >= 0) {
        run.nextTime += step * states[run.next].speed;
        // The fade counts the size of the step, so it also finishes when a negative speed runs the
        // clocks backwards.
        run.fadeElapsed += static_cast<float>(std::fabs(step));
        // No transition is tested during a fade, so triggers set meanwhile wait for its end. With
        // a fade of 0.25 s and steps of 0.1 s at speed 1, the third step reaches 0.3 and completes
        // it; the new state then stands at 0.3 s, not at zero, and its transitions are tested in
        // that same update.
        if (run.fadeElapsed < run.fadeDuration) return;
        run.previous = run.state;
        run.previousTime = run.time;
        run.state = run.next;
        run.time = run.nextTime;
        run.next = -1;
    }
    EvaluateTransitions(index);
}

void Animator::EvaluateTransitions(int index) {
    LayerRun& run = layers_[index];
    const AnimatorController::Layer& layer = controller->layer(index);
    const AnimatorController::State& state = layer.states[run.state];
    // Any-state transitions come before the state's own, and within a list the first that passes
    // wins. At most one starts per layer and update.
    for (const auto* list : {&layer.anyStateTransitions, &state.transitions}) {
        for (const AnimatorController::Transition& t : *list) {
            if (!Passes(t, run, state)) continue;
            // Taken even if the transition is then absorbed, so the trigger cannot fire later, nor
            // serve another transition further down the lists.
            if (t.trigger >= 0) triggers_ &= ~Bit(t.trigger);
            if (t.to == run.state && !t.canTransitionToSelf) continue;  // absorbed: the state plays on
            StartTransition(run, t);
            return;
        }
    }
}

bool Animator::Passes(const AnimatorController::Transition& t, const LayerRun& run,
                      const AnimatorController::State& state) const {
    if (t.trigger >= 0 && (triggers_ & Bit(t.trigger)) == 0) return false;
    // The time is not wrapped at the state's length: with length 2 and exit time 0.75 this passes
    // from 1.5 s on, and still does in later loops.
    return !t.hasExitTime || run.time / state.length >= t.exitTime;
}

void Animator::StartTransition(LayerRun& run, const AnimatorController::Transition& t) {
    // A cut with no fade. Handling it here also keeps fadeDuration above zero for the division in
    // GetLayerPose.
    if (t.duration <= 0.0f) {
        run.previous = run.state;
        run.previousTime = run.time;
        run.state = t.to;
        run.time = 0.0;
        return;
    }
    run.next = t.to;
    run.nextTime = 0.0;
    run.fadeElapsed = 0.0f;
    run.fadeDuration = t.duration;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!EnsureBound() || layer >= controller->layerCount()) return false;
    // A negative layer searches them all and plays the state in the first layer that has it.
    const int first = layer < 0 ? 0 : layer;
    const int end = layer < 0 ? controller->layerCount() : layer + 1;
    for (int i = first; i < end; ++i) {
        const int state = controller->FindState(i, stateName);
        if (state < 0) continue;
        LayerRun& run = layers_[i];
        run.previous = run.state;
        run.previousTime = run.time;
        run.state = state;
        // Converts a fraction of the length to seconds: 0.5 of a 2 s state starts at 1 s.
        run.time = static_cast<double>(normalizedTime) * controller->layer(i).states[state].length;
        // Drops a running fade, so the new state shows at full weight at once. Pending triggers
        // are kept.
        run.next = -1;
        return true;
    }
    return false;
}

double Animator::NormalizedTime(int layer, int state, double time) const {
    return time / controller->layer(layer).states[state].length;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const AnimatorController::State& s = controller->layer(layer).states[state];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.normalizedTime = static_cast<float>(NormalizedTime(layer, state, time));
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!controller || layer < 0 || layer >= controller->layerCount()) return {};
    if (bound_ != controller) {
        // Not played yet: report what binding will start with.
        const AnimatorController::Layer& l = controller->layer(layer);
        return l.states.empty() ? AnimatorStateInfo{} : InfoOf(layer, l.defaultState, 0.0);
    }
    // During a fade this is still the state being left; GetNextAnimatorStateInfo gives the one
    // coming in.
    return InfoOf(layer, layers_[layer].state, layers_[layer].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return controller && bound_ == controller && layer >= 0 && layer < controller->layerCount() &&
           layers_[layer].next >= 0;
}

Animator::LayerPose Animator::GetLayerPose(int layer) const {
    LayerPose pose;
    if (!controller || bound_ != controller || layer < 0 || layer >= controller->layerCount()) return pose;
    const LayerRun& run = layers_[layer];
    if (run.state < 0) return pose;
    const std::vector<AnimatorController::State>& states = controller->layer(layer).states;
    const bool fading = run.next >= 0;
    // Unlike GetCurrentAnimatorStateInfo, the pose calls the incoming state current during a fade.
    // Outside one, previous is the state last left, if there was one.
    const int shown = fading ? run.next : run.state;
    const int before = fading ? run.state : run.previous;
    pose.current = &states[shown];
    pose.currentNormalizedTime =
        static_cast<float>(NormalizedTime(layer, shown, fading ? run.nextTime : run.time));
    if (before >= 0) {
        pose.previous = &states[before];
        pose.previousNormalizedTime =
            static_cast<float>(NormalizedTime(layer, before, fading ? run.time : run.previousTime));
    }
    // The weight belongs to the current state: 0.1 s into a fade of 0.25 s it is 0.4, which leaves
    // 0.6 for the previous one.
    pose.weight = fading ? std::min(run.fadeElapsed / run.fadeDuration, 1.0f) : 1.0f;
    return pose;
}

}  // namespace lanehop
