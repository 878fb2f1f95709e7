#pragma once
// Immediate-mode drawing for developer tools (the debug console, test
// scenes). Callbacks registered here are called once per drawn frame, after
// the world's own picture, inside an immediate-mode GUI frame of the window
// host (Dear ImGui when the window build has it). Headless nothing calls
// them: developer tools keep their state without being drawn.
#include <functional>

namespace wh {

class ImmediateGui {
public:
    using DrawCallback = std::function<void()>;

    /// Returns a token for Remove; callbacks run in registration order.
    static int Add(DrawCallback draw);
    static void Remove(int token);
    static int Count();

    /// True while a host draws the callbacks (a window with the GUI library).
    static bool Available();
    static void SetAvailable(bool available);
    /// Runs every callback; the host calls it inside its GUI frame.
    static void DrawAll();
};

} // namespace wh
