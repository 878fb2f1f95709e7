#pragma once
// Registers the battle's component types and animation-state behaviours by
// the names the unit models and controllers use.
namespace game {

void RegisterBattleComponents();

} // namespace game
