/*
 * Collects the widget references of the equipment detail window and fills them by looking up fixed
 * paths below the window's root. It holds bindings only: no click handler is attached and no text
 * or visibility is changed here, which leaves the behaviour to the derived EquipTipsUI. The
 * references stay default-constructed until OnInitialize has run. The paths follow the nesting of
 * the layout, with a shared prefix for the header, the level-up block and the colour-up block.
 */
#pragma once
// Widget bindings of the equipment detail "EquipTipsUI" (layout "Prefabs/UI/EquipTipsUI").
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"
#include "game/ui/progression/EquipStatRows.h"

namespace game {

// The fields are protected so that the derived window can use them directly. A new widget needs
// two edits here, a field and a matching lookup in OnInitialize; with the field alone the
// reference stays as constructed.
class EquipTipsUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_EquipContent;
    // EquipTipsUI::DoCloseAnimation passes this animator to PlayCloseAnimation together with the
    // close callback.
    wh::Ref<wh::Animator> ContentAnim;
    // header
    wh::Ref<wh::SceneObject> Gobj_ColorName, Gobj_CurPropItem, Gobj_EffColorChange;
    wh::Ref<wh::Text> Txt_TextEquipName, Txt_EquipTypeValue, Txt_WearLevel, Txt_CombatValue, Txt_AddCombat;
    EquipStatRows Stats; ///< Gobj_Attack, Txt_TextAttackValue, Txt_TextAttackAdd, ... for the six stats
    // level-up block
    wh::Ref<wh::SceneObject> Gobj_ObjLevelUp, Gobj_ObjLevelCanUP, Gobj_ObjLevelFull, Gobj_BtnLevelUp_RedPoint_LevelUp;
    wh::Ref<wh::Button> Btn_BtnLevelUp;
    // Gold and Gem each have a price text in the next line; AD has none, so there is no amount to
    // fill in for it.
    wh::Ref<wh::SceneObject> Gobj_LevelUpType_Gold, Gobj_LevelUpType_Gem, Gobj_LevelUpType_AD;
    wh::Ref<wh::Text> Txt_TextPrice_Gold, Txt_TextPrice_Gem, Txt_TextNextLevel;
    // colour-up block
    wh::Ref<wh::SceneObject> Gobj_ObjColorUp, Gobj_ObjColorCanUp, Gobj_ObjColorFull;
    wh::Ref<wh::Button> Btn_BtnColorUp;
    wh::Ref<wh::SceneObject> Gobj_BtnColorUp_RedPoint_ColorUp, Gobj_BtnColorUp_False;
    wh::Ref<wh::Text> Txt_TextNextColor;
    wh::Ref<wh::SceneObject> Gobj_star1, Gobj_star2, Gobj_star3;
    wh::Ref<wh::SceneObject> Gobj_PropItem_0, Gobj_PropItem_1;
    wh::Ref<wh::Button> Btn_PropItem_0, Btn_PropItem_1;
    wh::Ref<wh::Image> Img_PropItem_0_TipNeed_0, Img_PropItem_1_TipNeed_1;
    wh::Ref<wh::Text> Txt_TextTipNeed_0, Txt_TextTipNeed_1;
    // actions
    wh::Ref<wh::Button> Btn_BtnUnload, Btn_BtnReplace, Btn_BtnSale;
    wh::Ref<wh::SceneObject> Gobj_BtnReplace_Tip, Gobj_Sale;
    wh::Ref<wh::Text> Txt_TextSalePrice;
    // effects
    wh::Ref<wh::SceneObject> Gobj_LevelUp, Gobj_DegreeUp;

