// AdDispatcher: where the ad providers hand their results to the game. A posted call runs in the frame
// loop on a later frame than the one that posted it, after an optional delay of real (unscaled) time,
// so a result never arrives inside the call that asked for it and still arrives while the game is
// paused. Its one rule: calls die with the dispatcher (a world torn down drops what was pending).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace lanehop {

class AdDispatcher : public Component {
public:
    // Runs call on a later frame, once realDelay seconds of unscaled time have passed.
    static void Post(std::function<void()> call, float realDelay = 0.0f);
    // Calls waiting to run.
    static std::size_t Pending();

    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        double due = 0.0;  // unscaled time
        int frame = 0;     // posting frame: never run in it
        std::function<void()> call;
    };
    static AdDispatcher& Instance();

    static inline AdDispatcher* current_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Entry> running_;
};

}  // namespace lanehop
