/*
 * Resolves a path to an object, finds the screen position of its centre, then injects pointer
 * events and steps the World so that UiSystem's input hook delivers them. What a tap would hit is
 * found with a raycast before the press, since handlers may change or destroy objects once the
 * frames run. Failures come back as a reason in the result.
 */
#include "engine/ui/UiTestDriver.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/UiSystem.h"

namespace wh {

SceneObject* UiTestDriver::Resolve(World& world, std::string_view path) {
    if (SceneObject* o = world.Find(path)) return o;
    // "StoreUI/BtnReturn" is retried as "/UIRoot/StoreUI/BtnReturn"; a path with a leading slash
    // is taken as complete and not retried.
    if (!path.empty() && path.front() != '/') return world.Find("/UIRoot/" + std::string(path));
    return nullptr;
}

bool UiTestDriver::ScreenCenter(SceneObject& object, glm::vec2& out) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    const ScreenProjection* cam = nullptr;
    // Only world-space canvases are seen through a camera; for the rest the null camera means
    // pixel space.
    if (Canvas* c = object.GetComponentInParent<Canvas>(); c && c->RenderMode == CanvasRenderMode::WorldSpace)
        cam = c->RootCanvas()->WorldCamera();
    out = UiSpace::ScreenCenter(*rect, cam);
    return true;
}

namespace {

bool Within(SceneObject* hit, SceneObject& target) {
    // Children count because a press on a button often lands on its label or icon.
    return hit && (hit == &target || hit->GetTransform().IsChildOf(target.GetTransform()));
}

} // namespace

TapResult UiTestDriver::TapAt(World& world, glm::vec2 screen) {
    UiSystem& ui = UiSystem::Of(world);
    // Brings the layout up to date first, so the raycast tests the rects as they are now.
    ui.Refresh();
    TapResult r;
    r.Hit = ui.Events().Raycast(screen).Object;
    r.Reached = r.Hit != nullptr;
    if (!r.Reached) r.Reason = "nothing under the point";
    const Ref<SceneObject> hit(r.Hit);
    // Press and release each get their own step, so they are handled in separate frames.
    Input::InjectPointerDown(screen);
    world.Step(FrameSeconds);
    Input::InjectPointerUp(screen);
    world.Step(FrameSeconds);
    r.Hit = hit.Get(); // a click may have destroyed what it hit (a dialog closing itself)
    return r;
}

TapResult UiTestDriver::Tap(World& world, std::string_view path) {
    TapResult r;
    SceneObject* target = Resolve(world, path);
    if (!target) {
        r.Reason = "no active object at '" + std::string(path) + "'";
        return r;
    }
    UiSystem::Of(world).Refresh();
    glm::vec2 centre;
    if (!ScreenCenter(*target, centre)) {
        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
        r.Reason = std::string("'").append(path).append("' has no rect");
        return r;
    }
    // Judged before the tap: the click may destroy the target and what it hit.
    SceneObject* before = UiSystem::Of(world).Events().Raycast(centre).Object;
    const bool reached = Within(before, *target);
    const std::string reason =
        before ? "the tap landed on '" + before->GetTransform().Path() + "'" : "nothing takes touches there";
    // TapAt counts a hit on anything as reached, so its verdict is replaced below by the stricter
    // one for this target.
    r = TapAt(world, centre);
    if (!reached) r.Reason = reason;
    r.Reached = reached;
    return r;
}

void UiTestDriver::Drag(World& world, glm::vec2 from, glm::vec2 to, int steps) {
    // Creates the UI system if the world has none yet, so its input hook is in place before the
    // first event is injected.
    UiSystem::Of(world);
    // The lower bound also keeps the division in the loop away from zero.
    steps = std::clamp(steps, 1, 10000);
    Input::InjectPointerDown(from);
    world.Step(FrameSeconds);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on the end point: 4 steps from x = 0 to x = 100
        // give 25, 50, 75 and 100.
        Input::InjectPointerMove(from + (to - from) * (float(i) / float(steps)));
        world.Step(FrameSeconds);
    }
    Input::InjectPointerUp(to);
    world.Step(FrameSeconds);
}

TapResult UiTestDriver::DragBy(World& world, std::string_view path, glm::vec2 delta, int steps) {
    TapResult r;
    SceneObject* target = Resolve(world, path);
    glm::vec2 centre;
    if (!target || !ScreenCenter(*target, centre)) {
        r.Reason = "no active object with a rect at '" + std::string(path) + "'";
        return r;
    }
    UiSystem::Of(world).Refresh();
    r.Hit = UiSystem::Of(world).Events().Raycast(centre).Object;
    r.Reached = Within(r.Hit, *target);
    Drag(world, centre, centre + delta, steps);
    return r;
}

} // namespace wh
