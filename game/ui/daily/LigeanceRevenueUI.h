#pragma once
// The territory income: gold from the conquered chapters and levels accrues
// up to the grade's cap since the last collection; the pop-up counts it up
// once a second and pays it once, or twice over after a rewarded video.
// Nothing accrued (no territory yet): both buttons toast constant text 94.
#include <cstdint>

#include "game/ui/daily/IdleIncome.h"
#include "game/ui/daily/LigeanceRevenueUIBase.h"

namespace game {

class LigeanceRevenueUI : public LigeanceRevenueUIBase {
public:
    static constexpr const char* NAME = "LigeanceRevenueUI";
    static constexpr std::uint32_t RateText = 18, CapText = 110, RateBonusText = 111, CapBonusText = 112;

    LigeanceRevenueUI() = default;
    ~LigeanceRevenueUI() override;

    const IdleIncome& Revenue() const { return revenue; }
    void GetAward(int multip);

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    AwardAdType Placement() const override { return AwardAdType::territory; }
    void OnVideoReward() override { GetAward(2); }
    void BtnEvnt_Get() override { GetAward(1); }

private:
    void UpdateData();
    bool Tick();
    void TickTimer();
    void BtnEvnt_RewardAD();

    IdleIncome revenue;
    std::uint64_t stamp = 0;
    bool AdShown_ = false;
};

} // namespace game
