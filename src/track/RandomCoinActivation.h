// RandomCoinActivation: a block's pair of coin rows, of which its first start switches on one.
#pragma once

#include <array>

#include "platform/engine/Component.h"

namespace lanehop {

class GameObject;

class RandomCoinActivation : public Component {
public:
    std::array<Handle<GameObject>, 2> coinsGroup;

    void Start() override;
};

}  // namespace lanehop
