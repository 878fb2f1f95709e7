/*
 * Finds the rating offer's widgets by path under the root and stores them for GotoMarketUI, which
 * calls this OnInitialize before it binds buttons or hides the reward template.
 */
#pragma once
// Widget bindings of the rate-the-app offer "GotoMarketUI" (layout "Prefabs/UI/GotoMarketUI").
#include <array>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class GotoMarketUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Text> Txt_TextTip;
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_PropItem; ///< reward cell template (a DropItem)
    wh::Ref<wh::SceneObject> Gobj_Star;
    std::array<wh::Ref<wh::Button>, 5> Btn_star; ///< Btn_star1 .. Btn_star5
    wh::Ref<wh::Button> Btn_BtnGotoMarket;

    // The path strings have to match the layout; an object renamed there needs the same change
    // here.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Txt_TextTip = Find<wh::Text>(uiRoot, "Content/TextTip");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        // GotoMarketUI adds its reward cells under this object's parent, Rewards.
        Gobj_PropItem = FindObject(uiRoot, "Content/Rewards/PropItem");
        Gobj_Star = FindObject(uiRoot, "Content/Star");
        // The array counts from 0 and the object names from 1, so index 4 is star5; ClickStar
        // relies on this order to light the first n.
        Btn_star[0] = Find<wh::Button>(uiRoot, "Content/Star/star1");
        Btn_star[1] = Find<wh::Button>(uiRoot, "Content/Star/star2");
        Btn_star[2] = Find<wh::Button>(uiRoot, "Content/Star/star3");
        Btn_star[3] = Find<wh::Button>(uiRoot, "Content/Star/star4");
        Btn_star[4] = Find<wh::Button>(uiRoot, "Content/Star/star5");
        Btn_BtnGotoMarket = Find<wh::Button>(uiRoot, "Content/BtnGotoMarket");
    }
};

} // namespace game
