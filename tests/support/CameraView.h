// A render system on the null backend and a main camera at the origin looking along +z, so the
// components of a test hear the visibility passes a real frame makes.
#pragma once

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace lanehop::test {

struct CameraView {
    // After the engine fixture's set-up; returns the camera.
    Camera* Install() {
        Screen::width = 540;
        Screen::height = 960;
        system = std::make_unique<RenderSystem>();
        GameLoop::AddSystem(system.get());
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        return &cam->AddComponent<Camera>();
    }
    // After the engine fixture's tear-down, which clears the loop's systems.
    void Remove() { system.reset(); }

    std::unique_ptr<RenderSystem> system;
};

}  // namespace lanehop::test
