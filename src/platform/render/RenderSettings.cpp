/*
 * Puts the scene-wide look back to fixed defaults, which repeat the initial values in the header,
 * so both must change together.
 */
#include "platform/render/RenderSettings.h"

namespace lanehop {

void RenderSettings::Reset() {
    skybox.reset();
    fog = true;
    fogColor = Colors::FromHex(0xBFE3F5);
    fogStartDistance = 60.0f;
    fogEndDistance = 220.0f;
    ambientLight = Colors::FromHex(0x7F8899);
    sunDirection = glm::normalize(Vector3(-0.35f, -0.8f, 0.45f));
    sunColor = Colors::FromHex(0xA39A8C);
}

}  // namespace lanehop
