// A clean engine with a render system in the frame loop, on a phone-sized screen: for tests of what
// the renderers see and draw.
#pragma once

#include <memory>

#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"

namespace lanehop::test {

class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::width = 540;
        Screen::height = 960;
        RenderSettings::Reset();
        system = std::make_unique<RenderSystem>();
        GameLoop::AddSystem(system.get());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        system.reset();
    }

    std::unique_ptr<RenderSystem> system;
};

}  // namespace lanehop::test
