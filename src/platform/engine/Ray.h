// Ray: a half line from an origin along a unit direction; cameras make them, ray casts take them.
#pragma once

#include "platform/engine/Math.h"

namespace lanehop {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length when made by the engine

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace lanehop
