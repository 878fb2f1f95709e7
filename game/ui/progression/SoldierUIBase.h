/*
 * Gives the soldier screen its widgets by looking them up once by path under the screen's root.
 * OnInitialize fills the protected refs, and SoldierUI, which derives from this class, calls it
 * first and then attaches handlers and data. The paths must match the layout, since they are the
 * only link between the two.
 */
#pragma once
// Widget bindings of the soldier screen "SoldierUI" (layout "Prefabs/UI/SoldierUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class SoldierUIBase : public UIBase {
public:
    // SoldierUI sizes its list by the bottom canvas, so the two choices belong together.
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::SceneObject> Gobj_ScrollView, Gobj_SoldierParent, Gobj_SoldierItem;
    wh::Ref<wh::RawImage> RImg_SoldierIcon;
    wh::Ref<wh::Text> Txt_TextSoldierName, Txt_TextSoldierLevel;
    wh::Ref<wh::Button> Btn_BtnLevelUpGold, Btn_BtnLevelUpGem, Btn_BtnLevelUpAD;
    wh::Ref<wh::Text> Txt_TextPriceGold, Txt_TextPriceGem;
    // Held as plain objects because SoldierUI gets or adds the SoldierAttributeItem on each of
    // them.
    wh::Ref<wh::SceneObject> Gobj_AttributeCombat, Gobj_AttributeHP, Gobj_AttributeAttack, Gobj_AttributeDef;
    wh::Ref<wh::SceneObject> Gobj_AttributeSkill;
    wh::Ref<wh::Text> Txt_TextSkillDes, Txt_TextSkillUnlockLevel;

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_ScrollView = FindObject(uiRoot, "ScrollView");
        Gobj_SoldierParent = FindObject(uiRoot, "ScrollView/Viewport/SoldierParent");
        // The row template sits under the same parent that receives its clones, so it has to be
        // switched off to stay out of the list.
        Gobj_SoldierItem = FindObject(uiRoot, "ScrollView/Viewport/SoldierParent/SoldierItem");
        RImg_SoldierIcon = Find<wh::RawImage>(uiRoot, "Top/SoldierIcon");
        Txt_TextSoldierName = Find<wh::Text>(uiRoot, "Top/TextSoldierName");
        Txt_TextSoldierLevel = Find<wh::Text>(uiRoot, "Top/TextSoldierLevel");
        Btn_BtnLevelUpGold = Find<wh::Button>(uiRoot, "Top/BtnLevelUpGold");
        // The price is a child of its button and therefore hides with it; the ad button has no
        // price text.
        Txt_TextPriceGold = Find<wh::Text>(uiRoot, "Top/BtnLevelUpGold/TextPriceGold");
        Btn_BtnLevelUpGem = Find<wh::Button>(uiRoot, "Top/BtnLevelUpGem");
        Txt_TextPriceGem = Find<wh::Text>(uiRoot, "Top/BtnLevelUpGem/TextPriceGem");
        Btn_BtnLevelUpAD = Find<wh::Button>(uiRoot, "Top/BtnLevelUpAD");
        Gobj_AttributeCombat = FindObject(uiRoot, "Top/Attributes/AttributeCombat");
        Gobj_AttributeHP = FindObject(uiRoot, "Top/Attributes/AttributeHP");
        Gobj_AttributeAttack = FindObject(uiRoot, "Top/Attributes/AttributeAttack");
        Gobj_AttributeDef = FindObject(uiRoot, "Top/Attributes/AttributeDef");
        // Parent of both skill texts, so switching it off hides the whole skill part.
        Gobj_AttributeSkill = FindObject(uiRoot, "Top/AttributeSkill");
        Txt_TextSkillDes = Find<wh::Text>(uiRoot, "Top/AttributeSkill/TextSkillDes");
        Txt_TextSkillUnlockLevel = Find<wh::Text>(uiRoot, "Top/AttributeSkill/TextSkillUnlockLevel");
    }
};

} // namespace game
