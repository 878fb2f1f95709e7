/*
 * Looks up the page's widgets once by their path under the UI root and keeps them as references
 * for the derived page. OnInitialize has to run before a reference is used, which is why the
 * derived override calls it first. The paths must match the node names in the layout, so a renamed
 * or moved node needs the same change here.
 */
#pragma once
// Widget bindings of the army page "GroupMsgUI" (layout "Prefabs/UI/GroupMsgUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class GroupMsgUIBase : public UIBase {
public:
    // The derived page measures UIManager's bottom canvas to size its colour list, so the two
    // choices of canvas must stay in step.
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::Button> Btn_BtnReturn;
    wh::Ref<wh::SceneObject> Gobj_bottom;
    wh::Ref<wh::SceneObject> Gobj_HeroImg;
    wh::Ref<wh::RawImage> RImg_HeroImg; ///< shows the hero viewport's render
    wh::Ref<wh::Button> Btn_BtnChangeAction;
    wh::Ref<wh::SceneObject> Gobj_ScrollViewColor;
    wh::Ref<wh::SceneObject> Gobj_GroupColorItem; ///< colour chooser template
    wh::Ref<wh::SceneObject> Gobj_RankNameBG;
    wh::Ref<wh::Text> Txt_TextRankName;
    wh::Ref<wh::Text> Txt_RankExp;
    // Driven by its fill amount, from 0 for empty to 1 for full.
    wh::Ref<wh::Image> Img_SliderRankLevel;
    wh::Ref<wh::Image> Img_RankIcon;
    wh::Ref<wh::Text> Txt_RankLevel;
    wh::Ref<wh::SceneObject> Gobj_RevenueBG;
    wh::Ref<wh::Text> Txt_TextRevenue;
    wh::Ref<wh::Text> Txt_GradeExp;
    wh::Ref<wh::Image> Img_SliderGradeLevel;
    wh::Ref<wh::Text> Txt_GradeLevel;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BtnReturn = Find<wh::Button>(uiRoot, "BtnReturn");
        Gobj_bottom = FindObject(uiRoot, "bottom");
        Gobj_HeroImg = FindObject(uiRoot, "HeroImg");
        // Same node as the line above: one reference is the object, the other its RawImage
        // component.
        RImg_HeroImg = Find<wh::RawImage>(uiRoot, "HeroImg");
        Btn_BtnChangeAction = Find<wh::Button>(uiRoot, "HeroImg/BtnChangeAction");
        Gobj_ScrollViewColor = FindObject(uiRoot, "bottom/ScrollViewColor");
        // Clones are placed under this node's parent, Content, which is also where the page looks
        // for the ToggleGroup.
        Gobj_GroupColorItem = FindObject(uiRoot, "bottom/ScrollViewColor/Viewport/Content/GroupColorItem");
        Gobj_RankNameBG = FindObject(uiRoot, "bottom/RankNameBG");
        Txt_TextRankName = Find<wh::Text>(uiRoot, "bottom/RankNameBG/TextRankName");
        Txt_RankExp = Find<wh::Text>(uiRoot, "bottom/Rank/RankExp");
        Img_SliderRankLevel = Find<wh::Image>(uiRoot, "bottom/Rank/SliderRankLevel");
        Img_RankIcon = Find<wh::Image>(uiRoot, "bottom/Rank/RankIcon");
        Txt_RankLevel = Find<wh::Text>(uiRoot, "bottom/Rank/RankLevel");
        Gobj_RevenueBG = FindObject(uiRoot, "bottom/RevenueBG");
        Txt_TextRevenue = Find<wh::Text>(uiRoot, "bottom/RevenueBG/TextRevenue");
        Txt_GradeExp = Find<wh::Text>(uiRoot, "bottom/Grade/GradeExp");
        Img_SliderGradeLevel = Find<wh::Image>(uiRoot, "bottom/Grade/SliderGradeLevel");
        Txt_GradeLevel = Find<wh::Text>(uiRoot, "bottom/Grade/GradeLevel");
    }
};

} // namespace game
