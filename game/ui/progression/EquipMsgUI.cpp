/*
 * Fills a read-only equipment card from one grade id. The id leads to the grade row and, through
 * CommonFunction::EquipID, to the base row; both are needed before any widget is written. The
 * strengthen row for level 1 is optional and adds to combat and stats when found.
 */
#include "game/ui/progression/EquipMsgUI.h"

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/ui/ColorName.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

void EquipMsgUI::OnInitialize(wh::Transform& uiRoot) {
    EquipMsgUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &EquipMsgUI::BtnEvnt_BtnClose));
    // The backdrop closes the card just as the close button does.
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &EquipMsgUI::BtnEvnt_BtnClose));
    SetActive(Gobj_EffColorChange, false);
}

void EquipMsgUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

void EquipMsgUI::OnShow(const wh::Args& paras) {
    const auto id = paras.TryGet<std::uint32_t>(0);
    if (!id) return;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    BaseData = tables.EquipData ? tables.EquipData->GetData(CommonFunction::EquipID(*id)) : nullptr;
    DegreeData = tables.EquipDegreeData ? tables.EquipDegreeData->GetData(*id) : nullptr;
    if (!BaseData || !DegreeData) {
        wh::Log::Error("EquipMsgUI: no equipment grade " + std::to_string(*id));
        return;
    }
    SetText(Txt_TextEquipName, BaseData->Name());
    SetText(Txt_EquipTypeValue, BaseData->TypeName());
    // May come back null; the combat sum and Stats.Fill then count its part as 0.
    LevelData = CommonFunction::GetEquipLevelData(DegreeData->LevelType, 1, DegreeData->ColorType, DegreeData->StarNum);
    // ColorType counts from 1 and the name plate from 0, so colour 3 is passed as 2.
    if (wh::SceneObject* plate = Gobj_ColorName.Get())
        if (ColorName* name = plate->GetComponent<ColorName>()) name->UpdateColorName(DegreeData->ColorType - 1, 0);
    if (wh::SceneObject* holder = Gobj_CurPropItem.Get())
        if (PropItem* cell = holder->GetComponentInChildren<PropItem>(true)) {
            cell->SetValue(BaseData->Icon, DegreeData->ColorType, DegreeData->StarNum);
            cell->SetHeroLv(BaseData->WearLevel);
            cell->SetNum(std::string());
        }
    SetText(Txt_WearLevel, ConstText(WearLevelText, BaseData->WearLevel));
    // Strengthen and grade parts are summed before shortening: 120 and 300 are shown as
    // Short(420).
    SetText(Txt_CombatValue, Short((LevelData ? LevelData->Combat : 0.0f) + DegreeData->Combat));
    Stats.Fill(LevelData, *DegreeData);
}

} // namespace game
