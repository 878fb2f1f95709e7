/*
 * Fills the component registry and the screen factory with the home's types, then puts the shell
 * and guide statics back to their starting state. LockItem, PropItem and PropMsgClose skip a name
 * that is already registered, so a repeated call leaves those entries alone. The resets at the end
 * have no such guard and run on every call, so a call in the middle of a session also sets the
 * guide's index back to 0.
 */
#include "game/ui/home/HomeScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/home/BGItem.h"
#include "game/ui/home/BottomBarItem.h"
#include "game/ui/home/BottomBarUI.h"
#include "game/ui/home/CircleShaderController.h"
#include "game/ui/home/CoinFlyUI.h"
#include "game/ui/home/CommonBtnUI.h"
#include "game/ui/home/DropItem.h"
#include "game/ui/home/ExitUI.h"
#include "game/ui/home/FuncUnlockItem.h"
#include "game/ui/home/GuideData.h"
#include "game/ui/home/GuideItem.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideScripts.h"
#include "game/ui/home/GuideUI.h"
#include "game/ui/home/HintItem.h"
#include "game/ui/home/HintUI.h"
#include "game/ui/home/LockItem.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/home/PropMsgClose.h"
#include "game/ui/home/PropMsgUI.h"
#include "game/ui/home/ResourceUI.h"
#include "game/ui/home/SettingPopupUI.h"
#include "game/ui/home/SettingUI.h"

namespace game {

void HomeScreens::Register() {
    HintItem::Register();
    StarItem::Register();
    PropItem::Register();
    DropItem::Register();
    PropMsgClose::Register();
    UIManager_GetUIClass::Register<SettingUI>();
    UIManager_GetUIClass::Register<SettingPopupUI>();
    UIManager_GetUIClass::Register<ExitUI>();
    UIManager_GetUIClass::Register<HintUI>();
    UIManager_GetUIClass::Register<PropMsgUI>();
    UIManager_GetUIClass::Register<CoinFlyUI>();
    UIManager_GetUIClass::Register<ResourceUI>();
    GuideData::Register();
    GuideItem::Register();
    CircleShaderController::Register();
    BottomBarItem::Register();
    LockItem::Register();
    FuncUnlockItem::Register();
    BGItem::Register();
    UIManager_GetUIClass::Register<GuideUI>();
    UIManager_GetUIClass::Register<BottomBarUI>();
    UIManager_GetUIClass::Register<CommonBtnUI>();
    GuideManager::RegisterEntryPoints();
    // The shell's statics live for a run; a new session starts them afresh.
    BottomBarUI::ResetStatics();
    // The reset precedes GuideScripts::Install, so what Install sets up is not reset straight
    // afterwards.
    GuideUI::ResetScripts();
    GuideUI::curidx = 0;
    GuideScripts::Install();
}

} // namespace game
