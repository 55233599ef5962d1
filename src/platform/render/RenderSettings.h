// RenderSettings: the scene-wide look: the sky behind everything, linear distance fog, ambient light
// and the sun. Chapters swap the sky material and the fog colour.
#pragma once

#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace lanehop {

class RenderSettings {
public:
    // A gradient sky (Material::Sky); without one, cameras clear to their background colour.
    static inline std::shared_ptr<Material> skybox;
    static inline bool fog = true;
    static inline Color fogColor = Colors::FromHex(0xBFE3F5);
    static inline float fogStartDistance = 60.0f;
    static inline float fogEndDistance = 220.0f;
    static inline Color ambientLight = Colors::FromHex(0x7F8899);
    // Direction the sunlight travels, world space.
    static inline Vector3 sunDirection = glm::normalize(Vector3(-0.35f, -0.8f, 0.45f));
    static inline Color sunColor = Colors::FromHex(0xA39A8C);

    // Back to the defaults above (tests, scene switches that want a clean look).
    static void Reset();
};

}  // namespace lanehop
