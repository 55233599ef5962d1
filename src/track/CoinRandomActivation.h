// CoinRandomActivation: a coin row that, at its first start, switches on all its coins but the
// last two, and then one coin drawn from the whole row.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace lanehop {

class GameObject;

class CoinRandomActivation : public Component {
public:
    std::vector<Handle<GameObject>> coins;

    void Start() override;
};

}  // namespace lanehop
