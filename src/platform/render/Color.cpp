/*
 * Packs a float colour into 32 bits, rounding each channel to nearest: 0.5 becomes 128.
 */
#include "platform/render/Color.h"

namespace lanehop {

std::uint32_t Colors::ToRgba8(const Color& c) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return channel(c.r) | (channel(c.g) << 8) | (channel(c.b) << 16) | (channel(c.a) << 24);
}

}  // namespace lanehop
