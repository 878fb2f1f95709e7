/*
 * Resolves the widgets of the arena page into references, from fixed paths below the UI root.
 * PVPUI runs this OnInitialize before it binds its buttons, since the button references are empty
 * until then. The path is the only link to a layout node, so a spelling such as "nomal" has to
 * stay the same on both sides.
 */
#pragma once
// Widget bindings of the arena's home page "PVPUI" (layout "Prefabs/UI/PVPUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class PVPUIBase : public UIBase {
public:
    // Places the page on the bottom canvas, the same one the army page asks for.
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::Text> Txt_RankName;
    wh::Ref<wh::Image> Img_RankIcon;
    wh::Ref<wh::Text> Txt_RankLevel;
    wh::Ref<wh::Image> Img_SliderLevel; ///< filled image: the rank's experience
    wh::Ref<wh::Text> Txt_RankExp;
    wh::Ref<wh::SceneObject> Gobj_BtnRank;
    wh::Ref<wh::Button> Btn_BtnRank;
    wh::Ref<wh::Image> Img_BtnRank; ///< tinted in the army's colour
    wh::Ref<wh::Image> Img_BtnRank_HeadIcon;
    wh::Ref<wh::Button> Btn_BtnPlayPVP;
    // Sits on the Play button and is filled with the stamina cost on show.
    wh::Ref<wh::Text> Txt_Text_Vit;
    wh::Ref<wh::Button> Btn_BtnQuickGet;
    // Visible only while CanGetOnHookQuickTimes is above zero.
    wh::Ref<wh::SceneObject> Gobj_BtnQuickGet_RedPoint_QuickGet;
    wh::Ref<wh::Button> Btn_BtnOfflineAward;
    // One of this pair is visible at a time, chosen by whether the offline box is full.
    wh::Ref<wh::SceneObject> Gobj_BtnOfflineAward_full;
    wh::Ref<wh::SceneObject> Gobj_BtnOfflineAward_nomal;
    wh::Ref<wh::Button> Btn_BtnPlayNoVit; ///< no handler
    wh::Ref<wh::SceneObject> Gobj_center;

    void OnInitialize(wh::Transform& uiRoot) override {
        Txt_RankName = Find<wh::Text>(uiRoot, "Rank/RankName");
        Img_RankIcon = Find<wh::Image>(uiRoot, "Rank/RankIcon");
        Txt_RankLevel = Find<wh::Text>(uiRoot, "Rank/RankLevel");
        Img_SliderLevel = Find<wh::Image>(uiRoot, "Rank/SliderLevel");
        Txt_RankExp = Find<wh::Text>(uiRoot, "Rank/RankExp");
        Gobj_BtnRank = FindObject(uiRoot, "BtnRank");
        Btn_BtnRank = Find<wh::Button>(uiRoot, "BtnRank");
        // One node supplies three references: the object, its Button and the Image that carries
        // the tint.
        Img_BtnRank = Find<wh::Image>(uiRoot, "BtnRank");
        Img_BtnRank_HeadIcon = Find<wh::Image>(uiRoot, "BtnRank/HeadIcon");
        Btn_BtnPlayPVP = Find<wh::Button>(uiRoot, "center/BtnPlayPVP");
        Txt_Text_Vit = Find<wh::Text>(uiRoot, "center/BtnPlayPVP/Text_Vit");
        Btn_BtnQuickGet = Find<wh::Button>(uiRoot, "BtnQuickGet");
        Gobj_BtnQuickGet_RedPoint_QuickGet = FindObject(uiRoot, "BtnQuickGet/RedPoint_QuickGet");
        Btn_BtnOfflineAward = Find<wh::Button>(uiRoot, "BtnOfflineAward");
        Gobj_BtnOfflineAward_full = FindObject(uiRoot, "BtnOfflineAward/full");
        Gobj_BtnOfflineAward_nomal = FindObject(uiRoot, "BtnOfflineAward/nomal");
        Btn_BtnPlayNoVit = Find<wh::Button>(uiRoot, "center/BtnPlayNoVit");
        Gobj_center = FindObject(uiRoot, "center");
    }
};

} // namespace game
