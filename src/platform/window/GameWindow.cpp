/*
 * Owns the SDL window, its GL context and the render system drawing into it. Open builds them in
 * dependency order and Close takes them down in reverse, also after a half-finished Open. Once
 * open, PumpEvents applies a pending size request, then feeds each SDL event to the input
 * translator and the window handling, which keep the Screen and Application globals current. Swap,
 * SaveFrame and the clock helpers serve the caller's frame loop.
 */
#include "platform/window/GameWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameLoop.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderBackend.h"

namespace lanehop {

namespace {
constexpr const char* kNoDisplay =
    "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "run it under xvfb-run -a, or with --headless";

// A variable that is set but empty counts as unset, so DISPLAY="" is treated as having no display.
bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL falls back to drivers that draw nowhere; that is only wanted when asked for by name.
bool DrawsNowhere(const char* driver) {
    // No current driver at all counts as drawing nowhere.
    if (!driver) return true;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}
}  // namespace

GameWindow::GameWindow(InputSystem& input) : input_(input) {}

GameWindow::~GameWindow() {
    Close();
}

// Refuses early when there is no display, unless SDL_VIDEODRIVER names a driver: with
// SDL_VIDEODRIVER=offscreen and no DISPLAY, both display checks are skipped and SDL_Init decides.
bool GameWindow::StartVideo(std::string& error) {
    const bool driverChosen = HasEnv("SDL_VIDEODRIVER");
    if (!driverChosen && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("could not open the display (") + SDL_GetError() +
                "); run it under xvfb-run -a, or with --headless";
        return false;
    }
    // Set before the driver check, so that a refusal there still makes Close call SDL_Quit.
    videoStarted_ = true;
    if (!driverChosen && DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        error = kNoDisplay;
        return false;
    }
    return true;
}

bool GameWindow::CreateWindow(const Settings& settings, std::string& error) {
    // Must come before SDL_CreateWindow, because SDL reads the GL attributes while creating the
    // window.
    GlContext::PrepareWindow();
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("could not open the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

// The context comes first, since the backend's GL setup needs one. An early return leaves context_
// in place for Close to release.
bool GameWindow::StartRendering(const Settings& settings, std::string& error) {
    context_ = std::make_unique<GlContext>();
    if (!context_->Create(window_)) {
        error = "this display offers neither OpenGL 3.3 nor OpenGL ES 3.0";
        return false;
    }
    Debug::Log("Drawing with " + context_->description());
    // A refused swap interval is fine: the frame cap still paces the loop.
    if (!context_->SetVsync(settings.vsync) && settings.vsync) Debug::Log("No vsync on this display");
    auto backend = std::make_unique<GlRenderBackend>();
    if (!backend->Init()) {
        error = "could not set up drawing (the log has the GL error)";
        return false;
    }
    render_ = std::make_unique<RenderSystem>(std::move(backend));
    // The loop is given a raw pointer while render_ keeps ownership, so Close has to remove the
    // system before destroying it.
    GameLoop::AddSystem(render_.get());
    return true;
}

bool GameWindow::Open(const Settings& settings, std::string& error) {
    // The steps short-circuit, so error holds the message of the first one that failed, and Close
    // undoes whatever was already built.
    if (!StartVideo(error) || !CreateWindow(settings, error) || !StartRendering(settings, error)) {
        Close();
        return false;
    }
    translator_ = std::make_unique<SdlInputTranslator>(input_);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // The translator gets both sizes: window units here, drawable pixels through UpdateScreenSize,
    // which therefore has to run after the translator exists.
    translator_->SetWindowSize(w, h);
    UpdateScreenSize();
    Application::platform = RuntimePlatform::LinuxPlayer;
    return true;
}

// Can be called repeatedly and at any stage of Open, as each step checks for or tolerates a
// missing part. With no renderer left, a second call keeps the lastStats_ saved by the first.
void GameWindow::Close() {
    translator_.reset();
    if (render_) {
        lastStats_ = render_->stats();
        GameLoop::RemoveSystem(render_.get());
        render_.reset();  // GL objects go while their context is still current
    }
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_Quit();
    videoStarted_ = false;
}

// Expects tightly packed RGBA, four bytes per pixel: a 64 by 64 icon must be exactly 16384 bytes.
// Any other length returns false before SDL can read past the buffer.
bool GameWindow::SetIcon(const std::vector<std::uint8_t>& rgba, int width, int height) {
    if (!window_ || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    // SDL copies the pixels into the window system's own icon, so the surface may go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return true;
}

void GameWindow::UpdateScreenSize() {
    // Drawing is in drawable pixels, which differ from window units on high-density screens.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // A zero size is ignored and the last good value stays, so Screen's dimensions are not
    // overwritten with 0.
    if (w > 0) Screen::width = w;
    if (h > 0) Screen::height = h;
    if (translator_) translator_->SetDrawableSize(Screen::width, Screen::height);
}

// Desktop full screen keeps the desktop's resolution instead of switching the display mode.
void GameWindow::ToggleFullScreen() {
    Screen::fullScreen = !Screen::fullScreen;
    SDL_SetWindowFullscreen(window_, Screen::fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GameWindow::HandleWindowEvent(const SDL_Event& e) {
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
        case SDL_WINDOWEVENT_CLOSE:
            // SDL turns the last window's close into a quit only while a hint allows it; ask for it here too.
            Application::Quit();
            break;
        default:
            break;
    }
    // Copied after every window event, not just focus changes; focused_ holds the last known state
    // in between.
    Application::isFocused = focused_;
}

// A size the game asked for (Screen::SetResolution) is applied once, before the frame is made.
void GameWindow::ApplyRequestedSize() {
    // Both dimensions must be positive to count as a request; without a window it stays pending.
    if (Screen::requestedWidth <= 0 || Screen::requestedHeight <= 0 || !window_) return;
    // The mode is switched first because the size is applied only when windowed. A full-screen
    // request for 1280 by 720 changes the mode and leaves the size to the desktop.
    if (Screen::fullScreen != Screen::requestedFullScreen) ToggleFullScreen();
    if (!Screen::fullScreen) SDL_SetWindowSize(window_, Screen::requestedWidth, Screen::requestedHeight);
    Screen::requestedWidth = Screen::requestedHeight = 0;
    // Reads the size back now, without waiting for the size event.
    UpdateScreenSize();
}

void GameWindow::PumpEvents() {
    ApplyRequestedSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The translator first: it takes the new window size before the drawable size is read.
        if (translator_) translator_->Handle(e);
        if (e.type == SDL_QUIT) Application::Quit();
        if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e);
        // Key repeats are skipped, so holding F11 toggles once instead of flickering between
        // modes.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullScreen();
    }
}

void GameWindow::Swap() {
    if (context_) context_->Swap();
}

// Returns false when there is no renderer, the pixels cannot be read back or the PNG cannot be
// saved.
bool GameWindow::SaveFrame(const std::string& pngPath) const {
    if (!render_) return false;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!render_->backend().ReadPixels(rgba, w, h)) return false;
    return ImageFile::SavePng(pngPath, rgba, w, h);
}

// After Close this returns the copy taken there, so the final figures can still be read.
const RenderStats& GameWindow::renderStats() const {
    return render_ ? render_->stats() : lastStats_;
}

// Seconds from an arbitrary starting point, so only differences between two calls mean anything.
double GameWindow::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void GameWindow::Sleep(double seconds) {
    // Truncates to whole milliseconds: 0.0167 s asks for 16 ms, and anything under 1 ms becomes
    // SDL_Delay(0). Zero and negative times return at once, which also keeps a negative value out
    // of the unsigned cast.
    if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace lanehop
