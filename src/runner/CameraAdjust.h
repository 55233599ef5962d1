// CameraAdjust: scales a background so that screens wider than the reference aspect stay covered.
#pragma once

#include "platform/engine/Engine.h"

namespace lanehop {

class CameraAdjust : public Component {
public:
    float width = 480.0f;
    float height = 800.0f;
    float rate1 = 1.0f;
    float rate2 = 0.0f;
    float startFOV = 60.0f;  // kept for the scene; not used
    bool IsSetBg = false;
    Handle<Transform> BgTrans;
    Vector3 BgScale{1.0f};

    void Start() override {
        rate1 = height / width;
        rate2 = static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
        if (!IsSetBg || !BgTrans) return;
        BgTrans->SetLocalScale(rate2 < rate1 ? BgScale * (rate1 / rate2) : Vec3::one);
    }
};

}  // namespace lanehop