    // EquipTipsUI overrides this method too, so its version has to call this one before it touches
    // a widget. The lookups go by string, so the compiler cannot notice a node renamed or moved in
    // the layout: path and layout must change together.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        // Same node as Gobj_Content, taken once as an object and once through its Animator.
        ContentAnim = Find<wh::Animator>(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_EquipContent = FindObject(uiRoot, "Content/EquipContent");
        const std::string e = "Content/EquipContent/";
        Gobj_ColorName = FindObject(uiRoot, e + "ColorName");
        Txt_TextEquipName = Find<wh::Text>(uiRoot, e + "TextEquipName");
        Txt_EquipTypeValue = Find<wh::Text>(uiRoot, e + "EquipTypeValue");
        Txt_WearLevel = Find<wh::Text>(uiRoot, e + "WearLevel");
        Txt_CombatValue = Find<wh::Text>(uiRoot, e + "CombatValue");
        Txt_AddCombat = Find<wh::Text>(uiRoot, e + "CombatValue/AddCombat");
        Gobj_CurPropItem = FindObject(uiRoot, e + "CurPropItem");
        Gobj_EffColorChange = FindObject(uiRoot, e + "EffColorChange");
        // The row name builds all three paths. For a row named Attack they are
        // Content/EquipContent/Stats/Attack, then /TextAttackValue and /TextAttackAdd below it.
        // Row, Value and Gain share the index i, so the order of Names decides which stat an index
        // means.
        for (std::size_t i = 0; i < EquipStatRows::Names.size(); ++i) {
            const std::string s = EquipStatRows::Names[i];
            const std::string at = e + "Stats/" + s;
            Stats.Row[i] = FindObject(uiRoot, at);
            Stats.Value[i] = Find<wh::Text>(uiRoot, at + "/Text" + s + "Value");
            Stats.Gain[i] = Find<wh::Text>(uiRoot, at + "/Text" + s + "Add");
        }
        const std::string l = "Content/ObjLevelUp/";
        Gobj_ObjLevelUp = FindObject(uiRoot, "Content/ObjLevelUp");
        Gobj_ObjLevelCanUP = FindObject(uiRoot, l + "ObjLevelCanUP");
        Gobj_ObjLevelFull = FindObject(uiRoot, l + "ObjLevelFull");
        Btn_BtnLevelUp = Find<wh::Button>(uiRoot, l + "ObjLevelCanUP/BtnLevelUp");
        Gobj_BtnLevelUp_RedPoint_LevelUp = FindObject(uiRoot, l + "ObjLevelCanUP/BtnLevelUp/RedPoint_LevelUp");
        Gobj_LevelUpType_Gold = FindObject(uiRoot, l + "ObjLevelCanUP/BtnLevelUp/LevelUpType_Gold");
        Txt_TextPrice_Gold = Find<wh::Text>(uiRoot, l + "ObjLevelCanUP/BtnLevelUp/LevelUpType_Gold/TextPrice_Gold");
        Gobj_LevelUpType_Gem = FindObject(uiRoot, l + "ObjLevelCanUP/BtnLevelUp/LevelUpType_Gem");
        Txt_TextPrice_Gem = Find<wh::Text>(uiRoot, l + "ObjLevelCanUP/BtnLevelUp/LevelUpType_Gem/TextPrice_Gem");
        Gobj_LevelUpType_AD = FindObject(uiRoot, l + "ObjLevelCanUP/BtnLevelUp/LevelUpType_AD");
        Txt_TextNextLevel = Find<wh::Text>(uiRoot, l + "ObjLevelCanUP/TextNextLevel");
        const std::string c = "Content/ObjColorUp/";
        Gobj_ObjColorUp = FindObject(uiRoot, "Content/ObjColorUp");
        Gobj_ObjColorCanUp = FindObject(uiRoot, c + "ObjColorCanUp");
        Gobj_ObjColorFull = FindObject(uiRoot, c + "ObjColorFull");
        Btn_BtnColorUp = Find<wh::Button>(uiRoot, c + "ObjColorCanUp/BtnColorUp");
        Gobj_BtnColorUp_RedPoint_ColorUp = FindObject(uiRoot, c + "ObjColorCanUp/BtnColorUp/RedPoint_ColorUp");
        // A sibling of BtnColorUp rather than a child, so its visibility does not hang on that
        // button's. Only the object is kept, not a Button.
        Gobj_BtnColorUp_False = FindObject(uiRoot, c + "ObjColorCanUp/BtnColorUp_False");
        Txt_TextNextColor = Find<wh::Text>(uiRoot, c + "ObjColorCanUp/TextNextColor");
        Gobj_star1 = FindObject(uiRoot, c + "ObjColorCanUp/Stars/star1");
        Gobj_star2 = FindObject(uiRoot, c + "ObjColorCanUp/Stars/star2");
        Gobj_star3 = FindObject(uiRoot, c + "ObjColorCanUp/Stars/star3");
        // Both material cells need the same four lookups, and the cell index recurs along the
        // path: the text of cell 1 is at PropItem_1/TipNeed_1/TextTipNeed_1. A copied line needs
        // every index changed.
        Gobj_PropItem_0 = FindObject(uiRoot, c + "ObjColorCanUp/PropItem_0");
        Btn_PropItem_0 = Find<wh::Button>(uiRoot, c + "ObjColorCanUp/PropItem_0");
        Img_PropItem_0_TipNeed_0 = Find<wh::Image>(uiRoot, c + "ObjColorCanUp/PropItem_0/TipNeed_0");
        Txt_TextTipNeed_0 = Find<wh::Text>(uiRoot, c + "ObjColorCanUp/PropItem_0/TipNeed_0/TextTipNeed_0");
        Gobj_PropItem_1 = FindObject(uiRoot, c + "ObjColorCanUp/PropItem_1");
        Btn_PropItem_1 = Find<wh::Button>(uiRoot, c + "ObjColorCanUp/PropItem_1");
        Img_PropItem_1_TipNeed_1 = Find<wh::Image>(uiRoot, c + "ObjColorCanUp/PropItem_1/TipNeed_1");
        Txt_TextTipNeed_1 = Find<wh::Text>(uiRoot, c + "ObjColorCanUp/PropItem_1/TipNeed_1/TextTipNeed_1");
        Btn_BtnUnload = Find<wh::Button>(uiRoot, "Content/BtnUnload");
        Btn_BtnReplace = Find<wh::Button>(uiRoot, "Content/BtnReplace");
        Gobj_BtnReplace_Tip = FindObject(uiRoot, "Content/BtnReplace/Tip");
        // The sale button and its price sit under this node, so switching it off hides the whole
        // group at once.
        Gobj_Sale = FindObject(uiRoot, "Content/Sale");
        Btn_BtnSale = Find<wh::Button>(uiRoot, "Content/Sale/BtnSale");
        Txt_TextSalePrice = Find<wh::Text>(uiRoot, "Content/Sale/TextSalePrice");
        Gobj_LevelUp = FindObject(uiRoot, "Content/LevelUp");
        Gobj_DegreeUp = FindObject(uiRoot, "Content/DegreeUp");
    }
};

} // namespace game
