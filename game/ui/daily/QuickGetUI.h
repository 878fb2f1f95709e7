#pragma once
// The quick territory collection: 120 minutes of territory gold at the
// current rate, nine times a day (the first free, the others after a
// rewarded video). With no territory yet both buttons toast constant text 94.
#include "game/ui/daily/QuickIncomeUIBase.h"

namespace game {

class QuickGetUI : public QuickIncomeUIBase {
public:
    static constexpr const char* NAME = "QuickGetUI";

    float CurRevenue() const { return curRevenue; }
    /// One collection; refused when none is left today.
    void Collect();

protected:
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    void DoCloseAnimation(UICallback callback) override;
    AwardAdType Placement() const override { return AwardAdType::fastTerritory; }
    int Left() const override;
    void OnVideoReward() override { Collect(); }
    void BtnEvnt_Get() override;
    void BtnEvnt_GetAD() override;

private:
    bool CheckAmount() const;
    float curRevenue = 0;
};

} // namespace game
