/*
 * Builds the store's rows once from the store table and refreshes them while the screen is in use.
 * Free and gift-bag rows come straight from the table, while weal slots restore a saved row or
 * draw one by weight. Showing the screen, a currency change or a store notification leads to
 * UpdateData. Video rewards take another path: PlayAd parks a callback by placement, and
 * OnAwardVideo runs it.
 */
#include "game/ui/store/StoreUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

StoreUI::~StoreUI() {
    // Covers a screen destroyed without being closed; the static ad event would otherwise keep a
    // delegate to a dead object. After a normal close this does nothing.
    Subscribe(false);
}

void StoreUI::PlayAd(StoreItemBase* /*item*/, AwardAdType placement, std::function<void()> callback) {
    // Each placement has one slot, so a newer request replaces the older callback. The slot is
    // filled before the video is started, ready for a reward that comes at once.
    switch (placement) {
    case AwardAdType::gift:
        AdCallBack_gift = std::move(callback);
        break;
    case AwardAdType::welfare:
        AdCallBack_welfare = std::move(callback);
        break;
    case AwardAdType::free:
        AdCallBack_free = std::move(callback);
        break;
    default:
        return;
    }
    if (GameADManager* ads = GameADManager::instance())
        ads->PlayAwardVideo(std::string(NameOf(placement)));
    else
        wh::Log::Error("StoreUI: no ads manager to play a video for the store");
}

void StoreUI::OnAwardVideo(std::string placement) {
    // The event brings only a placement name, which is matched back to its slot. Names belonging
    // to none of the three are ignored.
    std::function<void()>* slot = placement == NameOf(AwardAdType::free)      ? &AdCallBack_free
                                  : placement == NameOf(AwardAdType::welfare) ? &AdCallBack_welfare
                                  : placement == NameOf(AwardAdType::gift)    ? &AdCallBack_gift
                                                                              : nullptr;
    if (slot && *slot) (*slot)();
}

std::optional<std::vector<std::uint32_t>> StoreUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_SOTRE_UPDATE};
}

void StoreUI::NotificationHandle(std::uint32_t msgID, const wh::Args& /*content*/) {
    if (msgID == MessageID::UI_SOTRE_UPDATE) UpdateData();
}

void StoreUI::OnInitialize(wh::Transform& uiRoot) {
    StoreUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnReturn, wh::Delegate(this, &StoreUI::BtnEvnt_BtnReturn));
    if (wh::SceneObject* group = Gobj_GiftBag.Get())
        GiteBagLayout = wh::Ref<wh::LayoutElement>(group->GetComponent<wh::LayoutElement>());
    for (const wh::Ref<wh::SceneObject>* templ :
         {&Gobj_StoreFreeItem, &Gobj_StoreWealItem, &Gobj_StoreGiftBagItem})
        store::SetActive(*templ, false);

    const auto& table = wh::ConfigManager::Instance().StoreData;
    if (!table) {
        wh::Log::Error("StoreUI: the store table is not loaded");
        return;
    }
    for (const wh::StoreData* row : table->GetDataList()) {
        switch (row->StoreType) {
        case StoreItemBase::FreeType:
            AllFreeData.push_back(row);
            break;
        // Weal rows are kept as weighted entries instead of a list to display, with Rate as the
        // weight for the draw.
        case StoreItemBase::WealType: {
            auto weight = std::make_shared<wh::StoreWeight>();
            weight->StoreID = row->ID;
            weight->mWeight = row->Rate;
            StoreWeightList.push_back(std::move(weight));
            break;
        }
        case StoreItemBase::GiftBagType:
            AllGiftBagData.push_back(row);
            break;
        default:
            break;
        }
    }
    // The empty callback means the same row stays and goes back on sale when its countdown ends.
    for (std::size_t i = 0; i < AllFreeData.size() && i < MaxFreeRows; ++i)
        if (StoreFreeItem* row = store::PoolRow(FreeList, i, Gobj_StoreFreeItem))
            row->SetValue(*AllFreeData[i], {});

    const PlayerData* player = PlayerData::Existing();
    for (int slot = 0; slot < WealSlots; ++slot) {
        StoreWealItem* row = store::PoolRow(WealList, static_cast<std::size_t>(slot), Gobj_StoreWealItem);
        if (!row) break;
        const std::uint32_t stored = player ? player->GetStoreWealPos(slot) : 0;
        const wh::StoreData* kept = stored ? table->GetData(stored) : nullptr;
        // A saved ID is used only while it still names a weal row; 0, a removed ID or one of
        // another type leads to a new draw.
        if (kept && kept->StoreType == StoreItemBase::WealType)
            row->SetValue(*kept, [this](StoreItemBase& r) { OnWhealChange(r); });
        else
            OnWhealChange(*row);
    }

    // The group's height depends on how many gift bags the table holds, so it is computed here:
    // three bags need three row heights plus the padding.
    if (wh::LayoutElement* layout = GiteBagLayout.Get()) {
        layout->PreferredHeight =
            static_cast<float>(AllGiftBagData.size()) * GiftRowHeight + GiftGroupPadding;
        wh::LayoutRebuilder::MarkDirty(layout->GetTransform());
    }
    for (std::size_t i = 0; i < AllGiftBagData.size(); ++i)
        if (StoreGiftBagItem* row = store::PoolRow(GiftBagList, i, Gobj_StoreGiftBagItem))
            row->SetValue(*AllGiftBagData[i], {});
}

