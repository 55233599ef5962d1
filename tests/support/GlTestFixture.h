// A real GL context for rendering tests: a hidden window (SDL's offscreen driver when there is no
// display), the GL backend in a RenderSystem, and helpers to read and keep the frame. Tests skip where
// no context can be made. GlTestFixtureOn puts it on another engine fixture (the game scene's, say).
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ImageFile.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "support/EngineFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define LANEHOP_LSAN_DISABLE() __lsan_disable()
#define LANEHOP_LSAN_ENABLE() __lsan_enable()
#else
#define LANEHOP_LSAN_DISABLE()
#define LANEHOP_LSAN_ENABLE()
#endif

namespace lanehop::test {

template <class Base>
class GlTestFixtureOn : public Base {
protected:
    GlTestFixtureOn(int width, int height) : width_(width), height_(height) {}
    virtual bool PreferEs() const { return false; }

    void SetUp() override {
        Base::SetUp();
        // The software GL driver's shader compiler keeps allocations the leak checker cannot trace back;
        // memory errors are still caught, only leak reports of this thread are held back meanwhile.
        LANEHOP_LSAN_DISABLE();
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
        GlContext::PrepareWindow();
        window = SDL_CreateWindow("test", 0, 0, width_, height_, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
        if (!context.Create(window, PreferEs())) GTEST_SKIP() << "no GL context";
        if (context.isEs() != PreferEs())
            GTEST_SKIP() << "this profile is not offered: " << context.description();
        auto gl = std::make_unique<GlRenderBackend>();
        ASSERT_TRUE(gl->Init()) << "shaders must compile on " << context.description();
        backend = gl.get();
        system = std::make_unique<RenderSystem>(std::move(gl));
        GameLoop::AddSystem(system.get());
        Screen::width = width_;
        Screen::height = height_;
        RenderSettings::Reset();
        Shader::ClearGlobals();
    }
    void TearDown() override {
        World::DestroyAll();
        GameLoop::ClearSystems();
        system.reset();  // frees GL objects while the context is current
        context.Destroy();
        if (window) SDL_DestroyWindow(window);
        // Video stays up for the process: unloading the GL driver would strand its allocations, which the
        // leak checker then reports against an unknown module.
        RenderSettings::Reset();
        Shader::ClearGlobals();
        Base::TearDown();
        LANEHOP_LSAN_ENABLE();
    }

    // The last drawn frame, RGBA rows from the top.
    std::vector<std::uint8_t> ReadFrame() {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(backend->ReadPixels(rgba, w, h));
        EXPECT_EQ(w, width_);
        EXPECT_EQ(h, height_);
        return rgba;
    }
    // Saves the frame where LANEHOP_SNAPSHOT_DIR asks for it, to look at by eye.
    void MaybeSave(const std::vector<std::uint8_t>& rgba, const std::string& name) const {
        if (const char* dir = std::getenv("LANEHOP_SNAPSHOT_DIR")) {
            ImageFile::SavePng(std::string(dir) + "/" + name, rgba, width_, height_);
        }
    }

    int width_;
    int height_;
    SDL_Window* window = nullptr;
    GlContext context;
    GlRenderBackend* backend = nullptr;
    std::unique_ptr<RenderSystem> system;
};

using GlTestFixture = GlTestFixtureOn<EngineFixture>;

}  // namespace lanehop::test
