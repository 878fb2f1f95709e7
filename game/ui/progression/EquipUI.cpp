/*
 * Shows the piece worn in one hero slot and a list of the owned pieces that could go there. OnShow
 * stores the slot, hero and type and calls UpdatePackage, which refreshes the view from
 * PlayerData. The same method is subscribed to eventUpdateEquip, so later equipment changes take
 * the identical path until OnClose unsubscribes. Row objects are kept in equiplist and reused
 * between refreshes.
 */
#include "game/ui/progression/EquipUI.h"

#include <algorithm>

#include "engine/assets/Instantiator.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/ui/ColorName.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

namespace {

/// The strengthen cap of a grade: its colour's cap for its star count (the
/// last one for more stars); no cap when the colour row is missing.
std::uint32_t CapFor(const wh::EquipDegreeData& degree, std::uint32_t level) {
    const auto& colors = wh::ConfigManager::Instance().EquipColorData;
    const wh::EquipColorData* color = colors ? colors->GetData(std::uint32_t(degree.ColorType)) : nullptr;
    if (!color) return level;
    // StarNum is clamped to an index of the table: with four caps, -1 stars reads entry 0 and 6
    // stars reads entry 3.
    const std::size_t s = std::min<std::size_t>(std::size_t(std::max(degree.StarNum, 0)), color->MaxLevel.size() - 1);
    // The cap can only lower the level: with a cap of 20, level 25 becomes 20 and level 12 stays
    // 12. A negative table value counts as 0, since the unsigned cast would otherwise turn it into
    // a huge cap.
    return std::min<std::uint32_t>(level, std::uint32_t(std::max(color->MaxLevel[s], 0)));
}

} // namespace

void EquipUI::OnInitialize(wh::Transform& uiRoot) {
    EquipUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &EquipUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &EquipUI::BtnEvnt_BtnClose));
    if (wh::SceneObject* holder = Gobj_CurPropItem.Get()) curPropItem = holder->GetComponentInChildren<PropItem>(true);
    // The template only serves as the source for copies, so it stays hidden; UpdatePackage
    // activates the copies it shows.
    if (wh::SceneObject* tpl = Gobj_EquipItem.Get()) tpl->SetActive(false);
}

void EquipUI::OnShow(const wh::Args& paras) {
    // The flag keeps a repeated OnShow from adding the handler twice.
    if (PlayerData* player = PlayerData::Existing(); player && !Subscribed_) {
        player->eventUpdateEquip += wh::Delegate(this, &EquipUI::UpdatePackage);
        Subscribed_ = true;
    }
    const auto slot = paras.TryGet<int>(0);
    const auto hero = paras.TryGet<std::uint32_t>(1);
    const auto type = paras.TryGet<int>(2);
    // All three are checked before any is stored, so incomplete arguments leave the previous
    // selection whole.
    if (!slot || !hero || !type) return;
    EquipSolt = *slot;
    HeroUID = *hero;
    EquipType = *type;
    UpdatePackage();
}

// The destructor calls this as well; after a normal close the cleared flag makes that second call
// do nothing.
void EquipUI::OnClose() {
    if (PlayerData* player = PlayerData::Existing(); player && Subscribed_)
        player->eventUpdateEquip -= wh::Delegate(this, &EquipUI::UpdatePackage);
    Subscribed_ = false;
}

void EquipUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

void EquipUI::UpdatePackage() {
    PlayerData* player = PlayerData::Existing();
    FHeroData* hero = player ? player->GetHero(HeroUID) : nullptr;
    if (!hero) return;
    EquipUID = hero->GetEquipUid(EquipSolt);
    std::uint32_t level = hero->GetSlotLevel(EquipSolt);
    fEquipData = EquipUID ? player->GetEquipByUID(EquipUID) : nullptr;
    const wh::EquipDegreeData* degree = fEquipData ? fEquipData->DegreeData() : nullptr;
    // A worn piece whose grade row is missing is treated like an empty slot, here and in the two
    // SetActive calls below.
    if (fEquipData && degree) {
        const wh::EquipData* base = fEquipData->BaseData();
        if (wh::SceneObject* plate = Gobj_ColorName.Get())
            if (ColorName* name = plate->GetComponent<ColorName>()) name->UpdateColorName(degree->ColorType - 1, 0);
        SetText(Txt_TextEquipName, base ? base->Name() : std::string());
        SetText(Txt_EquipTypeValue, base ? base->TypeName() : std::string());
        level = CapFor(*degree, level);
        if (PropItem* cell = curPropItem.Get()) {
            cell->SetValue(base ? base->Icon : std::string(), degree->ColorType, degree->StarNum);
            cell->SetHeroLv(fEquipData->WearLevel());
            cell->SetLevel(level);
        }
        SetText(Txt_CombatValue, Short(fEquipData->GetCombat(level)));
        SetText(Txt_WearLevel, ConstText(WearLevelText, fEquipData->WearLevel()));
    }
    SetActive(Gobj_HaveEquip, fEquipData && degree);
    SetActive(Gobj_NoEquip, !(fEquipData && degree));

    std::vector<std::shared_ptr<FEquipData>> candidates = player->GetEquip(EquipType, EquipSolt, MaxWearLevel, true);
    CommonFunction::SortEquip(candidates);
    // Row j belongs to candidate j. Rows are created only when the candidates outnumber equiplist:
    // 5 candidates with 3 rows on hand create rows 3 and 4.
    for (std::size_t j = 0; j < candidates.size(); ++j) {
        if (j >= equiplist.size()) {
            wh::SceneObject* tpl = Gobj_EquipItem.Get();
            wh::SceneObject* parent = Gobj_EquipParent.Get();
            wh::SceneObject* row = tpl && parent ? wh::Instantiate(*tpl, &parent->GetTransform()) : nullptr;
            if (!row) break;
            row->SetName("EquipItem" + std::to_string(j));
            equiplist.emplace_back(row->GetOrAddComponent<EquipItem>());
        }
        EquipItem* row = equiplist[j].Get();
        if (!row) continue;
        if (candidates[j]->UID == EquipUID) {
            row->GetObject().SetActive(false); // the worn piece is shown above, not as a row
            continue;
        }
        row->GetObject().SetActive(true);
        row->SetValue(candidates[j], HeroUID, level, hero->Level);
    }
    // Surplus rows are hidden, not destroyed: going from 5 candidates to 2 hides rows 2 to 4 and
    // keeps them for reuse.
    for (std::size_t j = candidates.size(); j < equiplist.size(); ++j)
        if (EquipItem* row = equiplist[j].Get()) row->GetObject().SetActive(false);
}

} // namespace game
