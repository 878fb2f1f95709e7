#pragma once
// Registers the screens around a battle: the battle HUD with its skill
// buttons, target rows and army labels, the loading and matching screens,
// the result screen and the card choice.
namespace game {

struct BattleScreens {
    static void Register();
};

} // namespace game
