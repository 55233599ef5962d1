/*
 * Drives the game in an SDL window. Init opens the window and a renderer, Run repeats events, game
 * frame, present and wait until a limit is reached, and Shutdown releases what Init made. Window
 * events keep the shared Screen size and focus flag up to date, and focus decides whether real
 * time reaches the game.
 */
#include "platform/app/WindowedHost.h"

#include <SDL.h>

#include <string>

#include "platform/app/RunReport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameLoop.h"

namespace lanehop {

namespace {
// Seconds from an arbitrary start, so only differences between two calls mean anything.
double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }
}  // namespace

bool WindowedHost::Init(const Options& options) {
    options_ = options;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::Log(std::string("Could not start the video system: ") + SDL_GetError());
        return false;
    }
    window_ = SDL_CreateWindow("Lanehop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                               kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Debug::Log(std::string("Could not open the window: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // Software rendering is the fallback when no vsync renderer can be made; if that fails too,
    // the game still runs and Present does nothing.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    int w = 0, h = 0;
    // This is the window size, not the pixel count of a high-DPI display, and matches the units of
    // the size event below.
    SDL_GetWindowSize(window_, &w, &h);
    Screen::width = w;
    Screen::height = h;
    Application::platform = RuntimePlatform::LinuxPlayer;
    return true;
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
        // SDL sends this for resizes by the user and by the program, so switching to full screen
        // updates Screen too.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Screen::width = e.window.data1;
            Screen::height = e.window.data2;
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
        // Holding F11 sends repeated key-downs; skipping them gives one toggle per press.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullScreen();
    }
}

void WindowedHost::Present() {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 120, 190, 255, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

void WindowedHost::WaitForFrameSlot(double frameStart) {
    const int fps = Application::targetFrameRate;
    // Zero or a negative rate means no cap here.
    if (fps <= 0) return;
    const double slot = 1.0 / fps;
    const double left = slot - (Now() - frameStart);
    // At 60 fps a slot is about 16.7 ms; after 10 ms of work 6.7 remain, and the cast drops the
    // fraction to wait 6.
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

void WindowedHost::Run() {
    double last = Now();
    while (!LimitReached()) {
        const double start = Now();
        PumpEvents();
        // Without focus the game clock stands still; frames still run so the screen stays fresh.
        const double real = focused_ ? start - last : 0.0;
        // Updated even without focus, so time spent away does not arrive as one huge step when
        // focus returns.
        last = start;
        GameLoop::RunFrame(real);
        RunReport::SampleFrame();
        Present();
        WaitForFrameSlot(start);
    }
}

void WindowedHost::Shutdown() {
    // The renderer belongs to the window, so it is destroyed first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

}  // namespace lanehop
