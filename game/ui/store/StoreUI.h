#pragma once
// The store: up to three free rows, three weal slots filled by a weighted
// draw (kept across runs, drawn again when a slot's countdown after a
// purchase ends) and every gift bag of the store table, each priced by a
// video, gold, gems or real money. A purchase is granted through
// CommonFunction::ShowStoreBuySuccess, whose UI_SOTRE_UPDATE refreshes every
// row.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "game/ConfigScripts/EconomyTables.h"
#include "game/services/ServiceEnums.h"
#include "game/ui/store/StoreItemBase.h"
#include "game/ui/store/StoreUIBase.h"

namespace game {

class StoreUI : public StoreUIBase {
public:
    static constexpr const char* NAME = "StoreUI";
    static constexpr int MaxFreeRows = 3, WealSlots = 3, WealCandidates = 4;
    static constexpr float GiftRowHeight = 163, GiftGroupPadding = 56;

    StoreUI() = default;
    ~StoreUI() override;

    /// The grant waiting for the reward of placement free, welfare or gift;
    /// each is replaced by the next video purchase of its placement.
    static inline std::function<void()> AdCallBack_free, AdCallBack_welfare, AdCallBack_gift;
    static void PlayAd(StoreItemBase* item, AwardAdType placement, std::function<void()> callback);

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

    /// Refreshes every row (free, weal, gift, in that order).
    void UpdateData();
    /// Draws a row for weal slot `row` from the weal rows not shown in the other slots.
    void OnWhealChange(StoreItemBase& row);

    const std::vector<wh::Ref<StoreFreeItem>>& Free() const { return FreeList; }
    const std::vector<wh::Ref<StoreWealItem>>& Weal() const { return WealList; }
    const std::vector<wh::Ref<StoreGiftBagItem>>& GiftBags() const { return GiftBagList; }
    float GiftBagHeight() const;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void BtnEvnt_BtnReturn();
    void OnCurrency(double delta, bool animate);
    void OnAwardVideo(std::string placement);
    void Subscribe(bool on);

    std::vector<const wh::StoreData*> AllFreeData, AllGiftBagData;
    std::vector<std::shared_ptr<wh::StoreWeight>> StoreWeightList;
    std::vector<wh::Ref<StoreFreeItem>> FreeList;
    std::vector<wh::Ref<StoreWealItem>> WealList;
    std::vector<wh::Ref<StoreGiftBagItem>> GiftBagList;
    wh::Ref<wh::LayoutElement> GiteBagLayout;
    bool Subscribed_ = false;
};

} // namespace game
