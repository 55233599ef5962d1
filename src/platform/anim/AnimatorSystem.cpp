/*
 * Keeps a process-wide list of Animators and updates the active ones in registration order when
 * the frame loop calls Animate. The list may change during that pass: additions go to the end, and
 * removals leave null entries that are squeezed out afterwards.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/Time.h"

namespace lanehop {

namespace {
constexpr std::size_t kInitialCapacity = 64;

AnimatorSystem& Shared() {
    static AnimatorSystem system;
    return system;
}
}  // namespace

void AnimatorSystem::Install() {
    GameLoop::AddSystem(&Shared());
}

void AnimatorSystem::Uninstall() {
    GameLoop::RemoveSystem(&Shared());
}

void AnimatorSystem::Animate(float deltaTime) {
    iterating_ = true;
    // Animators enabled by a pose callback join at the end and wait for the next frame.
    const std::size_t count = animators_.size();
    // Walking by index stays valid when Register makes the vector reallocate; an iterator would
    // not.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        // An entry is null when its Animator was unregistered earlier in this same pass.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Update(a->updateMode == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : deltaTime);
    }
    iterating_ = false;
    if (holes_) Compact();
}

void AnimatorSystem::Register(Animator& animator) {
    if (animators_.capacity() == 0) animators_.reserve(kInitialCapacity);
    animators_.push_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    const auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (iterating_) {
        *it = nullptr;  // the loop is walking the list; close the gap afterwards
        holes_ = true;
        return;
    }
    animators_.erase(it);
}

std::size_t AnimatorSystem::LiveCount() {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a != nullptr; }));
}

void AnimatorSystem::Compact() {
    // std::remove keeps the order of the remaining entries, so compaction does not change who
    // updates first.
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    holes_ = false;
}

}  // namespace lanehop
