// HudDigits: the HUD's number formats, written into fixed buffers so a frame that changes a counter
// allocates nothing.
#pragma once

#include <array>
#include <string_view>

namespace lanehop {

class HudDigits {
public:
    using Buffer = std::array<char, 32>;

    // value in decimal, padded on the left with "0" to at least width digits ("-" before them).
    static std::string_view Padded(Buffer& buffer, long long value, int width);
    static std::string_view Plain(Buffer& buffer, long long value) { return Padded(buffer, value, 1); }
    // "x " and the shortest decimal that reads back as the same float ("x 1", "x 0.1").
    static std::string_view Multiplier(Buffer& buffer, float value);
    // The nearest 32-bit integer, ties to the even one; out-of-range values take the nearest end.
    static int RoundToInt(float value);
};

}  // namespace lanehop
