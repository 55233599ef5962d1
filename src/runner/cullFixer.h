// cullFixer: culls with an almost full field of view and draws with the real one, so that objects
// the world bend moves into view are not culled before they are drawn.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Camera.h"

namespace lanehop {

class cullFixer : public Component {
public:
    static constexpr float kCullFieldOfView = 179.0f;

    float originalValue = 60.0f;

    void Start() override {
        if (Camera* cam = Camera::main()) originalValue = cam->fieldOfView;
    }
    void OnPreCull() override {
        if (Camera* cam = Camera::main()) cam->fieldOfView = kCullFieldOfView;
    }
    void OnPreRender() override {
        if (Camera* cam = Camera::main()) cam->fieldOfView = originalValue;
    }
};

}  // namespace lanehop
