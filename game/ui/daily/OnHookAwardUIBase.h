/*
 * Looks up the video button and two parallel sets of texts, one for gold and one for experience,
 * after the shared income pop-up has set itself up. A derived screen can use them once this
 * OnInitialize has returned.
 */
#pragma once
// Widget bindings of the offline-income pop-up "OnHookAwardUI".
#include "game/ui/daily/IncomePopupBase.h"

namespace game {

class OnHookAwardUIBase : public IncomePopupBase {
protected:
    wh::Ref<wh::Button> Btn_BtnRewardAD;
    wh::Ref<wh::Text> Txt_TextPerSecondValueGold, Txt_TextPerSecondAddGold, Txt_TextLimitValueGold,
        Txt_TextLimitAddGold;
    wh::Ref<wh::Text> Txt_TextPerSecondValueExp, Txt_TextPerSecondAddExp, Txt_TextLimitValueExp,
        Txt_TextLimitAddExp;
    wh::Ref<wh::Text> Txt_TextGold, Txt_TextExp;

    // OnHookAwardUI calls this before it binds the video button, which is still unset until then.
    void OnInitialize(wh::Transform& uiRoot) override {
        IncomePopupBase::OnInitialize(uiRoot);
        Btn_BtnRewardAD = Find<wh::Button>(uiRoot, "Content/BtnRewardAD");
        // The rate and cap texts have the same names under "Gold" and "Exp", so only the parent in
        // the path tells the two sets apart.
        Txt_TextPerSecondValueGold = Find<wh::Text>(uiRoot, "Content/Gold/TextPerSecondValue");
        Txt_TextPerSecondAddGold = Find<wh::Text>(uiRoot, "Content/Gold/TextPerSecondAdd");
        Txt_TextLimitValueGold = Find<wh::Text>(uiRoot, "Content/Gold/TextLimitValue");
        Txt_TextLimitAddGold = Find<wh::Text>(uiRoot, "Content/Gold/TextLimitAdd");
        Txt_TextPerSecondValueExp = Find<wh::Text>(uiRoot, "Content/Exp/TextPerSecondValue");
        Txt_TextPerSecondAddExp = Find<wh::Text>(uiRoot, "Content/Exp/TextPerSecondAdd");
        Txt_TextLimitValueExp = Find<wh::Text>(uiRoot, "Content/Exp/TextLimitValue");
        Txt_TextLimitAddExp = Find<wh::Text>(uiRoot, "Content/Exp/TextLimitAdd");
        Txt_TextGold = Find<wh::Text>(uiRoot, "Content/Gold/TextGold");
        Txt_TextExp = Find<wh::Text>(uiRoot, "Content/Exp/TextExp");
    }
};

} // namespace game
