#include "game/ui/progression/ShowUnit.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/battle/GroupColor.h"
#include "game/battle/PlayerMove.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitAIControler.h"
#include "game/battle/UnitCharacter.h"

namespace game {

void ShowUnit::Register() {
    if (!wh::ComponentRegistry::Contains("ShowUnit")) wh::ComponentRegistry::Register<ShowUnit>("ShowUnit");
}

void ShowUnit::Init(std::uint32_t id) {
    NPCID = id;
    wh::SceneObject& object = GetObject();
    if (UnitAIControler* ai = object.GetComponent<UnitAIControler>()) {
        ai->SetEnabled(false);
        mUnitAIControler = ai;
    }
    // The battle unit stays on the model but never runs: no AI, no buffs, no
    // registration with the battle.
    if (Unit* unit = object.GetComponent<Unit>()) unit->SetEnabled(false);
    UnitCharacter* character = object.GetComponent<UnitCharacter>();
    if (!character) character = object.GetComponentInChildren<UnitCharacter>(true);
    Character = character;
    if (character) {
        character->SetUnit(nullptr); // without a unit the character only shows
        character->Born();
    }
    if (PlayerMove* move = object.GetComponent<PlayerMove>()) move->SetEnabled(false);
    if (GroupColor* colors = GroupColor::Instance()) ChangeColor(colors->GroupColor_Self());
}

void ShowUnit::ChangeColor(const glm::vec4& color) {
    if (UnitCharacter* character = Character.Get()) character->ChangeColor(color);
}

} // namespace game
