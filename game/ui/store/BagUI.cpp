/*
 * Fills one scrolling list with the player's item stacks followed by the unworn pieces, filtered
 * by the tab that is on. A tab change or an update event leads to UpdateBagItem, which rebuilds
 * allProp, allEquip and AllCount; the list then asks UpdateLevelItem to fill a cell by index. The
 * three must change together, because an index is read against both vectors. On show the list
 * appears only after a scheduler timer, and closing the screen removes that timer and the event
 * subscriptions.
 */
#include "game/ui/store/BagUI.h"

#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIDynamic.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/store/DegreeOneKeyUI.h"
#include "game/ui/store/SaleOneKeyUI.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

// The static events and the scheduler can hold delegates to this screen, so both are undone here
// even when OnClose did not run. HasInstance keeps teardown from asking for a scheduler that does
// not exist.
BagUI::~BagUI() {
    Listen(false);
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(OnScheduler(this, &BagUI::ShowContent));
}

void BagUI::OnInitialize(wh::Transform& uiRoot) {
    BagUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnReturn, wh::Delegate(this, &BagUI::BtnEvnt_BtnReturn));
    BindingBtnEvent(Btn_Btndegree, wh::Delegate(this, &BagUI::BtnEvnt_BtnDegree));
    BindingBtnEvent(Btn_BtnSale, wh::Delegate(this, &BagUI::BtnEvnt_BtnSale));
    auto bindTab = [](const wh::Ref<wh::Toggle>& tog, wh::Delegate<void(bool)> d,
                      wh::Ref<BagToggleItem>& item) {
        if (wh::Toggle* t = tog.Get()) {
            t->OnValueChanged += d;
            item = wh::Ref<BagToggleItem>(t->GetObject().GetComponent<BagToggleItem>());
        }
    };
    bindTab(Tog_ToggleAll, wh::Delegate(this, &BagUI::TogEvent_All), AllTypeItem);
    bindTab(Tog_ToggleEquip, wh::Delegate(this, &BagUI::TogEvent_Equip), EquipItem);
    bindTab(Tog_ToggleProp, wh::Delegate(this, &BagUI::TogEvent_Prop), PropItem_);
    if (wh::SceneObject* list = Gobj_Content.Get())
        content = wh::Ref<UIDynamic>(list->GetComponent<UIDynamic>());
    if (UIDynamic* list = content.Get()) {
        list->UpdateItem = [this](wh::SceneObject& cell, int index) { UpdateLevelItem(cell, index); };
        // A prefab already set on the list wins; otherwise the BagItem object of the layout
        // becomes the template.
        if (!list->goItemPrefab.Get()) list->goItemPrefab = Gobj_PropItem;
    }
    store::SetActive(Gobj_PropItem, false);
    // The first show opens on the All tab.
    if (wh::Toggle* t = Tog_ToggleAll.Get()) t->SetIsOnWithoutNotify(true);
    if (wh::Toggle* t = Tog_ToggleEquip.Get()) t->SetIsOnWithoutNotify(false);
    if (wh::Toggle* t = Tog_ToggleProp.Get()) t->SetIsOnWithoutNotify(false);
}

// Listening_ lets only a change of state through: without it a second Listen(true) would subscribe
// Reload twice and rebuild the list twice per event. The removal uses a newly built delegate, so
// it relies on delegates matching by object and method.
void BagUI::Listen(bool on) {
    if (on == Listening_) return;
    Listening_ = on;
    const wh::Delegate<void()> reload(this, &BagUI::Reload);
    for (wh::Event<>* e :
         {&SaleOneKeyUI::eventUpdateBag, &EquipTipsUI_eventUpdateBag, &DegreeOneKeyUI::eventUpdateBag}) {
        if (on)
            *e += reload;
        else
            *e -= reload;
    }
}

