/*
 * Turns a preview model while a pointer drags. The begin event fixes the model and the starting
 * point, and each drag event then applies the movement since the event before it, so a begin has
 * to come first.
 */
#include "game/ui/progression/ShowHeroDrag.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

void ShowHeroDrag::Register() {
    if (!wh::ComponentRegistry::Contains("ShowHeroDrag"))
        wh::ComponentRegistry::Register<ShowHeroDrag>("ShowHeroDrag");
}

void ShowHeroDrag::LoadFields(wh::FieldReader& fields) {
    // Any value but 1, a missing field included, selects Hero.
    showType = fields.Int("showType", 0) == 1 ? HeroShowType::Dialogue : HeroShowType::Hero;
}

void ShowHeroDrag::OnBeginDrag(wh::PointerEventData& e) {
    startPos = glm::vec3(e.Position, 0.0f);
    HeroShowManager* manager = HeroShowManager::Instance();
    // Looked up once per drag; without a manager the reference is empty and OnDrag merely follows
    // the pointer.
    CurShowObj = manager ? manager->GetCurShowHero(showType) : nullptr;
}

void ShowHeroDrag::OnDrag(wh::PointerEventData& e) {
    curPos = glm::vec3(e.Position, 0.0f);
    deltaPos = curPos - startPos;
    if (wh::SceneObject* model = CurShowObj.Get()) {
        wh::Transform& t = model->GetTransform();
        const glm::quat turn = glm::angleAxis(glm::radians(deltaPos.x), glm::vec3(0.0f, -1.0f, 0.0f));
        t.SetRotation(turn * t.Rotation());
    }
    // Moving the start keeps each turn incremental: x at 100, 110, 125 turns by 10 and then 15
    // degrees, not 10 and then 25.
    startPos = curPos;
}

} // namespace game
