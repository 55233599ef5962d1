// Ray: a half line from origin along a unit direction, as cameras hand it to ray casts.
#pragma once

#include "platform/engine/Math.h"

namespace lanehop {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace lanehop
