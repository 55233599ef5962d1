// LoadingRotation: a waiting screen's timer: 2 s after it starts, the launch scene (build index 0)
// loads in the background.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class LoadingRotation : public Component {
public:
    static constexpr float kDelay = 2.0f;
    static constexpr int kSceneIndex = 0;

    void StartGame();

    void Awake() override;
    void Start() override;
};

}  // namespace lanehop
