/*
 * Registers the palette swatch as a component and hands the two page classes to the UI class
 * factory.
 */
#include "game/ui/pvp/PVPScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/pvp/GroupColorItem.h"
#include "game/ui/pvp/GroupMsgUI.h"
#include "game/ui/pvp/PVPUI.h"

namespace game {

void PVPScreens::Register() {
    GroupColorItem::Register();
    UIManager_GetUIClass::Register<PVPUI>();
    UIManager_GetUIClass::Register<GroupMsgUI>();
}

} // namespace game
