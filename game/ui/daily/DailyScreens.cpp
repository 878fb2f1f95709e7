#include "game/ui/daily/DailyScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/daily/LivenessItem.h"
#include "game/ui/daily/TaskItem.h"
#include "game/ui/daily/TaskUI.h"

namespace game {

void DailyScreens::Register() {
    TaskItem::Register();
    LivenessItem::Register();
    UIManager_GetUIClass::Register<TaskUI>();
}

} // namespace game
