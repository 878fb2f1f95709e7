/*
 * Looks up the video button and the gold, rate and cap texts by path under the pop-up's root,
 * after the shared income pop-up has set itself up.
 */
#pragma once
// Widget bindings of the territory-income pop-up "LigeanceRevenueUI".
#include "game/ui/daily/IncomePopupBase.h"

namespace game {

class LigeanceRevenueUIBase : public IncomePopupBase {
protected:
    wh::Ref<wh::Button> Btn_BtnRewardAD;
    wh::Ref<wh::Text> Txt_TextPerSecondValue, Txt_TextPerSecondAdd, Txt_TextLimitValue, Txt_TextLimitAdd;
    wh::Ref<wh::Text> Txt_TextGold;

    // An override calls this before it uses or binds any widget below, because the refs are filled
    // only here.
    void OnInitialize(wh::Transform& uiRoot) override {
        IncomePopupBase::OnInitialize(uiRoot);
        Btn_BtnRewardAD = Find<wh::Button>(uiRoot, "Content/BtnRewardAD");
        Txt_TextPerSecondValue = Find<wh::Text>(uiRoot, "Content/Gold/TextPerSecondValue");
        Txt_TextPerSecondAdd = Find<wh::Text>(uiRoot, "Content/Gold/TextPerSecondAdd");
        Txt_TextLimitValue = Find<wh::Text>(uiRoot, "Content/Gold/TextLimitValue");
        Txt_TextLimitAdd = Find<wh::Text>(uiRoot, "Content/Gold/TextLimitAdd");
        Txt_TextGold = Find<wh::Text>(uiRoot, "Content/Gold/TextGold");
    }
};

} // namespace game
