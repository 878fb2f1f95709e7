#pragma once
// Pointer input for the canvases of one World. Each frame, in the input
// phase, it takes the frame's pointer events from Input in arrival order
// and, per pointer: hit-tests the point, sends exit/enter as the hovered
// object changes, and sends down, up, click, begin-drag, drag and end-drag
// to the handlers found from the hit object upwards.
//
// Hit testing walks the canvases in draw order (see Canvas) and tests every
// graphic that takes touches, whose nearest canvas has a GraphicRaycaster,
// that no canvas group above blocks, and whose masks contain the point; the
// last drawn hit is the topmost. A press becomes a click when it is released
// over the object that took it, without a drag in between (a drag that
// begins on a different object, like the scroll view around a button,
// sends the button its "up" and cancels the click).
#include <functional>
#include <map>
#include <vector>

#include "engine/ui/PointerHandlers.h"

namespace wh {

class World;
struct PointerEvent;

class EventSystem {
public:
    static constexpr float DefaultDragThreshold = 10.0f; ///< pixels a press moves before it is a drag

    explicit EventSystem(World& world) : World_(&world) {}

    float DragThreshold = DefaultDragThreshold;

    /// Every UI object under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    /// The topmost hit, or an invalid result.
    RaycastResult Raycast(glm::vec2 screenPoint) const;

    /// Handles one pointer event (the frame's input hook calls it for each).
    void Process(const PointerEvent& event);
    /// Ends every press and drag (focus lost, scene change).
    void CancelAll();
    /// The state of a pointer, or null when it was never seen.
    const PointerEventData* Pointer(int pointerId) const;

    // ---- sending events, usable by handlers that pass a touch on
    template <class H> static SceneObject* GetEventHandler(SceneObject* start);
    /// Calls H on the handlers of `target` itself; false when it has none.
    template <class H, class F> static bool Execute(SceneObject* target, F&& call);
    /// Calls H on the first object from `start` upwards that has one; returns it.
    template <class H, class F> static SceneObject* ExecuteHierarchy(SceneObject* start, F&& call);

    static void SendPointerClick(SceneObject* target, PointerEventData& e);
    static void SendSubmit(SceneObject* target, PointerEventData& e);

private:
    void Press(PointerEventData& e);
    void Release(PointerEventData& e, bool canceled);
    void Drag(PointerEventData& e);
    void EnterExit(PointerEventData& e, SceneObject* newEnter);

    World* World_;
    std::map<int, PointerEventData> Pointers_;
};

} // namespace wh

#include "engine/ui/EventSystem.inl"
