/*
 * Holds the widget references of the chapter map and fills them by path when the screen is
 * initialized. FarLevelUI calls this OnInitialize first and then binds buttons and measures
 * backgrounds through the fields. The paths must match the layout, so renaming a node there means
 * changing its string here.
 */
#pragma once
// Widget bindings of the chapter map "FarLevelUI" (layout "Prefabs/UI/FarLevelUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class FarLevelUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::SceneObject> Gobj_MapBG; ///< parent of the chapter's map
    // Background of the level tip; its layout size becomes the minimum width and it collapses when
    // the tip is empty.
    wh::Ref<wh::SceneObject> Gobj_OccupyBG;
    wh::Ref<wh::Text> Txt_TextOccupyRate; ///< the level tip line
    wh::Ref<wh::Button> Btn_BtnPlayPVE;
    // Stamina cost of the level that Play would start.
    wh::Ref<wh::Text> Txt_TextVit;
    wh::Ref<wh::Button> Btn_BtnQuickGet;
    // Shown when quick collection is unlocked and the player has collections left.
    wh::Ref<wh::SceneObject> Gobj_BtnQuickGet_RedPoint_QuickGet;
    wh::Ref<wh::Button> Btn_BtnRevenue;
    // Takes turns with the nomal object below: UpdateRevenueBox shows exactly one of the two.
    wh::Ref<wh::SceneObject> Gobj_BtnRevenue_full;
    wh::Ref<wh::SceneObject> Gobj_BtnRevenue_nomal;
    // Sized to the income text, but unlike the tip background it is never collapsed.
    wh::Ref<wh::SceneObject> Gobj_RevenueBG;
    wh::Ref<wh::Text> Txt_TextRevenue;
    wh::Ref<wh::Button> Btn_BtnMap;
    wh::Ref<wh::Image> Img_SliderGradeLevel; ///< filled image
    wh::Ref<wh::Text> Txt_GradeLevel;
    // Receives the same grade number as Txt_GradeLevel, so both must be updated together.
    wh::Ref<wh::Text> Txt_GradeLevel2;
    wh::Ref<wh::Button> Btn_BtnGroupMsg;
    wh::Ref<wh::Button> Btn_BtnGotoMarket;
    wh::Ref<wh::Button> Btn_BtnPlayNoVit; ///< looked up, not used
    wh::Ref<wh::Text> Txt_TextNoVit;      ///< looked up, not used

    // Must run before a derived class uses a field. Paths are relative to uiRoot, with a slash for
    // each level down, so "BtnPlayPVE/TextVit" is a child of the play button.
    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_MapBG = FindObject(uiRoot, "MapBG");
        Gobj_OccupyBG = FindObject(uiRoot, "OccupyBG");
        Txt_TextOccupyRate = Find<wh::Text>(uiRoot, "OccupyBG/TextOccupyRate");
        Btn_BtnPlayPVE = Find<wh::Button>(uiRoot, "BtnPlayPVE");
        Txt_TextVit = Find<wh::Text>(uiRoot, "BtnPlayPVE/TextVit");
        Btn_BtnQuickGet = Find<wh::Button>(uiRoot, "BtnQuickGet");
        Gobj_BtnQuickGet_RedPoint_QuickGet = FindObject(uiRoot, "BtnQuickGet/RedPoint_QuickGet");
        Btn_BtnRevenue = Find<wh::Button>(uiRoot, "BtnRevenue");
        Gobj_BtnRevenue_full = FindObject(uiRoot, "BtnRevenue/full");
        Gobj_BtnRevenue_nomal = FindObject(uiRoot, "BtnRevenue/nomal");
        Gobj_RevenueBG = FindObject(uiRoot, "RevenueBG");
        Txt_TextRevenue = Find<wh::Text>(uiRoot, "RevenueBG/TextRevenue");
        Btn_BtnMap = Find<wh::Button>(uiRoot, "BtnMap");
        Img_SliderGradeLevel = Find<wh::Image>(uiRoot, "Grade/SliderGradeLevel");
        Txt_GradeLevel = Find<wh::Text>(uiRoot, "Grade/GradeLevel");
        Txt_GradeLevel2 = Find<wh::Text>(uiRoot, "Grade/GradeLevel2");
        Btn_BtnGroupMsg = Find<wh::Button>(uiRoot, "BtnGroupMsg");
        Btn_BtnGotoMarket = Find<wh::Button>(uiRoot, "BtnGotoMarket");
        Btn_BtnPlayNoVit = Find<wh::Button>(uiRoot, "BtnPlayNoVit");
        Txt_TextNoVit = Find<wh::Text>(uiRoot, "BtnPlayNoVit/TextNoVit");
    }
};

} // namespace game
