// ScrollingUv: scrolls one texture of one of its renderer's materials at a steady rate (water,
// conveyor belts). The offset keeps counting while the renderer is off and shows when it is on.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class Material;

class ScrollingUv : public Component {
public:
    int materialIndex = 0;                // scene data
    Vector2 uvAnimationRate{1.0f, 0.0f};  // texture units per second of game time
    std::string textureName = "_MainTex";
    Vector2 uvOffset{0.0f, 0.0f};

    // After every Update, so the offset follows all of this frame's movement.
    void LateUpdate() override;
    void OnRespawn() override { uvOffset = Vector2(0.0f, 0.0f); }

private:
    void Apply();
    // The renderer's own copy of the scrolled material: a material shared by other renderers
    // would be scrolled by every scroller on it.
    std::shared_ptr<Material> own_;
};

}  // namespace lanehop
