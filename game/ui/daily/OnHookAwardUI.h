#pragma once
// The offline income: gold and rank experience accrue at the rank's rates
// (raised by the passive group skills) up to their caps since the last
// collection; the pop-up counts them up once a second and pays them once, or
// twice over after a rewarded video. A claim with nothing accrued is refused.
#include <cstdint>

#include "game/ui/daily/IdleIncome.h"
#include "game/ui/daily/OnHookAwardUIBase.h"

namespace game {

class OnHookAwardUI : public OnHookAwardUIBase {
public:
    static constexpr const char* NAME = "OnHookAwardUI";
    static constexpr std::uint32_t GoldRateText = 2400, GoldCapText = 2401, ExpRateText = 2402, ExpCapText = 2403;
    static constexpr std::uint32_t RateBonusText = 111, CapBonusText = 112;

    OnHookAwardUI() = default;
    ~OnHookAwardUI() override;

    const IdleIncome& Gold() const { return gold; }
    const IdleIncome& Exp() const { return exp; }
    /// Pays the accrued income `multip` times (1 the get button, 2 the video).
    void GetAward(int multip);

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    AwardAdType Placement() const override { return AwardAdType::offline; }
    void OnVideoReward() override { GetAward(2); }
    void BtnEvnt_Get() override { GetAward(1); }

private:
    void UpdateData();
    /// Shows the amounts now; true once both have reached their caps.
    bool Tick();
    void TickTimer();
    void BtnEvnt_RewardAD();

    IdleIncome gold, exp;
    std::uint64_t stamp = 0;
    bool AdShown_ = false;
};

} // namespace game
