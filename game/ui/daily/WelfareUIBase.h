/*
 * Looks up the welfare screen's widgets by their path under the root and keeps them as references
 * for the derived screen. WelfareUI calls OnInitialize here first and then binds buttons, copies
 * the row templates and switches pages through these fields. The paths must match the layout's
 * object names, since nothing else here ties a field to its widget.
 */
#pragma once
// Widget bindings of the welfare screen "WelfareUI" (daily gifts, sign-in, prayer).
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class WelfareUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Toggle> Tog_ToggleDaily, Tog_ToggleSign, Tog_TogglePray;
    wh::Ref<wh::SceneObject> Gobj_RedPoint_Daily, Gobj_RedPoint_Sign, Gobj_RedPoint_Pray;
    // The tabs live under Content/Tabs and these pages beside it, so hiding a page leaves its tab
    // and red point in view.
    wh::Ref<wh::SceneObject> Gobj_Daily, Gobj_Sign, Gobj_Pray;
    wh::Ref<wh::SceneObject> Gobj_DailyItem, Gobj_SignItem; ///< row templates
    wh::Ref<wh::ScrollRect> ScrR_ScrollViewSign;
    // The prayer tab.
    wh::Ref<wh::Button> Btn_BtnChooseHero;
    wh::Ref<wh::Image> Img_HeroIcon;
    wh::Ref<wh::SceneObject> Gobj_HeroNull;
    wh::Ref<wh::Button> Btn_BtnPrayFree, Btn_BtnPray1, Btn_BtnPray10;

    // Must run before the derived class uses a field, because the references are filled only here.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Tog_ToggleDaily = Find<wh::Toggle>(uiRoot, "Content/Tabs/ToggleDaily");
        Tog_ToggleSign = Find<wh::Toggle>(uiRoot, "Content/Tabs/ToggleSign");
        Tog_TogglePray = Find<wh::Toggle>(uiRoot, "Content/Tabs/TogglePray");
        Gobj_RedPoint_Daily = FindObject(uiRoot, "Content/Tabs/ToggleDaily/RedPoint");
        Gobj_RedPoint_Sign = FindObject(uiRoot, "Content/Tabs/ToggleSign/RedPoint");
        Gobj_RedPoint_Pray = FindObject(uiRoot, "Content/Tabs/TogglePray/RedPoint");
        Gobj_Daily = FindObject(uiRoot, "Content/Daily");
        Gobj_Sign = FindObject(uiRoot, "Content/Sign");
        Gobj_Pray = FindObject(uiRoot, "Content/Pray");
        // WelfareUI places the daily rows under this template's parent, List.
        Gobj_DailyItem = FindObject(uiRoot, "Content/Daily/List/DailyItem");
        ScrR_ScrollViewSign = Find<wh::ScrollRect>(uiRoot, "Content/Sign/ScrollViewSign");
        // The template sits in the scroll view's inner Content, and the copies go under the same
        // parent, so they land inside the scrolled area.
        Gobj_SignItem = FindObject(uiRoot, "Content/Sign/ScrollViewSign/Viewport/Content/SignItem");
        Btn_BtnChooseHero = Find<wh::Button>(uiRoot, "Content/Pray/BtnChooseHero");
        Img_HeroIcon = Find<wh::Image>(uiRoot, "Content/Pray/BtnChooseHero/HeroIcon");
        Gobj_HeroNull = FindObject(uiRoot, "Content/Pray/BtnChooseHero/HeroNull");
        Btn_BtnPrayFree = Find<wh::Button>(uiRoot, "Content/Pray/BtnPrayFree");
        Btn_BtnPray1 = Find<wh::Button>(uiRoot, "Content/Pray/BtnPray1");
        Btn_BtnPray10 = Find<wh::Button>(uiRoot, "Content/Pray/BtnPray10");
    }
};

} // namespace game
