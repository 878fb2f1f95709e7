/*
 * Computes the gold for one quick collection when the screen opens and pays out that stored amount
 * on each claim. The free button claims directly, the ad button starts a video whose reward
 * callback ends in the same Collect, and both first pass CheckAmount.
 */
#include "game/ui/daily/QuickGetUI.h"

#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

int QuickGetUI::Left() const {
    PlayerData* data = PlayerData::Existing();
    return data ? data->CanGetRevenueQuickTimes() : 0;
}

void QuickGetUI::OnShow(const wh::Args& paras) {
    QuickIncomeUIBase::OnShow(paras);
    const PlayerData* data = PlayerData::Existing();
    const BGroupSkillBonus bonus = data ? data->mGroupSkillBonus : BGroupSkillBonus{};
    // Base revenue with the group bonus on top, times 120: a base of 10 and a bonus of 0.5 give
    // 1.5 * 10 * 120 = 1800.
    curRevenue = data ? (1 + bonus.mAddProfitScale) * data->BaseAllRevenue * QuickMinutes : 0;
    daily::SetText(Txt_TextGold, wh::FloatExtension::ToShortFormat(curRevenue));
    // Cleared before the redraw, so an ad button visible on opening is reported as shown for this
    // opening too.
    BtnStateAd = false;
    UpdateButtons();
}

void QuickGetUI::OnClose() {
    QuickIncomeUIBase::OnClose();
    if (BtnStateAd) daily::ReportAd(EADBtnState::Close, Placement());
}

void QuickGetUI::DoCloseAnimation(UICallback callback) {
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_PVE_QUICKGET);
    QuickIncomeUIBase::DoCloseAnimation(std::move(callback));
}

bool QuickGetUI::CheckAmount() const {
    if (curRevenue > 0) return true;
    CommonFunction::ShowHint(CommonFunction::GetConstString(NothingText));
    return false;
}

void QuickGetUI::BtnEvnt_Get() {
    if (CheckAmount()) Collect();
}

void QuickGetUI::BtnEvnt_GetAD() {
    if (CheckAmount()) daily::PlayVideo(Placement());
}

void QuickGetUI::Collect() {
    PlayerData* data = PlayerData::Existing();
    // Checked again here, since a video reward arrives without passing the buttons.
    const int left = Left();
    if (!data || left <= 0) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(NoneLeftText));
        return;
    }
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->QuickPVE(PlayerData::MaxQuickTimes - left);
    const std::int64_t gold = std::int64_t(curRevenue);
    data->ClaimRevenueQuick(gold, true);
    CommonFunction::ShowFlyGold(int(gold), ResourceUI::centerTrans());
    UpdateButtons();
}

} // namespace game
