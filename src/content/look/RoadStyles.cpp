#include "content/look/RoadStyles.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace lanehop {

namespace {
// 0xRRGGBB, short enough to keep a row on one line.
constexpr Color Hex(std::uint32_t rgb) {
    return Colors::FromHex(rgb);
}

// One row per chapter: city, desert, forest, bike. The desert's surface is darker and greyer than the
// sand so barrels and pots stand out on it; the bike chapter's lines are drawn with the glow material.
// clang-format off
constexpr std::array<RoadStyle, 4> kRoads{{
//   surface        surfaceAlt     mark           markWidth dash  period edgeX  edgeWidth edge
    {Hex(0x4B4F58), Hex(0x4F535C), Hex(0xF4F4F4), 0.16f,    3.0f, 8.0f,  4.25f, 0.16f,    Hex(0xE8E8E8)},
    {Hex(0x9C8A72), Hex(0xA08E76), Hex(0xE2D4B2), 0.2f,     3.5f, 10.0f, 4.35f, 0.5f,     Hex(0xC2A87E)},
    {Hex(0x8E7558), Hex(0x846C50), Hex(0xB8A07C), 0.3f,     6.0f, 10.0f, 4.4f,  0.4f,     Hex(0x7F7A48)},
    {Hex(0x2C2838), Hex(0x302C3E), Hex(0x3FF2FF), 0.16f,    5.0f, 10.0f, 4.3f,  0.14f,    Hex(0xFF4FD8)},
}};
// clang-format on
}  // namespace

const RoadStyle& RoadStyles::Of(int chapter) {
    return kRoads[static_cast<std::size_t>(std::clamp(chapter, 0, static_cast<int>(kRoads.size()) - 1))];
}

}  // namespace lanehop
