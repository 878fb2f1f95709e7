/*
 * Opens an SDL window with an OpenGL 3.3 core context, swaps its buffers and reports its size in
 * pixels. Opening goes through video start-up, window, context and version check, and each failure
 * undoes the steps before it and explains itself in the caller's string. A shared count of video
 * users has to balance: each successful start is paired with one stop, made by the failing step or
 * by the destructor.
 */
#include "engine/render/windowed/GlWindow.h"

#include <algorithm>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace wh {

#if defined(__SANITIZE_ADDRESS__)
// libdbus (opened by SDL's video) keeps a buffer for the process's life.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace {
int g_videoUsers = 0; ///< windows alive

// SDL is initialised just when the count is 0, and a failure leaves the count unchanged, so the
// caller must not stop what did not start.
bool StartVideo(std::string& why) {
    if (g_videoUsers == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    ++g_videoUsers;
    return true;
}
void StopVideo() {
    // SDL's video stays up until the process ends: quitting it unloads the
    // GL driver, whose allocations then read as leaks of an unknown module,
    // and a later window would pay the driver's start-up again.
    if (g_videoUsers > 0) --g_videoUsers;
}
} // namespace

// Checks the environment first, so SDL is not touched on a machine without a display. A variable
// set to an empty string counts as unset.
bool GlWindow::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!w || !*w)) return false;
    std::string why;
    if (!StartVideo(why)) return false;
    StopVideo();
    return true;
}

std::unique_ptr<GlWindow> GlWindow::Open(const Options& options, std::string& why) {
    if (!StartVideo(why)) return nullptr;
    std::unique_ptr<GlWindow> w(new GlWindow());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.Visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->Window_ = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.Width), std::max(1, options.Height), flags);
    if (!w->Window_) {
        why = std::string("SDL window: ") + SDL_GetError();
        // The destructor stops video just when there is a window, so this path has to do it
        // itself.
        StopVideo();
        return nullptr;
    }
    w->Context_ = SDL_GL_CreateContext(w->Window_);
    if (!w->Context_) {
        why = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(w->Window_);
        // Cleared so that the destructor does not destroy the window and lower the count a second
        // time.
        w->Window_ = nullptr;
        StopVideo();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->Window_, static_cast<SDL_GLContext>(w->Context_));
    // epoxy reports ten times the major version plus the minor, so 3.3 is 33. It asks the current
    // context, hence the call above.
    if (epoxy_gl_version() < 33) {
        why = "OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3";
        return nullptr; // the destructor releases the context and window
    }
    // Applies to the current context, so it too has to come after that call.
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    return w;
}

// The context goes before the window it was made for.
GlWindow::~GlWindow() {
    if (Context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(Context_));
    if (Window_) {
        SDL_DestroyWindow(Window_);
        StopVideo();
    }
}

// On high-DPI displays this can be larger than the window size asked for. The floor of 1 keeps
// sizes and aspect ratios derived from it away from zero.
glm::ivec2 GlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Window_, &w, &h);
    return {std::max(1, w), std::max(1, h)};
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(Window_);
}

std::string GlWindow::Describe() const {
    // glGetString gives null on an error, such as no current context; the text then shows a
    // question mark.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string("OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?");
}

} // namespace wh
