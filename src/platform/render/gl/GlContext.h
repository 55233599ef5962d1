// GlContext: the OpenGL context of an SDL window: 3.3 core when the driver offers it, else OpenGL
// ES 3.0. PrepareWindow sets the buffer sizes and must run before the window is made.
#pragma once

#include <string>

struct SDL_Window;

namespace lanehop {

class GlContext {
public:
    GlContext() = default;
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    static void PrepareWindow();
    // Makes the context current; false (reason in the log) if neither profile can be had. preferEs tries
    // OpenGL ES 3.0 first (tests use it to check the shaders on both profiles).
    bool Create(SDL_Window* window, bool preferEs = false);
    void Destroy();
    // Swap interval 1 where offered; false if the driver refuses (the frame cap still holds).
    bool SetVsync(bool on);
    void Swap();

    bool valid() const { return context_ != nullptr; }
    bool isEs() const { return es_; }
    // The driver's version and renderer strings, for the log.
    const std::string& description() const { return description_; }

private:
    bool TryProfile(bool es);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = false;
    std::string description_;
};

}  // namespace lanehop
