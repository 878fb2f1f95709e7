#include "game/ui/economy/EconomyScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/economy/MultipReplenishUI.h"
#include "game/ui/economy/ReplenishUI.h"

namespace game {

void EconomyScreens::Register() {
    UIManager_GetUIClass::Register<ReplenishUI>();
    UIManager_GetUIClass::Register<MultipReplenishUI>();
}

} // namespace game
