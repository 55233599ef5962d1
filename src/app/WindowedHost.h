// WindowedHost: the desktop window (SDL2) with an OpenGL 3.3 core context (OpenGL ES 3.0 where that is
// all the driver has), real frame times capped at the target frame rate, F11 for full screen, a frozen
// game clock while the window has no focus, and --screenshot / --uncapped.
#pragma once

#include <functional>
#include <memory>

#include "app/Host.h"

struct SDL_Window;
union SDL_Event;

namespace lanehop {

class GlContext;
class RenderSystem;

class WindowedHost final : public Host {
public:
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;

    WindowedHost();
    ~WindowedHost() override;

    bool Init(const Options& options) override;
    void Run() override;
    void Shutdown() override;

    // Every SDL event the window receives is also handed here (the input system's translator).
    static void SetEventListener(std::function<void(const SDL_Event&)> listener);

private:
    bool OpenWindow();
    bool StartRendering();
    void PumpEvents();
    void HandleWindowEvent(const SDL_Event& e);
    void ToggleFullScreen();
    void UpdateScreenSize();
    void TakeScreenshotIfDue();
    void WaitForFrameSlot(double frameStart) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<RenderSystem> render_;
    bool focused_ = true;
    bool videoStarted_ = false;
    long framesDrawn_ = 0;
    double runSeconds_ = 0.0;
};

}  // namespace lanehop
