/*
 * Registers the four reward-offer screens with the screen factory and clears the store-trip state
 * that GotoMarketUI keeps in static fields.
 */
#include "game/ui/economy/EconomyScreens.h"

#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/economy/GotoMarketUI.h"
#include "game/ui/economy/MultipReplenishUI.h"
#include "game/ui/economy/ReplenishUI.h"
#include "game/ui/economy/TreasureBoxUI.h"

namespace game {

void EconomyScreens::Register() {
    UIManager_GetUIClass::Register<ReplenishUI>();
    UIManager_GetUIClass::Register<MultipReplenishUI>();
    UIManager_GetUIClass::Register<TreasureBoxUI>();
    UIManager_GetUIClass::Register<GotoMarketUI>();
    // A new session has not left for the store page.
    GotoMarketUI::IsGotoMarket = false;
    // SetGotoMarket reads this time only while the flag above is set.
    GotoMarketUI::OutTime = 0;
}

} // namespace game
