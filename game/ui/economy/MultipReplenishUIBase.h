/*
 * Finds the refill offer's widgets by path under the root and keeps them for MultipReplenishUI,
 * whose OnInitialize calls this one first and then binds the buttons.
 */
#pragma once
// Widget bindings of the multiplied refill offer "MultipReplenishUI"
// (layout "Prefabs/UI/MultipReplenishUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class MultipReplenishUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::SceneObject> Gobj_PropItem; ///< a DropItem cell
    wh::Ref<wh::Button> Btn_BtnGetAD;
    wh::Ref<wh::Text> Txt_BtnGetAD_TextAd;
    wh::Ref<wh::Button> Btn_BtnGet;
    wh::Ref<wh::Button> Btn_BtnClose;
    // One mark per multiplier; OnShow switches on the one that equals PropMultip_ and hides the
    // other two.
    wh::Ref<wh::SceneObject> Gobj_3;
    wh::Ref<wh::SceneObject> Gobj_4;
    wh::Ref<wh::SceneObject> Gobj_5;

    // The paths must follow the layout's object names, and the fields are filled only here.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        // Used in place, not as a template: OnShow fills this one cell with the refill.
        Gobj_PropItem = FindObject(uiRoot, "Content/PropItem");
        Btn_BtnGetAD = Find<wh::Button>(uiRoot, "Content/BtnGetAD");
        Txt_BtnGetAD_TextAd = Find<wh::Text>(uiRoot, "Content/BtnGetAD/TextAd");
        Btn_BtnGet = Find<wh::Button>(uiRoot, "Content/BtnGet");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_3 = FindObject(uiRoot, "Content/Marks/3");
        Gobj_4 = FindObject(uiRoot, "Content/Marks/4");
        Gobj_5 = FindObject(uiRoot, "Content/Marks/5");
    }
};

} // namespace game
