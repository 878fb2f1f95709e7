#include "game/battle/InputControl.h"

#include <glm/geometric.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"

namespace game {

wh::Ref<InputControl> InputControl::m_Instance;

void InputControl::Awake() {
    if (!m_Instance.Get()) m_Instance = wh::Ref<InputControl>(this);
}

void InputControl::LoadFields(wh::FieldReader& f) {
    limit = f.Float("limit", limit);
}

void InputControl::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const InputControl*>(&source)) limit = o->limit;
}

glm::vec3 InputControl::DragDirection(glm::vec2 delta) const {
    if (glm::length(delta) < limit) return glm::vec3(0.0f);
    // Screen up is the camera's forward on the ground. Without a camera the
    // drag maps straight onto the ground plane (screen up = world +z).
    if (const wh::Transform* camera = CameraProxy.Get()) {
        glm::vec3 d = camera->TransformDirection(glm::vec3(delta.x, 0.0f, delta.y));
        d.y = 0.0f;
        return d;
    }
    return glm::vec3(delta.x, 0.0f, delta.y);
}

void InputControl::OnPointerDown(wh::PointerEventData&) {
    OnDown.Invoke();
}

void InputControl::OnBeginDrag(wh::PointerEventData& e) {
    Inputting = true;
    // The drag is measured from where the finger first touched: the event
    // system begins a drag only once the finger has moved its own threshold,
    // and measuring from there would swallow the first stretch of every drag.
    bPos = e.PressPosition;
    OnBegin.Invoke();
}

void InputControl::OnDrag(wh::PointerEventData& e) {
    const glm::vec3 direction = DragDirection(e.Position - bPos);
    if (glm::dot(direction, direction) <= 0.0f) return;
    Forward = direction;
    OnInput.Invoke(glm::normalize(direction));
}

void InputControl::OnEndDrag(wh::PointerEventData&) {
    Inputting = false;
    OnEnd.Invoke();
}

} // namespace game
