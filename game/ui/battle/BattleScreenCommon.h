#pragma once
// What the battle screens share: the kind of match running, whether it is
// paused, widget helpers and the constant texts.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/data/EGameType.h"
#include "game/framework/LevelInterface.h"
#include "game/framework/ui/WidgetRefs.h"

namespace wh {
class Image;
}

namespace game::battleui {

/// The game type of the battle being played (None without player data).
EGameType GameType();
/// The running match controller, or null outside a battle.
LevelInterface* Match();
/// The running controller's phase, None without one.
EGamePlayState PlayState();
/// The arena's or the chapter level's pause; other game types are never paused.
bool MatchPaused();
/// Constant text `id`.
std::string Text(std::uint32_t id);
/// Shows sprite `name` (from "Image/") on `image`.
void SetSprite(wh::Image* image, const std::string& name);

using game::ActiveSelf;
using game::SetActive;

} // namespace game::battleui

namespace game::battleui {

/// A loading or matching screen that got no scene load in time, or a load
/// that stopped short: when a match was being entered, the player goes back
/// to the home with the stamina the match took, and the reason is logged.
void LeaveStuckLoad(const std::string& screen, const std::string& why);

} // namespace game::battleui
