// WindowedHost: the desktop window (SDL2), real frame times capped at the target frame rate,
// F11 for full screen, and a frozen game clock while the window has no focus.
#pragma once

#include "platform/app/Host.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace lanehop {

class WindowedHost final : public Host {
public:
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;

    bool Init(const Options& options) override;
    void Run() override;
    void Shutdown() override;

private:
    void PumpEvents();
    void HandleWindowEvent(const SDL_Event& e);
    void ToggleFullScreen();
    void Present();
    void WaitForFrameSlot(double frameStart);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool focused_ = true;
};

}  // namespace lanehop
