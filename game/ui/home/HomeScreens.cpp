#include "game/ui/home/HomeScreens.h"

#include "game/data/DataHooks.h"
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
    // Where reward flights start and land; the top buttons' bag joins when
    // that screen lands (until then an item flight raises its event only).
    ServiceHooks::Get().Anchor = [](FlyAnchor anchor) -> wh::Transform* {
        switch (anchor) {
        case FlyAnchor::Center:
            return ResourceUI::centerTrans();
        case FlyAnchor::GoldIcon:
            return ResourceUI::GoldIconTrans();
        case FlyAnchor::GemIcon:
            return ResourceUI::GemIconTrans();
        case FlyAnchor::VitIcon:
            return ResourceUI::VitIconTrans();
        case FlyAnchor::StorePackage:
            return CoinFlyUI::PackageTrans();
        default:
            return nullptr;
        }
    };
    DataHooks::Get().ResourceAnimatorDelayTime = [] { return ResourceUI::RollDelayTime(); };
}

} // namespace game