void BagUI::OnShow(const wh::Args& /*paras*/) {
    UIManager::Instance().CloseGameUI("SettingUI");
    Listen(true);
    const struct {
        wh::Ref<wh::Toggle>* tog;
        wh::Ref<BagToggleItem>* item;
        BagType type;
    } tabs[] = {{&Tog_ToggleAll, &AllTypeItem, BagType::All},
                {&Tog_ToggleEquip, &EquipItem, BagType::Equip},
                {&Tog_ToggleProp, &PropItem_, BagType::Prop}};
    // The toggles keep their state between shows, so the tab left on is reloaded here; its value
    // does not change, so no toggle event would do it.
    for (const auto& tab : tabs) {
        const bool on = tab.tog->Get() && tab.tog->Get()->IsOn();
        if (BagToggleItem* item = tab.item->Get()) item->SetOn(on);
        if (on) UpdateBagItem(tab.type);
    }
    store::SetActive(Gobj_Content, false);
    // Until the timer fires the list is inactive, so UpdateBagItem refreshes just the data, and
    // ShowContent then calls Init with the count of that moment.
    Scheduler::Instance().AddTimer(ContentDelay, false, OnScheduler(this, &BagUI::ShowContent));
}

void BagUI::ShowContent() {
    store::SetActive(Gobj_Content, true);
    if (UIDynamic* list = content.Get()) list->Init(AllCount);
}

void BagUI::OnClose() {
    Listen(false);
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &BagUI::ShowContent));
    UIManager::Instance().ShowGameUI("SettingUI");
}

// The All tab fills both vectors, Equip leaves allProp empty and Prop leaves allEquip empty.
// Without player data both stay empty and the count is 0.
void BagUI::UpdateBagItem(BagType bagtype) {
    curBagType = bagtype;
    const PlayerData* player = PlayerData::Existing();
    allProp.clear();
    allEquip.clear();
    if (player && bagtype != BagType::Equip) {
        allProp = player->GetAllProp();
        // Walks from the back, so an erase shifts only entries that were already checked.
        for (std::size_t i = allProp.size(); i-- > 0;)
            if (!allProp[i] || allProp[i]->Num < 1)
                allProp.erase(allProp.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (player && bagtype != BagType::Prop) {
        allEquip = player->GetAllEquip(false);
        CommonFunction::SortEquip(allEquip);
    }
    if (wh::Button* b = Btn_Btndegree.Get()) b->SetInteractable(!CommonFunction::CanColorUpProps().empty());
    AllCount = static_cast<int>(allProp.size() + allEquip.size());
    if (UIDynamic* list = content.Get(); list && store::ActiveSelf(Gobj_Content)) list->Init(AllCount);
}

// Stacks take the first indices and pieces follow. With 3 stacks and 2 pieces, index 2 is the last
// stack, index 3 is allEquip[0], and index 5 matches neither, so that cell is left as it was.
void BagUI::UpdateLevelItem(wh::SceneObject& cell, int index) {
    BagItem* item = cell.GetComponent<BagItem>();
    if (!item || index < 0) return;
    const std::size_t i = static_cast<std::size_t>(index);
    if (i < allProp.size())
        item->SetValue(allProp[i]);
    else if (i - allProp.size() < allEquip.size())
        item->SetValue(allEquip[i - allProp.size()]);
}

void BagUI::TogEvent_All(bool on) {
    if (BagToggleItem* item = AllTypeItem.Get()) item->SetOn(on);
    if (on) UpdateBagItem(BagType::All);
}

void BagUI::TogEvent_Equip(bool on) {
    if (BagToggleItem* item = EquipItem.Get()) item->SetOn(on);
    if (on) UpdateBagItem(BagType::Equip);
}

void BagUI::TogEvent_Prop(bool on) {
    if (BagToggleItem* item = PropItem_.Get()) item->SetOn(on);
    if (on) UpdateBagItem(BagType::Prop);
}

void BagUI::BtnEvnt_BtnReturn() {
    UIManager::Instance().CloseGameUI(NAME);
}

void BagUI::BtnEvnt_BtnDegree() {
    UIManager::Instance().ShowGameUI(DegreeOneKeyUI::NAME);
}

void BagUI::BtnEvnt_BtnSale() {
    UIManager::Instance().ShowGameUI(SaleOneKeyUI::NAME, wh::Args::Of(BagType::All));
}

} // namespace game
