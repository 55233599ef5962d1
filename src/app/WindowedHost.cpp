#include "app/WindowedHost.h"

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "app/RunReport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameLoop.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderBackend.h"

namespace lanehop {

namespace {
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

std::function<void(const SDL_Event&)>& Listener() {
    static std::function<void(const SDL_Event&)> listener;
    return listener;
}
}  // namespace

WindowedHost::WindowedHost() = default;
WindowedHost::~WindowedHost() {
    Shutdown();
}

void WindowedHost::SetEventListener(std::function<void(const SDL_Event&)> listener) {
    Listener() = std::move(listener);
}

bool WindowedHost::OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::Log(std::string("Could not start the video system: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    GlContext::PrepareWindow();
    window_ =
        SDL_CreateWindow("Lanehop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                         kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Debug::Log(std::string("Could not open the window: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool WindowedHost::StartRendering() {
    context_ = std::make_unique<GlContext>();
    if (!context_->Create(window_)) return false;
    Debug::Log("Drawing with " + context_->description());
    // A refused swap interval is fine: the frame cap still paces the loop.
    if (!options_.uncapped && !context_->SetVsync(true)) Debug::Log("No vsync on this display");
    if (options_.uncapped) context_->SetVsync(false);
    auto backend = std::make_unique<GlRenderBackend>();
    if (!backend->Init()) return false;
    render_ = std::make_unique<RenderSystem>(std::move(backend));
    GameLoop::AddSystem(render_.get());
    return true;
}

bool WindowedHost::Init(const Options& options) {
    options_ = options;
    if (!OpenWindow() || !StartRendering()) {
        Shutdown();
        return false;
    }
    UpdateScreenSize();
    Application::platform = RuntimePlatform::LinuxPlayer;
    return true;
}

void WindowedHost::UpdateScreenSize() {
    // Drawing is in drawable pixels, which differ from window units on high-density screens.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Screen::width = w > 0 ? w : kWindowWidth;
    Screen::height = h > 0 ? h : kWindowHeight;
}

void WindowedHost::ToggleFullScreen() {
    Screen::fullScreen = !Screen::fullScreen;
    SDL_SetWindowFullscreen(window_, Screen::fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowedHost::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
        default:
            break;
    }
    Application::isFocused = focused_;
}

void WindowedHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Application::Quit();
        if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullScreen();
        if (Listener()) Listener()(e);
    }
}

void WindowedHost::TakeScreenshotIfDue() {
    if (options_.screenshot.empty() || GameLoop::frameCount() != options_.screenshotFrame) return;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!render_->backend().ReadPixels(rgba, w, h)) return;
    if (ImageFile::SavePng(options_.screenshot, rgba, w, h)) {
        Debug::Log("Saved frame " + std::to_string(options_.screenshotFrame) + " to " + options_.screenshot);
    }
}

void WindowedHost::WaitForFrameSlot(double frameStart) const {
    const int fps = Application::targetFrameRate;
    if (options_.uncapped || fps <= 0) return;
    const double left = 1.0 / fps - (Now() - frameStart);
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

void WindowedHost::Run() {
    const double runStart = Now();
    double last = runStart;
    while (!LimitReached()) {
        const double start = Now();
        PumpEvents();
        // Without focus the game clock stands still; frames still run so the screen stays fresh.
        const double real = focused_ ? start - last : 0.0;
        last = start;
        GameLoop::RunFrame(real);
        RunReport::SampleFrame();
        TakeScreenshotIfDue();
        context_->Swap();
        ++framesDrawn_;
        WaitForFrameSlot(start);
    }
    runSeconds_ = Now() - runStart;
}

void WindowedHost::Shutdown() {
    if (render_) {
        const RenderStats& stats = render_->stats();
        RunReport::Data()["render_fps"] = runSeconds_ > 0.0 ? framesDrawn_ / runSeconds_ : 0.0;
        RunReport::Data()["draw_calls_max"] = stats.drawCallsMax;
        RunReport::Data()["triangles_max"] = stats.trianglesMax;
        GameLoop::RemoveSystem(render_.get());
        render_.reset();  // GL objects go while their context is still current
    }
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_Quit();
    videoStarted_ = false;
}

}  // namespace lanehop
