// ExtensionMethods: small numeric helpers.
#pragma once

namespace lanehop {

class ExtensionMethods {
public:
    // Maps value linearly from [from1, to1] onto [from2, to2], without clamping.
    // from1 == to1 divides by zero; callers avoid it.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
    }
};

}  // namespace lanehop
