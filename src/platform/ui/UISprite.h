// UISprite: an image widget; the fill amount (0..1, clamped) draws a partly filled bar or clock.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class UISprite : public Component {
public:
    std::string spriteName;
    Vector4 color{1.0f, 1.0f, 1.0f, 1.0f};

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace lanehop
