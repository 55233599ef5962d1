/*
 * Builds the layers, states and transitions of an animation state machine and answers lookups on
 * them. Names are hashed and resolved to indices as each piece is added, so a layer must come
 * before its states, and states before a default or transition that names them. Bad set-up throws
 * through one helper, while the Find functions return -1 for an absent name. Trigger indices are
 * shared by the layers of a controller; state indices count within one layer.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "platform/anim/Animator.h"

namespace lanehop {

namespace {
[[noreturn]] void Fault(std::string_view what, std::string_view name) {
    std::string text(what);
    text += ": ";
    text += name;
    throw std::invalid_argument(text);
}
}  // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

int AnimatorController::AddLayer(std::string_view name) {
    if (layerCount() >= kMaxLayers) Fault("too many animator layers", name);
    Layer layer;
    layer.name = std::string(name);
    layers_.push_back(std::move(layer));
    return layerCount() - 1;
}

int AnimatorController::AddState(int layer, StateDesc desc) {
    RequireLayer(layer);
    Layer& l = layers_[layer];
    // FindState compares hashes against both short names and full paths, so a name equal to an
    // existing state's full path is refused as well.
    if (FindState(layer, desc.name) >= 0) Fault("duplicate animator state", desc.name);
    State s;
    s.shortNameHash = Animator::StringToHash(desc.name);
    s.fullPathHash = Animator::StringToHash(l.name + "." + desc.name);
    s.poseHash = desc.pose.empty() ? 0 : Animator::StringToHash(desc.pose);
    // The name is moved only now because the duplicate check and both hashes above still read it.
    s.name = std::move(desc.name);
    s.length = std::max(desc.length, kMinStateLength);
    s.loop = desc.loop;
    s.speed = desc.speed;
    s.pose = std::move(desc.pose);
    l.states.push_back(std::move(s));
    return static_cast<int>(l.states.size()) - 1;
}

void AnimatorController::SetDefaultState(int layer, std::string_view stateName) {
    // A bad layer index faults too: FindState gives -1 for it, and C++17 evaluates the right side
    // of an assignment before layers_ is indexed.
    layers_[layer].defaultState = RequireState(layer, stateName);
}

void AnimatorController::AddTransition(int layer, const TransitionDesc& desc) {
    RequireLayer(layer);
    if (desc.trigger.empty() && !desc.exitTime) Fault("transition needs a trigger or an exit time", desc.to);
    Transition t;
    t.from = desc.from.empty() ? kAnyState : RequireState(layer, desc.from);
    t.to = RequireState(layer, desc.to);
    // Both state names are resolved before this, so an unknown state throws without using up a
    // trigger index.
    t.trigger = desc.trigger.empty() ? -1 : InternTrigger(desc.trigger);
    t.hasExitTime = desc.exitTime.has_value();
    // The 1.0 is only a filler when no exit time was given; hasExitTime tells the two cases apart.
    t.exitTime = desc.exitTime.value_or(1.0f);
    // A negative duration becomes 0, which means an immediate switch.
    t.duration = std::max(desc.duration, 0.0f);
    t.canTransitionToSelf = desc.canTransitionToSelf;
    Layer& l = layers_[layer];
    if (t.from == kAnyState) {
        l.anyStateTransitions.push_back(t);
    } else {
        l.states[t.from].transitions.push_back(t);
    }
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (layers_[i].name == name) return i;
    }
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
    return FindStateByHash(layer, Animator::StringToHash(name));
}

int AnimatorController::FindStateByHash(int layer, int hash) const {
    if (layer < 0 || layer >= layerCount()) return -1;
    const std::vector<State>& states = layers_[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindTrigger(int hash) const {
    const auto it = std::find(triggerHashes_.begin(), triggerHashes_.end(), hash);
    return it == triggerHashes_.end() ? -1 : static_cast<int>(it - triggerHashes_.begin());
}

bool AnimatorController::HandlesTrigger(int layer, int state, std::string_view trigger) const {
    const int index = FindTrigger(Animator::StringToHash(trigger));
    // An unknown trigger has to stop here: its index of -1 would otherwise match transitions that
    // wait for exit time alone, since they store -1 as well.
    if (index < 0 || layer < 0 || layer >= layerCount()) return false;
    const Layer& l = layers_[layer];
    if (state < 0 || state >= static_cast<int>(l.states.size())) return false;
    const auto uses = [index](const Transition& t) { return t.trigger == index; };
    return std::any_of(l.anyStateTransitions.begin(), l.anyStateTransitions.end(), uses) ||
           std::any_of(l.states[state].transitions.begin(), l.states[state].transitions.end(), uses);
}

int AnimatorController::InternTrigger(std::string_view name) {
    const int hash = Animator::StringToHash(name);
    const int found = FindTrigger(hash);
    // A known trigger returns before the limit is checked, so only distinct triggers count towards
    // kMaxTriggers.
    if (found >= 0) return found;
    if (triggerCount() >= kMaxTriggers) Fault("too many animator triggers", name);
    // The two vectors grow together, so one index finds both the hash and the name of a trigger.
    triggerHashes_.push_back(hash);
    triggerNames_.emplace_back(name);
    return triggerCount() - 1;
}

int AnimatorController::RequireState(int layer, std::string_view name) const {
    const int index = FindState(layer, name);
    if (index < 0) Fault("unknown animator state", name);
    return index;
}

void AnimatorController::RequireLayer(int layer) const {
    if (layer < 0 || layer >= layerCount()) Fault("unknown animator layer", std::to_string(layer));
}

}  // namespace lanehop
