#include "game/ui/daily/DailyScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/daily/LigeanceRevenueUI.h"
#include "game/ui/daily/LivenessItem.h"
#include "game/ui/daily/OnHookAwardUI.h"
#include "game/ui/daily/OnHookQuickUI.h"
#include "game/ui/daily/QuickGetUI.h"
#include "game/ui/daily/TaskItem.h"
#include "game/ui/daily/TaskUI.h"

namespace game {

void DailyScreens::Register() {
    TaskItem::Register();
    LivenessItem::Register();
    UIManager_GetUIClass::Register<TaskUI>();
    UIManager_GetUIClass::Register<OnHookAwardUI>();
    UIManager_GetUIClass::Register<LigeanceRevenueUI>();
    UIManager_GetUIClass::Register<OnHookQuickUI>();
    UIManager_GetUIClass::Register<QuickGetUI>();
}

} // namespace game
