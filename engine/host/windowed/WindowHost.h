#pragma once
// Runs the world in an SDL2 window drawn by the OpenGL renderer: the same
// preparation, devices and quit path as the headless host, with real frame
// time paced to 60 frames a second. The mouse is the first touch (y flipped
// to the bottom-left origin), Escape is the device's back key. Focus lost or
// minimised sends the pause notification (true), focus regained (false);
// closing the window, SIGINT or SIGTERM ends the run through the quit
// notification. The exit code is the one the game asked for (World::RequestQuit),
// or 1 when the screenshot asked for could not be written. When the window
// cannot open, the run goes on headless with a warning (or fails with 1 when
// a screenshot was asked for: a headless run draws nothing).
#include <SDL2/SDL_events.h>

#include "engine/host/HeadlessHost.h"
#include "engine/platform/Input.h"

namespace wh {

class WindowHost {
public:
    static constexpr double FrameTime = 1.0 / 60.0;  ///< seconds a frame is paced to
    static constexpr double MaxFrameDelta = 0.25;    ///< seconds; a longer stall counts as this much

    /// True when a display answers (DISPLAY or WAYLAND_DISPLAY).
    static bool DisplayAvailable();
    /// Prepare, open the window, boot, run frames until done, Shutdown. Returns the exit code.
    static int Run(World& world, const HostConfig& config, const HeadlessHost::Boot& boot);

    /// The engine key of an SDL key, KeyCode::None when it has none.
    static KeyCode MapKey(SDL_Keycode key);
    /// A window point (top-left origin, window units) in screen pixels (bottom-left origin).
    static glm::vec2 ToScreen(int x, int y, glm::ivec2 window, glm::ivec2 drawable);
};

} // namespace wh
