#pragma once
// Simulated touches for tests: find a widget by path, press and release at
// its centre (or drag across it) through the real input queue, stepping the
// World one frame per event, so hit testing, blocking and handlers run as
// they do for a player.
//
// Paths are World::Find paths ("/UIRoot/MiddleCanvas/StoreUI/Btn_BtnReturn");
// a path that does not start at a root is also tried under "/UIRoot/".
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace wh {

class SceneObject;
class World;

struct TapResult {
    bool Reached = false;       ///< the press landed on the target (or a child of it)
    std::string Reason;         ///< why not, when it did not
    SceneObject* Hit = nullptr; ///< topmost object under the point at the press; null when the tap destroyed it
    explicit operator bool() const { return Reached; }
};

class UiTestDriver {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// The active object at `path`, or null.
    static SceneObject* Resolve(World& world, std::string_view path);
    /// Screen position of the centre of the object's rect; false without a rect.
    static bool ScreenCenter(SceneObject& object, glm::vec2& out);

    /// Press and release at the widget's centre (two frames).
    static TapResult Tap(World& world, std::string_view path);
    /// Press and release at a screen point (two frames).
    static TapResult TapAt(World& world, glm::vec2 screen);
    /// Press at `from`, move to `to` in `steps` frames, release (screen pixels).
    static void Drag(World& world, glm::vec2 from, glm::vec2 to, int steps = 10);
    /// Drag starting at the widget's centre, moving by `delta` pixels.
    static TapResult DragBy(World& world, std::string_view path, glm::vec2 delta, int steps = 10);
};

} // namespace wh
