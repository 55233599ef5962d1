// RandomObjectEnabler: switches a block's decorations off when enabled, then on at its first start a
// given number of them drawn at random (draws may repeat).
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace lanehop {

class GameObject;

class RandomObjectEnabler : public Component {
public:
    std::vector<Handle<GameObject>> objects;
    int NumOfEnableObjs = 0;

    void OnEnable() override;
    void Start() override;
};

}  // namespace lanehop
