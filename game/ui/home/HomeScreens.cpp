#include "game/ui/home/HomeScreens.h"

#include "game/framework/ServiceHooks.h"
#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/home/CoinFlyUI.h"
#include "game/ui/home/DropItem.h"
#include "game/ui/home/ExitUI.h"
#include "game/ui/home/HintItem.h"
#include "game/ui/home/HintUI.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/home/PropMsgClose.h"
#include "game/ui/home/PropMsgUI.h"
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
    // The fly-in's own bag; the resource bar and the top buttons add their
    // anchors when they land.
    ServiceHooks::Get().Anchor = [](FlyAnchor anchor) -> wh::Transform* {
        return anchor == FlyAnchor::StorePackage ? CoinFlyUI::PackageTrans() : nullptr;
    };
}

} // namespace game
