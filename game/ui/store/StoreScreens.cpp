/*
 * Registers the row components and screen classes of the store, bag, rank and hero-help features
 * by type. Components go through a local helper that tolerates repeats, PriceTypeItem brings its
 * own registration, and screens are handed to UIManager_GetUIClass.
 */
#include "game/ui/store/StoreScreens.h"

#include "engine/core/ComponentRegistry.h"
#include "game/framework/ui/UIDynamic.h"
#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/store/BagItems.h"
#include "game/ui/store/BagUI.h"
#include "game/ui/store/DegreeOneKeyUI.h"
#include "game/ui/store/GradeLevelUpUI.h"
#include "game/ui/store/HeroHelpItem.h"
#include "game/ui/store/PriceTypeItem.h"
#include "game/ui/store/RankLevelUPUI.h"
#include "game/ui/store/SaleOneKeyUI.h"
#include "game/ui/store/StoreGiftBagUI.h"
#include "game/ui/store/StoreItemBase.h"
#include "game/ui/store/StoreUI.h"

namespace game {

namespace {

// An existing entry under the name is kept, so registering a component again has no effect.
template <class T> void Component(const char* name) {
    if (!wh::ComponentRegistry::Contains(name)) wh::ComponentRegistry::Register<T>(name);
}

} // namespace

// A new row component needs its line here under the name it is looked up by, and a new screen its
// own Register call. The check for repeats in Component covers the components only, not the
// screens.
void StoreScreens::Register() {
    PriceTypeItem::Register();
    Component<StoreFreeItem>("StoreFreeItem");
    Component<StoreWealItem>("StoreWealItem");
    Component<StoreGiftBagItem>("StoreGiftBagItem");
    UIManager_GetUIClass::Register<StoreUI>();
    UIManager_GetUIClass::Register<StoreGiftBagUI>();

    Component<BagItem>("BagItem");
    Component<BagToggleItem>("BagToggleItem");
    Component<SaleItem>("SaleItem");
    Component<DegreeOneKeyItem>("DegreeOneKeyItem");
    UIManager_GetUIClass::Register<BagUI>();
    UIManager_GetUIClass::Register<SaleOneKeyUI>();
    UIManager_GetUIClass::Register<DegreeOneKeyUI>();
    UIManager_GetUIClass::Register<DegreeResultUI>();

    UIManager_GetUIClass::Register<RankLevelUPUI>();
    UIManager_GetUIClass::Register<GradeLevelUpUI>();
    UIManager_GetUIClass::Register<PromoteUI>();

    Component<HeroHelpItem>("HeroHelpItem");
    Component<HelpChooseHeroItem>("HelpChooseHeroItem");
    UIManager_GetUIClass::Register<HelpChooseHeroUI>();
}

} // namespace game
