#pragma once
// An SDL window with an OpenGL 3.3 core context, made current on the
// calling thread. The window host shows it; the render test keeps it hidden
// and draws into the renderer's own off-screen frame. SDL's video part is
// started by the first window and kept until the process ends.
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace wh {

class GlWindow {
public:
    struct Options {
        std::string Title = "Warhost";
        int Width = 540;  ///< pixels, >= 1
        int Height = 960; ///< pixels, >= 1
        bool Visible = true;
        bool Resizable = true;
        bool VSync = true; ///< the host still paces itself when the driver ignores it
    };

    /// Null and `why` when there is no display or no GL 3.3 core context.
    static std::unique_ptr<GlWindow> Open(const Options& options, std::string& why);
    /// True when SDL can reach a display (DISPLAY or WAYLAND_DISPLAY set and answering).
    static bool DisplayAvailable();
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Native() const { return Window_; }
    /// The drawable size in pixels (may differ from the window size on high-DPI screens).
    glm::ivec2 DrawableSize() const;
    void Swap();
    /// The GL version and renderer strings, for the log.
    std::string Describe() const;

private:
    GlWindow() = default;
    SDL_Window* Window_ = nullptr;
    void* Context_ = nullptr; ///< SDL_GLContext
};

} // namespace wh
