/*
 * Creates, swaps and destroys the OpenGL context of a window through SDL. Create tries the
 * preferred profile and then the other, and on success records the driver's strings. The window is
 * borrowed and must outlive its use here.
 */
#include "platform/render/gl/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/engine/Debug.h"

namespace lanehop {

GlContext::~GlContext() {
    Destroy();
}

void GlContext::PrepareWindow() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

bool GlContext::TryProfile(bool es) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    // SDL applies these attributes when a context is created, so they must be set before the call
    // below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Debug::Log(std::string("No ") + (es ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                   " context: " + SDL_GetError());
        return false;
    }
    // Asks the context that was obtained, which SDL has just made current, instead of relying on
    // the request.
    es_ = !epoxy_is_desktop_gl();
    return true;
}

bool GlContext::Create(SDL_Window* window, bool preferEs) {
    Destroy();
    window_ = window;
    if (!TryProfile(preferEs) && !TryProfile(!preferEs)) return false;
    description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " on " +
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return true;
}

void GlContext::Destroy() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    // Cleared so that the destructor does not delete the context again after an explicit Destroy.
    context_ = nullptr;
}

bool GlContext::SetVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void GlContext::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace lanehop
