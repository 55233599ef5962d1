// ShurikenController: the thrown projectile. Its class-wide values tell the run controller where
// the last barrel and pot it broke stood, so the debris appears there.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class ShurikenController : public Component {
public:
    static inline Vector3 brokenBarrrel{0.0f};
    static inline Vector3 brokenPot{0.0f};
};

}  // namespace lanehop
