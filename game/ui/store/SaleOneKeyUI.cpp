/*
 * Lists the sellable contents of the chosen bag as rows that can be ticked, and sells the ticked
 * ones together. OnShow picks the bag, then UpdateSaleProps rebuilds SaleList from two row pools
 * and has UpdateSalePrice total the ticked rows. That total decides which sale button shows. A
 * sale removes the goods, adds the gold and rebuilds the list.
 */
#include "game/ui/store/SaleOneKeyUI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/store/StoreWidgets.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

void SaleOneKeyUI::OnInitialize(wh::Transform& uiRoot) {
    SaleOneKeyUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnSale, wh::Delegate(this, &SaleOneKeyUI::BtnEvnt_BtnSale));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &SaleOneKeyUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &SaleOneKeyUI::BtnEvnt_BtnClose));
    store::SetActive(Gobj_PropItem, false);
}

void SaleOneKeyUI::OnShow(const wh::Args& paras) {
    // Without an argument both kinds of goods are listed.
    curBagType = paras.TryGet<BagType>(0).value_or(BagType::All);
    UpdateSaleProps();
}

void SaleOneKeyUI::UpdateSaleProps() {
    // SaleList holds plain pointers to pooled rows, so it is emptied and refilled together with
    // the pools.
    SaleList.clear();
    store::HideFrom(AllPropList, 0);
    store::HideFrom(AllEquipList, 0);
    const PlayerData* player = PlayerData::Existing();
    const auto changed = [this](SaleItem& row) { OnTogStateChange(row); };
    // BagType::All passes this test and the one for equipment below; Prop and Equip each pass just
    // one.
    if (player && curBagType != BagType::Equip) {
        std::size_t j = 0;
        for (const auto& stack : player->GetAllProp()) {
            if (!stack || !stack->CanSale) continue;
            if (SaleItem* row = store::PoolRow(AllPropList, j++, Gobj_PropItem)) {
                row->SetValue(stack, changed);
                SaleList.push_back(row);
            }
        }
    }
    if (player && curBagType != BagType::Prop) {
        auto pieces = player->GetAllEquip(false);
        // Null pieces are dropped along with the unsellable ones before sorting, so SortEquip
        // receives none.
        std::erase_if(pieces, [](const auto& p) { return !p || !p->CanSale(); });
        CommonFunction::SortEquip(pieces);
        std::size_t j = 0;
        for (const auto& piece : pieces)
            if (SaleItem* row = store::PoolRow(AllEquipList, j++, Gobj_PropItem)) {
                row->SetValue(piece, changed);
                SaleList.push_back(row);
            }
    }
    // Stacks first, then pieces, whichever pool grew last.
    for (std::size_t i = 0; i < SaleList.size(); ++i)
        SaleList[i]->GetTransform().SetSiblingIndex(static_cast<int>(i) + 1);
    UpdateSalePrice();
}

void SaleOneKeyUI::UpdateSalePrice() {
    curAllSalePrice = 0;
    for (const SaleItem* row : SaleList)
        if (row->Ticked()) curAllSalePrice += row->SalePrice;
    if (wh::Text* t = Txt_TextPrice.Get()) t->SetText(wh::FloatExtension::ToShortFormat(curAllSalePrice));
    // The two buttons swap on the total, not on the number of ticks: ticked rows worth 0 in all
    // still leave the sale button hidden.
    store::SetActive(Btn_BtnSale, curAllSalePrice > 0);
    store::SetActive(Btn_BtnNoSale, !(curAllSalePrice > 0));
}

void SaleOneKeyUI::BtnEvnt_BtnSale() {
    PlayerData* player = PlayerData::Existing();
    if (!player) return;
    float sum = 0;
    {
        // The sold stacks and pieces and the gold they bring reach the disk together.
        SaveStep step;
        for (const SaleItem* row : SaleList) {
            if (!row->Ticked()) continue;
            // A stack is deleted by its PropID, a piece of equipment by its own UID.
            if (row->bagType == BagType::Prop && row->mPropData)
                player->DelProp(row->mPropData->PropID);
            else if (row->mEqupData)
                player->DelEquip(row->mEqupData->UID);
            sum += row->SalePrice;
        }
        if (sum != curAllSalePrice) wh::Log::Error("价格不对");
        // The fraction is dropped once, from the total: two rows at 2.5 would bring 5 gold, where
        // cutting each row first would bring 4.
        const int gold = static_cast<int>(sum);
        player->UpdateGold(gold, true);
        player->SaveBagData();
        player->SaveEquipData();
        if (gold > 0) CommonFunction::ShowFlyGold(gold, ResourceUI::centerTrans());
    }
    // Raised after the SaveStep scope has ended, when the goods are already gone from the player
    // data. The rebuild that follows clears the rows still pointing at what was sold.
    eventUpdateBag.Invoke();
    UpdateSaleProps();
}

void SaleOneKeyUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
