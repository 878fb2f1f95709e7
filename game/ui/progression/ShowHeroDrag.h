#pragma once
// Turns the previewed model by dragging across its picture: one degree per
// pixel of horizontal movement, about the world's downward axis (a drag to
// the right turns the model to its left, as if pushed round).
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/progression/HeroShowManager.h"

namespace game {

class ShowHeroDrag : public wh::Behaviour, public wh::IBeginDragHandler, public wh::IDragHandler,
                     public wh::IEndDragHandler {
public:
    HeroShowType showType = HeroShowType::Hero; ///< layout field "showType" (0 Hero, 1 Dialogue)
    glm::vec3 startPos{0.0f}, curPos{0.0f}, deltaPos{0.0f};
    wh::Ref<wh::SceneObject> CurShowObj;

    void OnBeginDrag(wh::PointerEventData& e) override;
    void OnDrag(wh::PointerEventData& e) override;
    void OnEndDrag(wh::PointerEventData& /*e*/) override {}

    static void Register();

protected:
    void LoadFields(wh::FieldReader& fields) override;
};

} // namespace game
