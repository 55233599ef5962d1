// Random: the one generator of the whole process. Integer ranges exclude the upper bound, float
// ranges include it. The game never seeds it; --seed and tests do.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace lanehop {

class Random {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t seed();
    // [min, max) for integers; min when max <= min.
    static int Range(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    // [0, 1] inclusive.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static std::uint32_t NextU32();
};

}  // namespace lanehop
