/*
 * Lists the triples that can be merged, keeps the set of ticked rows, and on confirmation turns
 * each chosen triple into one raised piece. UpdateColorUpProps fills pooled rows and ChooseList,
 * OnChangeChoose keeps that list in step with the ticks, and BtnEvnt_BtnDegree consumes it, saves,
 * and hands the raised pieces to DegreeResultUI as a screen argument. The result screen draws them
 * from a pool of its own.
 */
#include "game/ui/store/DegreeOneKeyUI.h"

#include <algorithm>

#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

void DegreeOneKeyUI::OnInitialize(wh::Transform& uiRoot) {
    DegreeOneKeyUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnDegree, wh::Delegate(this, &DegreeOneKeyUI::BtnEvnt_BtnDegree));
    BindingBtnEvent(Btn_BtnNoDegree, wh::Delegate(this, &DegreeOneKeyUI::BtnEvnt_BtnNoDegree));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &DegreeOneKeyUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &DegreeOneKeyUI::BtnEvnt_BtnClose));
    store::SetActive(Gobj_Item, false);
}

void DegreeOneKeyUI::OnShow(const wh::Args& /*paras*/) {
    UpdateColorUpProps();
}

// Rows are reused across shows: the first i rows are refilled and HideFrom hides the rest. With 5
// pooled rows and 2 triples, rows 2 to 4 are hidden. A null row means the pool could not supply
// one, and the remaining triples are left out.
void DegreeOneKeyUI::UpdateColorUpProps() {
    ChooseList.clear();
    const auto triples = CommonFunction::CanColorUpProps();
    std::size_t i = 0;
    for (const auto& t : triples) {
        DegreeOneKeyItem* row = store::PoolRow(DegreeList, i, Gobj_Item);
        if (!row) break;
        row->SetValue(t[0], t[1], t[2], [this](DegreeOneKeyItem& r) { OnChangeChoose(r); });
        ChooseList.push_back(row);
        ++i;
    }
    store::HideFrom(DegreeList, i);
    UpdateColorUpBtn();
}

// The confirm button and the NoDegree object exclude each other, so confirming is offered only
// while at least one row is chosen.
void DegreeOneKeyUI::UpdateColorUpBtn() {
    store::SetActive(Btn_BtnDegree, !ChooseList.empty());
    store::SetActive(Gobj_NoDegree, ChooseList.empty());
}

// The lookup keeps a row from being listed twice. A row ticked again goes to the end: with A, B
// and C chosen, unticking and reticking B gives A, C, B, and the results follow that order.
void DegreeOneKeyUI::OnChangeChoose(DegreeOneKeyItem& row) {
    const auto at = std::find(ChooseList.begin(), ChooseList.end(), &row);
    if (row.Ticked() && at == ChooseList.end())
        ChooseList.push_back(&row);
    else if (!row.Ticked() && at != ChooseList.end())
        ChooseList.erase(at);
    UpdateColorUpBtn();
}

void DegreeOneKeyUI::BtnEvnt_BtnDegree() {
    PlayerData* player = PlayerData::Existing();
    if (!player) return;
    ResultList.clear();
    {
        // The removed materials and the raised pieces reach the disk together.
        SaveStep step;
        for (DegreeOneKeyItem* row : ChooseList) {
            // A row that lacks one of its three pieces is skipped before anything is deleted, so
            // no material is spent on it.
            if (!row->mPropStart || !row->mProp0 || !row->mProp1) continue;
            player->DelEquip(row->mProp0->UID);
            player->DelEquip(row->mProp1->UID);
            if (auto raised = player->EquipDegreeUp(row->mPropStart->UID, row->TargetDegreeID))
                ResultList.push_back(*raised);
        }
        player->SaveEquipData();
        player->SaveBagData();
    }
    // The bag reloads on this event, so it comes after the deletions, the upgrades and the save
    // step's scope; raised earlier, it would list the consumed materials.
    eventUpdateBag.Invoke();
    UIManager::Instance().CloseGameUI(NAME);
    UIManager::Instance().ShowGameUI(DegreeResultUI::NAME, wh::Args::Of(ResultList));
}

void DegreeOneKeyUI::BtnEvnt_BtnNoDegree() {
    CommonFunction::ShowHint(CommonFunction::GetConstString(NothingText));
}

void DegreeOneKeyUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

// ---- the result ------------------------------------------------------------------------

void DegreeResultUI::OnInitialize(wh::Transform& uiRoot) {
    Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
    Gobj_Content = FindObject(uiRoot, "Content");
    Gobj_PropItem = FindObject(uiRoot, "Content/Cells/PropItem");
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &DegreeResultUI::BtnEvnt_BGClose));
    store::SetActive(Gobj_PropItem, false);
}

void DegreeResultUI::OnShow(const wh::Args& paras) {
    // Shown without a list of pieces, the screen falls back to an empty one and hides its cells.
    ShowProp(paras.TryGet<std::vector<FEquipData>>(0).value_or(std::vector<FEquipData>{}));
}

void DegreeResultUI::ShowProp(const std::vector<FEquipData>& pieces) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound("get", 1.0f, 1.0f);
    std::size_t j = 0;
    // The cell index advances only when the pool returns a cell, so the filled cells stay
    // contiguous and HideFrom can start at j.
    for (const FEquipData& piece : pieces)
        if (PropItem* cell = store::PoolRow(ItemList, j, Gobj_PropItem)) {
            ShowEquipCell(*cell, piece);
            ++j;
        }
    store::HideFrom(ItemList, j);
}

// Hidden pool cells stay in ItemList, so its size may exceed what is on show; active cells are
// counted instead.
int DegreeResultUI::CellCount() const {
    return static_cast<int>(std::count_if(ItemList.begin(), ItemList.end(), [](const auto& c) {
        return c.Get() && c.Get()->GetObject().ActiveSelf();
    }));
}

void DegreeResultUI::BtnEvnt_BGClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
