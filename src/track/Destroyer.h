// Destroyer: removes its object 6 s after it has left every camera's view, but only once it has
// been seen; an object never seen stays (it goes with its block).
#pragma once

#include "platform/engine/Component.h"

namespace lanehop {

class Destroyer : public Component {
public:
    static constexpr float kDestroyDelay = 6.0f;  // seconds of game time

    bool isObjDestoy = false;  // seen by a camera at least once

    void OnBecameVisible() override;
    void OnRespawn() override { isObjDestoy = false; }
    void OnBecameInvisible() override;
};

}  // namespace lanehop
