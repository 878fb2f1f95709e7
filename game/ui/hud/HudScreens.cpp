/*
 * Gathers the registration of the battle widgets in one call: four components by their own
 * Register, and HPUI as a screen class.
 */
#include "game/ui/hud/HudScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/hud/ArrowItem.h"
#include "game/ui/hud/BuffIconList.h"
#include "game/ui/hud/BuffItem.h"
#include "game/ui/hud/HPUI.h"
#include "game/ui/hud/PlayerHPItem.h"

namespace game {

void HudScreens::Register() {
    PlayerHPItem::Register();
    BuffItem::Register();
    BuffIconList::Register();
    ArrowItem::Register();
    UIManager_GetUIClass::Register<HPUI>();
}

} // namespace game
