/*
 * Turns the granted entries into cells when the pop-up opens and into fly-ins when it closes.
 * DropList carries them from OnShow to OnClose, and the cells stay in the AllDrop pool for the
 * next opening.
 */
#include "game/ui/store/StoreGiftBagUI.h"

#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/DropItem.h"
#include "game/ui/store/StoreWidgets.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

void StoreGiftBagUI::OnInitialize(wh::Transform& uiRoot) {
    StoreGiftBagUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &StoreGiftBagUI::BtnEvnt_BtnClose));
    store::SetActive(Gobj_DropItem, false);
}

void StoreGiftBagUI::OnShow(const wh::Args& paras) {
    DropList.clear();
    if (auto list = paras.TryGet<std::vector<wh::DropPropData>>(0)) DropList = std::move(*list);
    dropCount = 0;
    wh::Transform* parent = Gobj_DropParent.Get() ? &Gobj_DropParent.Get()->GetTransform() : nullptr;
    // dropCount is both the pool index and the number shown, so it moves on only when a cell was
    // obtained. With three entries, hiding then starts at index 3.
    for (const wh::DropPropData& entry : DropList)
        if (DropItem* cell =
                store::PoolRow(AllDrop, static_cast<std::size_t>(dropCount), Gobj_DropItem, parent)) {
            cell->SetValue(entry);
            ++dropCount;
        }
    store::HideFrom(AllDrop, static_cast<std::size_t>(dropCount));
}

void StoreGiftBagUI::OnClose() {
    wh::Transform* from = ResourceUI::centerTrans();
    for (const wh::DropPropData& entry : DropList)
        CommonFunction::ShowFly(entry.PropType, entry.PropNum, from, entry.PropID);
    DropList.clear();
}

void StoreGiftBagUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
