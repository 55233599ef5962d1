/*
 * Queues callbacks and runs them from Update, on a game object made at the first Post. Ripe
 * entries move from entries_ to running_ and are called in posting order, even if a later one fell
 * due first.
 */
#include "platform/sdk/AdDispatcher.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine/Engine.h"

namespace lanehop {

AdDispatcher& AdDispatcher::Instance() {
    if (!current_) {
        // Kept across scene loads: a load started on one screen may finish on the next.
        GameObject* go = GameObject::Create("AdDispatcher");
        DontDestroyOnLoad(*go);
        current_ = &go->AddComponent<AdDispatcher>();
    }
    return *current_;
}

void AdDispatcher::Post(std::function<void()> call, float realDelay) {
    const double due = Time::unscaledTimeAsDouble + std::max(0.0f, realDelay);
    Instance().entries_.push_back({due, Time::frameCount, std::move(call)});
}

std::size_t AdDispatcher::Pending() {
    // Asking for the count does not create a dispatcher.
    return current_ ? current_->entries_.size() : 0;
}

void AdDispatcher::Update() {
    const double now = Time::unscaledTimeAsDouble;
    const int frame = Time::frameCount;
    // Moved out first: a call may post again.
    running_.clear();
    // Waiting entries go to the front, ripe ones to the back. A call posted in frame 10 without
    // delay fails the frame test in 10 and runs in 11.
    const auto waiting =
        std::stable_partition(entries_.begin(), entries_.end(),
                              [now, frame](const Entry& e) { return e.frame >= frame || e.due > now; });
    std::move(waiting, entries_.end(), std::back_inserter(running_));
    entries_.erase(waiting, entries_.end());
    for (Entry& e : running_) e.call();
    running_.clear();
}

void AdDispatcher::OnDestroy() {
    if (current_ == this) current_ = nullptr;
    entries_.clear();
}

}  // namespace lanehop
