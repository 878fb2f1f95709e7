#pragma once
// A window on a real display for the OpenGL tests: the display DISPLAY names,
// else an Xvfb of the test's own, stopped again when this goes. Without a
// display and without Xvfb, Window stays null and Why says why (the tests skip).
#ifdef WARHOST_WINDOWED

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/Graphics.h"
#include "engine/render/windowed/GlRenderBackend.h"
#include "engine/render/windowed/GlWindow.h"
#include "engine/ui/Screen.h"

namespace wh::test {

class VirtualDisplay {
public:
    std::unique_ptr<GlWindow> Window;
    std::string Why;

    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        Window.reset();
        if (Xvfb_ > 0) {
            kill(Xvfb_, SIGTERM);
            waitpid(Xvfb_, nullptr, 0);
        }
    }

    /// Opens a hidden `width` x `height` window.
    void Open(int width, int height) {
        GlWindow::Options o;
        o.Width = width;
        o.Height = height;
        o.Visible = false;
        o.Resizable = false;
        o.VSync = false;
        if (std::getenv("DISPLAY")) Window = GlWindow::Open(o, Why);
        // Parallel test processes pick different displays; a taken one makes
        // Xvfb exit, so the next is tried.
        for (int attempt = 0; !Window && attempt < 8; ++attempt)
            if (StartXvfbOn(100 + int((getpid() + attempt * 131) % 800))) Window = GlWindow::Open(o, Why);
        if (!Window && Why.empty())
            Why = "no display, and Xvfb could not be started (install the xvfb package)";
    }

private:
    pid_t Xvfb_ = 0;

    bool StartXvfbOn(int n) {
        const std::string name = ":" + std::to_string(n);
        const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return false;
        Xvfb_ = fork();
        if (Xvfb_ == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        if (Xvfb_ < 0) return false;
        for (int i = 0; i < 200; ++i) { // up to 10 s for the server to listen
            int status = 0;
            if (waitpid(Xvfb_, &status, WNOHANG) == Xvfb_) {
                Xvfb_ = 0;
                return false;
            }
            if (std::filesystem::exists(socket)) {
                setenv("DISPLAY", name.c_str(), 1);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
};

/// A hidden window made the renderer for the length of a test: the OpenGL
/// backend, the canvases it draws and the screen size, all reset again when
/// this goes (also after a failed assertion).
class GlScreen {
public:
    VirtualDisplay Display;
    std::string Why;

    GlScreen() = default;
    GlScreen(const GlScreen&) = delete;
    GlScreen& operator=(const GlScreen&) = delete;
    ~GlScreen() {
        if (!Ready_) return;
        Graphics::SetCanvasSource(nullptr);
        Graphics::SetBackend(nullptr);
        Screen::Reset();
    }

    /// False when there is no window to draw in (the test skips, Why says
    /// why); otherwise Ready() tells whether the renderer came up.
    bool Open(int width, int height, bool canvases = true) {
        Display.Open(width, height);
        if (!Display.Window) {
            Why = "GL render test skipped: " + Display.Why;
            return false;
        }
        auto backend = GlRenderBackend::Create({width, height}, Why);
        if (!backend) return true;
        Graphics::SetBackend(std::move(backend));
        if (canvases) Graphics::SetCanvasSource(&GlRenderBackend::CollectCanvases);
        Screen::SetSize(width, height);
        Ready_ = true;
        return true;
    }
    bool Ready() const { return Ready_; }

private:
    bool Ready_ = false;
};

} // namespace wh::test

#endif
