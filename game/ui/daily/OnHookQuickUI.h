#pragma once
// The quick offline collection: 120 minutes of offline gold and rank
// experience at the current rates, nine times a day (the first free, the
// others after a rewarded video). The pop-up stays open between collections.
#include "game/ui/daily/QuickIncomeUIBase.h"

namespace game {

class OnHookQuickUI : public QuickIncomeUIBase {
public:
    static constexpr const char* NAME = "OnHookQuickUI";

    float CurRevenue() const { return curRevenue; }
    float CurExp() const { return curExp; }
    /// One collection; refused when none is left today.
    void Collect();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    AwardAdType Placement() const override { return AwardAdType::fastOffline; }
    int Left() const override;
    void OnVideoReward() override { Collect(); }
    void BtnEvnt_Get() override { Collect(); }
    void BtnEvnt_GetAD() override;

private:
    wh::Ref<wh::Text> Txt_TextExp;
    float curRevenue = 0, curExp = 0;
};

} // namespace game
