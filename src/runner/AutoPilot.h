// AutoPilot: a built-in player for demos and soak runs. It presses Play, then steers the runner
// through the real input path (queued key presses) at a steady, slightly random pace.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class InputSystem;

class AutoPilot : public Component {
public:
    // The input stage the pilot presses keys on; set by the host.
    static inline InputSystem* input = nullptr;

    bool steer = true;  // false: only press Play
    float startDelay = 0.5f;
    float minGap = 0.6f;
    float maxGap = 1.5f;

    void Start() override;
    void Update() override;

private:
    void PressPlay();
    void Act();
    void Press(int keyCode);

    float nextAction_ = 0.0f;
    int heldKey_ = 0;
    bool played_ = false;
};

}  // namespace lanehop
