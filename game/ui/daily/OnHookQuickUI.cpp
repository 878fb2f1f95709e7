/*
 * Pays a fixed stretch of offline income on demand, a limited number of times a day. OnShow works
 * out one collection's gold and experience from the rank and skill bonuses, and every Collect
 * during that show pays those same figures. The free button and the video reward both lead to
 * Collect, which checks the remaining count itself and then refreshes the buttons.
 */
#include "game/ui/daily/OnHookQuickUI.h"

#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

void OnHookQuickUI::OnInitialize(wh::Transform& uiRoot) {
    QuickIncomeUIBase::OnInitialize(uiRoot);
    Txt_TextExp = Find<wh::Text>(uiRoot, "Content/Exp/TextExp");
}

int OnHookQuickUI::Left() const {
    PlayerData* data = PlayerData::Existing();
    // No player data reads as none left, so Collect refuses.
    return data ? data->CanGetOnHookQuickTimes() : 0;
}

void OnHookQuickUI::OnShow(const wh::Args& paras) {
    QuickIncomeUIBase::OnShow(paras);
    const PlayerData* data = PlayerData::Existing();
    const auto& ranks = wh::ConfigManager::Instance().RankData;
    const wh::RankData* rank = data && ranks ? ranks->GetData(data->RankLevel()) : nullptr;
    const BGroupSkillBonus bonus = data ? data->mGroupSkillBonus : BGroupSkillBonus{};
    // The bonus is a fraction on top of the base rate: 5 gold a minute with a bonus of 0.2 over
    // 120 minutes gives 1.2 * 5 * 120 = 720. No cap is applied.
    curRevenue = rank ? (1 + bonus.mAddSpeedOfflineGlodSale) * rank->OnHoodGold * QuickMinutes : 0;
    curExp = rank ? (1 + bonus.mAddSpeedOfflineExpScale) * rank->OnHoodExp * QuickMinutes : 0;
    daily::SetText(Txt_TextGold, wh::FloatExtension::ToShortFormat(curRevenue));
    daily::SetText(Txt_TextExp, wh::FloatExtension::ToShortFormat(curExp));
    // Cleared before UpdateButtons so that the ad state of an earlier show does not carry over.
    BtnStateAd = false;
    UpdateButtons();
}

void OnHookQuickUI::OnClose() {
    QuickIncomeUIBase::OnClose();
    if (BtnStateAd) daily::ReportAd(EADBtnState::Close, Placement());
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_PVP_QUICKGET);
}

void OnHookQuickUI::BtnEvnt_GetAD() {
    daily::PlayVideo(Placement());
}

void OnHookQuickUI::Collect() {
    PlayerData* data = PlayerData::Existing();
    const int left = Left();
    if (!data || left <= 0) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(NoneLeftText));
        return;
    }
    // Uses the count read before the claim, so it reports the collections already made: 2 when 7
    // of 9 are left.
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->QuickPVP(PlayerData::MaxQuickTimes - left);
    // The fraction is dropped here, and the same whole amount is paid and shown flying.
    const std::int64_t gold = std::int64_t(curRevenue);
    {
        // The gold, the experience, the task count and today's count together.
        SaveStep step;
        data->ClaimOnHookQuick(gold, false);
        if (std::int32_t(curExp) > 0) data->AddRankExp(std::int32_t(curExp), false);
    }
    CommonFunction::ShowFlyGold(int(gold), ResourceUI::centerTrans());
    // The pop-up stays open, so the buttons have to follow the count just used up.
    UpdateButtons();
}

} // namespace game
