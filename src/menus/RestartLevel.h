// RestartLevel: R reloads the active scene. The chapter map carries it; the game scene does not,
// since a reload there would throw a run away.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class RestartLevel : public Component {
public:
    void Update() override;
};

}  // namespace lanehop
