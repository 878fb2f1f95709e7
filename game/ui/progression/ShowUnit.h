#pragma once
// A display-only unit of the hero preview: a unit model instantiated from
// its battle template whose battle parts are switched off, so it only stands
// and takes the tint it is given. It keeps the model's character (animation
// and tint) and turns off the unit, its AI, its mover and its collision body.
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class UnitCharacter;
class UnitAIControler;

class ShowUnit : public wh::Behaviour {
public:
    std::uint32_t NPCID = 0;
    wh::Ref<UnitCharacter> Character;
    wh::Ref<UnitAIControler> mUnitAIControler;

    /// NPCID = id, camp 0; switches the battle parts off and tints the model
    /// with the player's own army colour.
    void Init(std::uint32_t id);
    /// The model keeps the animation it has: a display unit has no action of
    /// its own to play yet.
    void PlayIdle() {}
    void PlayAction(int /*actionId*/) {}
    void ChangeColor(const glm::vec4& color);

    static void Register();
};

} // namespace game