float StoreUI::GiftBagHeight() const {
    const wh::LayoutElement* layout = GiteBagLayout.Get();
    // -1 reports that the group has no layout element.
    return layout ? layout->PreferredHeight : -1.0f;
}

void StoreUI::OnWhealChange(StoreItemBase& changed) {
    auto* slotRow = dynamic_cast<StoreWealItem*>(&changed);
    // The slot number is the row's position in WealList, found by identity. A row that is no weal
    // row, or not in the list, is ignored.
    const auto at =
        std::find_if(WealList.begin(), WealList.end(), [&](const auto& r) { return r.Get() == slotRow; });
    if (!slotRow || at == WealList.end()) return;
    const int slot = static_cast<int>(at - WealList.begin());
    if (StoreWeightList.size() < WealCandidates) {
        wh::Log::Warning("StoreUI: fewer than 4 weal rows; weal slot " + std::to_string(slot) +
                         " stays empty");
        if (!slotRow->Row()) slotRow->ShowEmpty();
        return;
    }
    // Several candidates are drawn because some may already be on show in other slots; the first
    // usable one wins.
    const auto candidates = CommonFunction::GetRandomList(StoreWeightList, WealCandidates);
    const auto& table = wh::ConfigManager::Instance().StoreData;
    for (const auto& candidate : candidates) {
        // The changing slot is left out of the comparison, so its own previous row may be drawn
        // again.
        const bool shownElsewhere = std::any_of(WealList.begin(), WealList.end(), [&](const auto& r) {
            return r.Get() && r.Get() != slotRow && r.Get()->StoreID() == candidate->StoreID;
        });
        if (shownElsewhere) continue;
        const wh::StoreData* row = table ? table->GetData(candidate->StoreID) : nullptr;
        if (!row) continue;
        // Saving the choice lets the next build of the screen restore this slot instead of drawing
        // again.
        if (PlayerData* player = PlayerData::Existing()) player->SetStoreWealPos(slot, row->ID);
        slotRow->SetValue(*row, [this](StoreItemBase& r) { OnWhealChange(r); });
        return;
    }
    // When no candidate fits, a slot that has a row keeps it, and only an empty one falls back to
    // the placeholder.
    if (!slotRow->Row()) slotRow->ShowEmpty();
}

void StoreUI::Subscribe(bool on) {
    if (on == Subscribed_) return;
    PlayerData* player = PlayerData::Existing();
    // Leaves Subscribed_ false, so the next OnShow tries again once there is a player.
    if (on && !player) return;
    Subscribed_ = on;
    if (on) {
        player->eventUpdateGold += wh::Delegate(this, &StoreUI::OnCurrency);
        player->eventUpdateGem += wh::Delegate(this, &StoreUI::OnCurrency);
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &StoreUI::OnAwardVideo);
    } else {
        // The player may be gone by now, but the ad event still has to be released.
        if (player) {
            player->eventUpdateGold -= wh::Delegate(this, &StoreUI::OnCurrency);
            player->eventUpdateGem -= wh::Delegate(this, &StoreUI::OnCurrency);
        }
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &StoreUI::OnAwardVideo);
    }
}

void StoreUI::OnShow(const wh::Args& /*paras*/) {
    Subscribe(true);
    UIManager::Instance().CloseGameUI("SettingUI");
    // Brings in changes made while the screen was closed and restarts the countdowns, which a row
    // drops when it is disabled.
    UpdateData();
}

void StoreUI::OnClose() {
    Subscribe(false);
    // Undoes the closing of SettingUI in OnShow; the two calls belong together.
    UIManager::Instance().ShowGameUI("SettingUI");
    MessageCenter::Instance().SendNotification(MessageID::UI_TASK_UPDATESTATE);
}

void StoreUI::UpdateData() {
    for (auto& r : FreeList)
        if (StoreFreeItem* row = r.Get(); row && row->Row()) row->UpdateValue();
    for (auto& r : WealList)
        if (StoreWealItem* row = r.Get(); row && row->Row()) row->UpdateValue();
    for (auto& r : GiftBagList)
        if (StoreGiftBagItem* row = r.Get(); row && row->Row()) row->UpdateValue();
}

void StoreUI::OnCurrency(double /*delta*/, bool /*animate*/) {
    // A new balance can change which prices are affordable in any row, so all of them are
    // repainted.
    UpdateData();
}

void StoreUI::BtnEvnt_BtnReturn() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
