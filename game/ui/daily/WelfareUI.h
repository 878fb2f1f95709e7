#pragma once
// The welfare screen: timed daily gifts, the sign-in calendar (a week at a
// time) and the prayer draw, in three tabs. A claim grants its rolled
// rewards once, or twice over after a rewarded video, and records itself in
// the same save. Prayers take their gems and store the drawn prizes as
// pending in one save; "PrayAwardUI" hands them out.
//
// Argument: empty (the last tab stays) or [0] a WelfareAwardType.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/daily/WelfareAwardType.h"
#include "game/ui/daily/WelfareDailyItem.h"
#include "game/ui/daily/WelfareSignItem.h"
#include "game/ui/daily/WelfareUIBase.h"

namespace game {

class FHeroData;

class WelfareUI : public WelfareUIBase {
public:
    static constexpr const char* NAME = "WelfareUI";
    static constexpr int SignPageDays = 7;
    static constexpr std::int32_t PrayOneGems = 10, PrayTenGems = 90;
    static constexpr std::uint32_t NoHeroText = 2404, EmptyPoolText = 2405;
    using PrayPool = wh::WelfarePrayDataConfig::Pool;

    WelfareUI() = default;
    ~WelfareUI() override;

    /// Purple equipment: an equipment prize whose id ends above 16.
    static bool CheckPurple(const wh::DropPropData& prize);
    /// The first sign-in day of the page: the week holding the next day to sign.
    static std::uint32_t FirstSignDay(int signedDays);

    const std::vector<wh::Ref<WelfareDailyItem>>& AllDailyItem() const { return AllDailyItem_; }
    const std::vector<wh::Ref<WelfareSignItem>>& SignItemList() const { return SignItemList_; }
    const PrayPool& PrayList() const { return PrayList_; }

    /// The claim path of the rows: once at once, twice over after the video.
    void GetAwardFunc(const std::vector<wh::DropPropData>& rewards, WelfareAwardType type, std::uint32_t id,
                      int multip);
    /// The three prayers; each refuses without a prayer hero or prizes for its level.
    void PrayFree();
    void BtnEvnt_BtnPray1();
    void BtnEvnt_BtnPray10();

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void InitDaily();
    void UpdateDaily();
    void UpdateSign();
    void UpdatePray();
    void UpdatePrayFreeBtn();
    void UpdateRedPoints();
    void ResetSignScroll();
    void GetAward(int multip);
    void OnAwardVideo(std::string placement);
    void Tog_Daily(bool on);
    void Tog_Sign(bool on);
    void Tog_Pray(bool on);
    void BtnEvnt_Close();
    void BtnEvnt_ChooseHero();
    void BtnEvnt_PrayFree();

    // ---- prayers (WelfareUI.Pray.cpp)
    FHeroData* PrayHero() const;
    /// The pool of `praytype` at the prayer hero's level; empty, with the refusal toasted, when none.
    PrayPool PoolFor(std::int32_t praytype) const;
    static std::shared_ptr<wh::WelfarePrayWeight> DrawOne(PrayPool& pool);
    /// Stores the drawn prizes as pending (with the open saved step).
    void StorePending();

    std::vector<wh::Ref<WelfareDailyItem>> AllDailyItem_;
    std::vector<wh::Ref<WelfareSignItem>> SignItemList_;
    struct Pending {
        std::vector<wh::DropPropData> dropData;
        WelfareAwardType awardType = WelfareAwardType::Daliy;
        std::uint32_t id = 0;
    };
    std::optional<Pending> pending;
    PrayPool PrayList_;
    bool Subscribed_ = false;
    bool PrayFreeShown_ = false;
};

} // namespace game
