// RestartLevel: a developer's key: R reloads the active scene. It stands in no scene of the game.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class RestartLevel : public Component {
public:
    void Update() override;
};

}  // namespace lanehop
