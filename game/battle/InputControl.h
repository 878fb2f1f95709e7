#pragma once
// The battle's joystick: a drag area of the battle screen. A drag steers the
// player's army in the direction from where the finger first touched to
// where it is now, turned from screen to ground by the camera; a drag shorter
// than `limit` pixels steers nothing, and there is no outer limit. In the
// window the mouse is the finger (pointer 0), so a mouse drag on the battle
// area steers; headless, tests drive it through the engine's input queue.
//
// Put it on a touchable rect (one with a graphic, e.g. an Image) of the
// battle screen's layout as the component "InputControl". The first one
// created is the instance the player's army listens to.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace wh {
class Transform;
}

namespace game {

class InputControl : public wh::Behaviour,
                     public wh::IPointerDownHandler,
                     public wh::IBeginDragHandler,
                     public wh::IDragHandler,
                     public wh::IEndDragHandler {
public:
    /// The first instance created (none once it is destroyed).
    static InputControl* Instance() { return m_Instance.Get(); }

    bool Inputting = false;            ///< a drag is under way
    glm::vec3 Forward{0.0f};           ///< the last accepted drag direction on the ground (not normalised)
    wh::Ref<wh::Transform> CameraProxy; ///< the battle camera's transform: screen directions become ground ones
    wh::Event<glm::vec3> OnInput;       ///< a drag of at least `limit`: the ground direction, normalised
    wh::Event<> OnBegin;                ///< a drag began
    wh::Event<> OnEnd;                  ///< the drag ended
    wh::Event<> OnDown;                 ///< the finger went down on the area
    float limit = 10;                   ///< dead zone, screen pixels
    glm::vec2 bPos{0.0f};               ///< where the finger first touched, screen pixels

    /// The ground direction of a drag by `delta` pixels (not normalised);
    /// zero for a drag shorter than `limit`.
    glm::vec3 DragDirection(glm::vec2 delta) const;

    void OnPointerDown(wh::PointerEventData& e) override;
    void OnBeginDrag(wh::PointerEventData& e) override;
    void OnDrag(wh::PointerEventData& e) override;
    void OnEndDrag(wh::PointerEventData& e) override;

protected:
    void Awake() override;
    /// Field: "limit" (pixels).
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    static wh::Ref<InputControl> m_Instance;
};

} // namespace game
