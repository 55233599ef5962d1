/*
 * Turns HUD numbers into text without allocating. The formatters write into the caller's buffer
 * and return a view of the part used, so the text lasts only until that buffer is rewritten or
 * gone. Rounding is a separate step that brings a float into int range.
 */
#include "hud/HudDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace lanehop {

std::string_view HudDigits::Padded(Buffer& buffer, long long value, int width) {
    std::array<char, 24> digits{};
    // Negating as unsigned also covers the smallest long long, whose magnitude no signed long long
    // can hold.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    (void)ec;
    const int count = static_cast<int>(end - digits.data());
    // The width counts digits, not the sign: -7 at width 3 gives two zeros and the text "-007".
    const int zeros = width > count ? width - count : 0;
    std::size_t at = 0;
    if (value < 0) buffer[at++] = '-';
    for (int i = 0; i < zeros && at < buffer.size(); ++i) buffer[at++] = '0';
    for (int i = 0; i < count && at < buffer.size(); ++i) buffer[at++] = digits[static_cast<std::size_t>(i)];
    return {buffer.data(), at};
}

std::string_view HudDigits::Multiplier(Buffer& buffer, float value) {
    buffer[0] = 'x';
    buffer[1] = ' ';
    const auto [end, ec] = std::to_chars(buffer.data() + 2, buffer.data() + buffer.size(), value);
    // When the number does not fit, only the "x " prefix is returned.
    if (ec != std::errc()) return {buffer.data(), 2};
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

int HudDigits::RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(value));  // the default mode: ties to even
    // Casting an out-of-range double to int is undefined, so both ends are clamped first, which
    // also handles infinities.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

}  // namespace lanehop
