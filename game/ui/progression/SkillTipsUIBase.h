/*
 * Looks up the pop-up's widgets by their path below the root and keeps them as references for the
 * derived screen to write through. The references are empty until OnInitialize has run, so a
 * derived OnInitialize calls this one before it wires any button, as SkillTipsUI does. The paths
 * have to match the object names of the layout, so renaming an object there means changing its
 * path here.
 */
#pragma once
// Widget bindings of the hero-skill detail "SkillTipsUI" (layout "Prefabs/UI/SkillTipsUI").
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class SkillTipsUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    // Two ways out of the pop-up; SkillTipsUI binds both to the same handler.
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    // Sits on the Content object itself and plays the closing animation.
    wh::Ref<wh::Animator> ContentAnim;
    wh::Ref<wh::Image> Img_Icon;
    wh::Ref<wh::Text> Txt_TextSkillName, Txt_TextSkillLevel, Txt_TextTypeValue, Txt_TextCoolingTimeValue,
        Txt_TextUseTypeValue;
    // ObjFull is the mark for a skill that has no further level to show.
    wh::Ref<wh::SceneObject> Gobj_CurLevel, Gobj_NextLevel, Gobj_ObjFull;
    wh::Ref<wh::Text> Txt_TextDesValue, Txt_TextCurLevel, Txt_TextNextLevel;
    // Each price kind has three references to one and the same object: the object to show or hide
    // it, the image to change its look, the button to receive the tap.
    wh::Ref<wh::SceneObject> Gobj_BtnLevelUpGold, Gobj_BtnLevelUpGem, Gobj_BtnLevelUpAD;
    wh::Ref<wh::Image> Img_BtnLevelUpGold, Img_BtnLevelUpGem, Img_BtnLevelUpAD;
    wh::Ref<wh::Button> Btn_BtnLevelUpGold, Btn_BtnLevelUpGem, Btn_BtnLevelUpAD;
    // The contents of the buttons, kept apart so that a button can stay visible while its price or
    // video label is hidden for a hero of too low a level.
    wh::Ref<wh::SceneObject> Gobj_BtnLevelUpGold_Layout_Gold, Gobj_BtnLevelUpGem_Layout_Gem, Gobj_BtnLevelUpAD_Layout_Ad;
    wh::Ref<wh::Text> Txt_TextLevelUpPriceGold, Txt_TextLevelUpPriceGem, Txt_Text_TipHeroLevel;
    // Sources rather than displays: SkillTipsUI copies their sprite and colour onto the level-up
    // buttons, Spr_true for available and Spr_false for not available.
    wh::Ref<wh::Image> Img_Spr_true, Img_Spr_false;
    wh::Ref<wh::SceneObject> Gobj_LevelUpAnim;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        ContentAnim = Find<wh::Animator>(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Img_Icon = Find<wh::Image>(uiRoot, "Content/Icon");
        Txt_TextSkillName = Find<wh::Text>(uiRoot, "Content/TextSkillName");
        Txt_TextSkillLevel = Find<wh::Text>(uiRoot, "Content/TextSkillLevel");
        Txt_TextTypeValue = Find<wh::Text>(uiRoot, "Content/TextTypeValue");
        Txt_TextCoolingTimeValue = Find<wh::Text>(uiRoot, "Content/TextCoolingTimeValue");
        Txt_TextUseTypeValue = Find<wh::Text>(uiRoot, "Content/TextUseTypeValue");
        Gobj_CurLevel = FindObject(uiRoot, "Content/CurLevel");
        Txt_TextDesValue = Find<wh::Text>(uiRoot, "Content/TextDesValue");
        Txt_TextCurLevel = Find<wh::Text>(uiRoot, "Content/CurLevel/TextCurLevel");
        Gobj_NextLevel = FindObject(uiRoot, "Content/NextLevel");
        Txt_TextNextLevel = Find<wh::Text>(uiRoot, "Content/NextLevel/TextNextLevel");
        Gobj_ObjFull = FindObject(uiRoot, "Content/ObjFull");
        Gobj_BtnLevelUpGold = FindObject(uiRoot, "Content/BtnLevelUpGold");
        Img_BtnLevelUpGold = Find<wh::Image>(uiRoot, "Content/BtnLevelUpGold");
        Btn_BtnLevelUpGold = Find<wh::Button>(uiRoot, "Content/BtnLevelUpGold");
        Gobj_BtnLevelUpGold_Layout_Gold = FindObject(uiRoot, "Content/BtnLevelUpGold/Layout_Gold");
        // Lies inside Layout_Gold, so hiding the layout takes the price text with it; the gem
        // button is built the same way.
        Txt_TextLevelUpPriceGold = Find<wh::Text>(uiRoot, "Content/BtnLevelUpGold/Layout_Gold/TextLevelUpPriceGold");
        Gobj_BtnLevelUpGem = FindObject(uiRoot, "Content/BtnLevelUpGem");
        Img_BtnLevelUpGem = Find<wh::Image>(uiRoot, "Content/BtnLevelUpGem");
        Btn_BtnLevelUpGem = Find<wh::Button>(uiRoot, "Content/BtnLevelUpGem");
        Gobj_BtnLevelUpGem_Layout_Gem = FindObject(uiRoot, "Content/BtnLevelUpGem/Layout_Gem");
        Txt_TextLevelUpPriceGem = Find<wh::Text>(uiRoot, "Content/BtnLevelUpGem/Layout_Gem/TextLevelUpPriceGem");
        Gobj_BtnLevelUpAD = FindObject(uiRoot, "Content/BtnLevelUpAD");
        Img_BtnLevelUpAD = Find<wh::Image>(uiRoot, "Content/BtnLevelUpAD");
        Btn_BtnLevelUpAD = Find<wh::Button>(uiRoot, "Content/BtnLevelUpAD");
        Gobj_BtnLevelUpAD_Layout_Ad = FindObject(uiRoot, "Content/BtnLevelUpAD/Layout_Ad");
        // Hangs under Content and not under a button, so one hint serves all three price kinds and
        // survives the hiding of a button's layout.
        Txt_Text_TipHeroLevel = Find<wh::Text>(uiRoot, "Content/Text_TipHeroLevel");
        Img_Spr_true = Find<wh::Image>(uiRoot, "Content/Spr_true");
        Img_Spr_false = Find<wh::Image>(uiRoot, "Content/Spr_false");
        Gobj_LevelUpAnim = FindObject(uiRoot, "Content/LevelUpAnim");
    }
};

} // namespace game
