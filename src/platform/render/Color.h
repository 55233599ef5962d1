// Color: RGBA in 0..1 floats, the engine's colour values for materials, fog, sky and the 2D canvas.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace lanehop {

using Color = Vector4;

namespace Colors {
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1.0f};

// 0xRRGGBB as written in a colour picker, with an optional alpha.
constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
    return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                 alpha};
}
// Packs to RGBA8 in memory order (r first), clamping each channel.
std::uint32_t ToRgba8(const Color& c);
}  // namespace Colors

}  // namespace lanehop
