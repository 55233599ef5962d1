// RewardedVideoReady: keeps the offers of a rewarded video up only while one of the two networks has
// a video ready to show: its objects are shown and hidden with the readiness, and onChange hears
// each change (and the first reading, when it starts).
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

namespace lanehop {

class RewardedVideoReady : public Component {
public:
    std::vector<Handle<GameObject>> shownWhileReady;
    std::function<void(bool ready)> onChange;

    bool ready() const { return ready_; }

    void Start() override;
    void Update() override;

private:
    static bool Ready();
    void Apply(bool ready);

    bool ready_ = false;
};

}  // namespace lanehop
