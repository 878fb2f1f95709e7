/*
 * Finds the equipment card's widgets by path and holds them for the derived screen. The fixed
 * widgets are looked up one by one, the six stat rows in a loop over the names that EquipStatRows
 * defines. A derived class must call this OnInitialize before it binds buttons or fills texts.
 */
#pragma once
// Widget bindings of the equipment card "EquipMsgUI" (layout "Prefabs/UI/EquipMsgUI").
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"
#include "game/ui/progression/EquipStatRows.h"

namespace game {

class EquipMsgUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_EquipContent, Gobj_ColorName, Gobj_CurPropItem, Gobj_EffColorChange;
    wh::Ref<wh::Text> Txt_TextEquipName, Txt_CombatValue, Txt_EquipTypeValue, Txt_WearLevel;
    // Filled by EquipStatRows::Fill, which writes by index, so each entry has to sit at the
    // position of its name in Names.
    EquipStatRows Stats; ///< Gobj_Attack, Txt_TextAttackValue, Txt_TextAttackAdd, ... for the six stats

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_EquipContent = FindObject(uiRoot, "Content/EquipContent");
        Gobj_ColorName = FindObject(uiRoot, "Content/EquipContent/ColorName");
        Txt_TextEquipName = Find<wh::Text>(uiRoot, "Content/EquipContent/TextEquipName");
        Txt_CombatValue = Find<wh::Text>(uiRoot, "Content/EquipContent/CombatValue");
        Txt_EquipTypeValue = Find<wh::Text>(uiRoot, "Content/EquipContent/EquipTypeValue");
        Txt_WearLevel = Find<wh::Text>(uiRoot, "Content/EquipContent/WearLevel");
        Gobj_CurPropItem = FindObject(uiRoot, "Content/EquipContent/CurPropItem");
        Gobj_EffColorChange = FindObject(uiRoot, "Content/EquipContent/EffColorChange");
        // Taking the count and order from Names keeps the bindings in step with the rows that Fill
        // writes.
        for (std::size_t i = 0; i < EquipStatRows::Names.size(); ++i) {
            const std::string s = EquipStatRows::Names[i];
            // For "HPAdd" the row is "Content/EquipContent/Stats/HPAdd", with "TextHPAddValue" and
            // "TextHPAddAdd" below it.
            const std::string at = "Content/EquipContent/Stats/" + s;
            Stats.Row[i] = FindObject(uiRoot, at);
            Stats.Value[i] = Find<wh::Text>(uiRoot, at + "/Text" + s + "Value");
            Stats.Gain[i] = Find<wh::Text>(uiRoot, at + "/Text" + s + "Add");
        }
    }
};

} // namespace game
