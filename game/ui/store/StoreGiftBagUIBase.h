/*
 * Looks up the pop-up's widgets by their path under the screen root and keeps them as references
 * for the derived screen.
 */
#pragma once
// Widget bindings of the gift-bag contents pop-up "StoreGiftBagUI".
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class StoreGiftBagUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::SceneObject> Gobj_DropParent;
    wh::Ref<wh::SceneObject> Gobj_DropItem;
    wh::Ref<wh::Button> Btn_BtnGet;
    wh::Ref<wh::Button> Btn_BtnRewardAD;

    // The paths must match the layout's object names exactly. The derived OnInitialize has to call
    // this first, because it binds the close button and hides the drop template through these
    // references.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Gobj_DropParent = FindObject(uiRoot, "Content/DropParent");
        Gobj_DropItem = FindObject(uiRoot, "Content/DropParent/DropItem");
        Btn_BtnGet = Find<wh::Button>(uiRoot, "Content/BtnGet");
        Btn_BtnRewardAD = Find<wh::Button>(uiRoot, "Content/BtnRewardAD");
    }
};

} // namespace game
