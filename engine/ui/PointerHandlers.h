#pragma once
// Pointer events and the interfaces components implement to receive them.
// The event system sends each event to the first object, from the touched
// object upwards, that has an enabled component implementing the handler.
#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace wh {

class SceneObject;
class Graphic;

/// One hit of a ray-cast of UI objects under a point.
struct RaycastResult {
    SceneObject* Object = nullptr;
    Graphic* HitGraphic = nullptr;
    int SortOrder = 0; ///< canvas sort order
    int Depth = 0;     ///< draw index inside the frame's draw order; higher is on top
    glm::vec2 ScreenPosition{0.0f};
    bool IsValid() const { return Object != nullptr; }
};

struct PointerEventData {
    int PointerId = 0;
    glm::vec2 Position{0.0f};         ///< screen pixels, bottom-left origin
    glm::vec2 Delta{0.0f};            ///< since the previous event of this pointer
    glm::vec2 PressPosition{0.0f};    ///< where the press started
    RaycastResult CurrentRaycast;     ///< topmost hit under Position
    RaycastResult PressRaycast;       ///< topmost hit when pressed
    Ref<SceneObject> PointerEnter;    ///< object hovered
    Ref<SceneObject> PointerPress;    ///< object that took the press (gets up and click)
    Ref<SceneObject> RawPointerPress; ///< object hit by the press, handler or not
    Ref<SceneObject> PointerDrag;     ///< object that takes the drag
    bool Dragging = false;
    bool EligibleForClick = false;
    bool UseDragThreshold = true; ///< false: drags begin on the first move (sliders)
    int ClickCount = 0;
    bool Used = false;

    void Use() { Used = true; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
/// Keyboard or controller "submit" on the selected object.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(PointerEventData& e) = 0;
};

} // namespace wh
