// RandomPowerUpSelect: a power-up marker in a block. Every sixth marker that comes into existence
// places one of the run controller's power-ups; the count is kept for the whole process.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class RandomPowerUpSelect : public Component {
public:
    static constexpr int kMarkersPerPowerUp = 6;
    static constexpr float kUntakenLifetime = 20.0f;

    static inline int ObjectCount = 0;  // markers seen since the last power-up

    // At the first start the run controller has already placed the block.
    void Start() override;
};

}  // namespace lanehop
