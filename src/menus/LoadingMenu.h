// LoadingMenu: a loading panel's timer: 0.2 s after it starts, the scene at build index 2 loads in
// the background. Its one rule: one instance loads at most once.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class LoadingMenu : public Component {
public:
    static constexpr float kDelay = 0.2f;
    static constexpr int kSceneIndex = 2;

    bool justOnce = false;

    void PlayGame();

    void Awake() override;
    void Start() override;
};

}  // namespace lanehop
