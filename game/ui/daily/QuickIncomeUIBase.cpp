/*
 * Holds the button logic shared by the quick collections: the derived screen supplies Left and the
 * ad placement, and UpdateButtons turns them into the count and the visible button. It also
 * reports the ad button's appearance and disappearance.
 */
#include "game/ui/daily/QuickIncomeUIBase.h"

#include <string>

#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

// With a maximum of 9, 9 left shows the free button, 8 to 1 the ad button if a video is offered,
// and 0 or less the end button.
QuickIncomeUIBase::Buttons QuickIncomeUIBase::ButtonsFor(int left, bool adsOffered) {
    Buttons b;
    b.Get = left == PlayerData::MaxQuickTimes;
    b.GetAD = left >= 1 && left < PlayerData::MaxQuickTimes && adsOffered;
    b.End = left <= 0;
    return b;
}

void QuickIncomeUIBase::OnInitialize(wh::Transform& uiRoot) {
    IncomePopupBase::OnInitialize(uiRoot);
    Btn_BtnGetAD = Find<wh::Button>(uiRoot, "Content/BtnGetAD");
    Btn_BtnEnd = Find<wh::Button>(uiRoot, "Content/BtnEnd");
    Txt_TextTimesValue = Find<wh::Text>(uiRoot, "Content/TextTimesValue");
    Txt_TextGold = Find<wh::Text>(uiRoot, "Content/Gold/TextGold");
    // Bound to a plain forwarder, whose virtual call reaches the derived screen's handler.
    BindingBtnEvent(Btn_BtnGetAD, wh::Delegate(this, &QuickIncomeUIBase::BtnEvnt_GetADBound));
    BindingBtnEvent(Btn_BtnEnd, wh::Delegate(this, &QuickIncomeUIBase::BtnEvnt_End));
}

void QuickIncomeUIBase::UpdateButtons() {
    const int left = Left();
    daily::SetText(Txt_TextTimesValue, std::to_string(left));
    const Buttons b = ButtonsFor(left, GameADManager::AwardVideoBtnState(std::string(NameOf(Placement()))));
    daily::Show(Btn_BtnGet, b.Get);
    daily::Show(Btn_BtnGetAD, b.GetAD);
    daily::Show(Btn_BtnEnd, b.End);
    // Reports changes only, so redrawing with the same state sends nothing.
    if (b.GetAD != BtnStateAd) {
        BtnStateAd = b.GetAD;
        daily::ReportAd(BtnStateAd ? EADBtnState::Show : EADBtnState::Close, Placement());
    }
}

void QuickIncomeUIBase::BtnEvnt_End() {
    CommonFunction::ShowHint(CommonFunction::GetConstString(NoneLeftText));
}

} // namespace game
