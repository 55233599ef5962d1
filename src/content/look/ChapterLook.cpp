#include "content/look/ChapterLook.h"

#include <algorithm>
#include <array>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace lanehop {

namespace {
using Colors::FromHex;

Vector3 Dir(float x, float y, float z) {
    return glm::normalize(Vector3(x, y, z));
}

// The fog matches the sky at the horizon, so the far end of the track melts into the sky. The sun
// shines from behind the camera and from +x, the side the houses and the runner face in the menu.
const std::array<ChapterStyle, ChapterLook::kChapters>& Styles() {
    static const std::array<ChapterStyle, ChapterLook::kChapters> styles{{
        // City street: a clear morning, light blue haze.
        {FromHex(0x3B8BE0), FromHex(0xC4E6F7), FromHex(0xC4E6F7), FromHex(0xC4E6F7), 50.0f, 210.0f,
         FromHex(0x8D97A8), FromHex(0xA8A294), Dir(-0.45f, -0.75f, 0.5f), FromHex(0xC4E6F7)},
        // Desert road: a hot sky fading to a sandy haze.
        {FromHex(0x4E9BDA), FromHex(0xF3D9AE), FromHex(0xEBCB98), FromHex(0xEFD3A4), 45.0f, 200.0f,
         FromHex(0x9C8C7C), FromHex(0xB5A184), Dir(-0.4f, -0.7f, 0.55f), FromHex(0xF3D9AE)},
        // Forest road: a cool green-blue sky, green-grey mist.
        {FromHex(0x4C9CC4), FromHex(0xC8DDCF), FromHex(0xAFC4B4), FromHex(0xB4C8B8), 35.0f, 180.0f,
         FromHex(0x7E8E88), FromHex(0xAAA68E), Dir(-0.35f, -0.8f, 0.45f), FromHex(0xC8DDCF)},
        // Bike road at dusk: purple above, an orange glow at the horizon, purple haze.
        {FromHex(0x2A1B5A), FromHex(0xF08A5D), FromHex(0x6A4B8C), FromHex(0x7A5592), 30.0f, 180.0f,
         FromHex(0x6E6290), FromHex(0x9A6A5C), Dir(-0.3f, -0.45f, 0.85f), FromHex(0x7A5592)},
    }};
    return styles;
}
}  // namespace

const ChapterStyle& ChapterLook::Style(int chapter) {
    return Styles()[static_cast<std::size_t>(std::clamp(chapter, 0, kChapters - 1))];
}

void ChapterLook::Apply(int chapter) {
    const ChapterStyle& s = Style(chapter);
    RenderSettings::skybox = Material::Sky(s.skyTop, s.skyHorizon, s.skyBottom);
    RenderSettings::fog = true;
    RenderSettings::fogColor = s.fog;
    RenderSettings::fogStartDistance = s.fogStart;
    RenderSettings::fogEndDistance = s.fogEnd;
    RenderSettings::ambientLight = s.ambient;
    RenderSettings::sunColor = s.sunColor;
    RenderSettings::sunDirection = s.sunDirection;
}

}  // namespace lanehop
