// barewindow: opens a window with a GL 3.3 core context as the game does (540 x 960, 8-bit colour,
// 24-bit depth, double-buffered), clears it and swaps, and prints the milliseconds from exec to the
// window and to the first frame on screen, and the slowest of the next 30 frames:
//
//   xvfb-run -a build/release/tools/barewindow/barewindow
//
// The figures are the floor of the game's own first_frame_ms on the same display.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {
using Clock = std::chrono::steady_clock;
const Clock::time_point g_exec = Clock::now();

double SinceExecMs() {
    return std::chrono::duration<double, std::milli>(Clock::now() - g_exec).count();
}

void Frame(SDL_Window* window, float shade) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glClearColor(shade, 0.5f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}
}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "barewindow: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("barewindow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                          960, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "barewindow: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const double windowMs = SinceExecMs();
    Frame(window, 0.2f);
    const double firstFrameMs = SinceExecMs();
    double slowestMs = 0.0;
    for (int i = 0; i < 30; ++i) {
        const double start = SinceExecMs();
        Frame(window, 0.2f + 0.02f * static_cast<float>(i));
        slowestMs = std::max(slowestMs, SinceExecMs() - start);
    }
    std::printf("{\"window_ms\": %.1f, \"first_frame_ms\": %.1f, \"frame_ms_max\": %.1f}\n", windowMs,
                firstFrameMs, slowestMs);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
