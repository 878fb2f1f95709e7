/*
 * Gathers the folder's registrations behind one call: the row components register themselves
 * through their own static Register, and the screens go by type to UIManager_GetUIClass.
 */
#include "game/ui/daily/DailyScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/daily/DialogueUI.h"
#include "game/ui/daily/LigeanceRevenueUI.h"
#include "game/ui/daily/LivenessItem.h"
#include "game/ui/daily/OnHookAwardUI.h"
#include "game/ui/daily/OnHookQuickUI.h"
#include "game/ui/daily/PrayAwardItem.h"
#include "game/ui/daily/PrayAwardUI.h"
#include "game/ui/daily/PrayBoxOpen.h"
#include "game/ui/daily/PrayHeroItem.h"
#include "game/ui/daily/PrayHeroUI.h"
#include "game/ui/daily/QuickGetUI.h"
#include "game/ui/daily/ScenarioItem.h"
#include "game/ui/daily/ScenarioUI.h"
#include "game/ui/daily/WelfareDailyItem.h"
#include "game/ui/daily/WelfareSignItem.h"
#include "game/ui/daily/WelfareUI.h"
#include "game/ui/daily/TaskItem.h"
#include "game/ui/daily/TaskUI.h"

namespace game {

void DailyScreens::Register() {
    // Calling a static member needs the complete class, so a new component needs its header
    // included above as well as a line here.
    TaskItem::Register();
    LivenessItem::Register();
    WelfareDailyItem::Register();
    WelfareSignItem::Register();
    PrayAwardItem::Register();
    PrayHeroItem::Register();
    PrayBoxOpen::Register();
    ScenarioItem::Register();
    // The screen type is the only argument passed. A screen added to the folder needs its own line
    // here, since nothing in this list is discovered automatically.
    UIManager_GetUIClass::Register<TaskUI>();
    UIManager_GetUIClass::Register<OnHookAwardUI>();
    UIManager_GetUIClass::Register<LigeanceRevenueUI>();
    UIManager_GetUIClass::Register<OnHookQuickUI>();
    UIManager_GetUIClass::Register<QuickGetUI>();
    UIManager_GetUIClass::Register<WelfareUI>();
    UIManager_GetUIClass::Register<PrayAwardUI>();
    UIManager_GetUIClass::Register<PrayHeroUI>();
    UIManager_GetUIClass::Register<DialogueUI>();
    UIManager_GetUIClass::Register<ScenarioUI>();
}

} // namespace game
