/*
 * Shows the territory income growing since the player's last claim. OnShow computes rate and cap,
 * reads the stamp and ticks once; a timer then repeats the tick each second until the cap is
 * reached. Each tick recomputes the amount from the stamp instead of adding to it, so missed ticks
 * lose nothing. GetAward pays out the amount last computed.
 */
#include "game/ui/daily/LigeanceRevenueUI.h"

#include "engine/formats/TextFormat.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/Scheduler.h"
#include "game/framework/VibratorTool.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

namespace {

std::string Line(std::uint32_t text, float value) {
    return wh::Format(CommonFunction::GetConstString(text), wh::FloatExtension::ToShortFormat(value));
}

} // namespace

LigeanceRevenueUI::~LigeanceRevenueUI() {
    // Asks for an existing scheduler first, so that destruction during shutdown does not rely on
    // one still being there.
    if (Scheduler::HasInstance())
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &LigeanceRevenueUI::TickTimer));
}

void LigeanceRevenueUI::OnInitialize(wh::Transform& uiRoot) {
    LigeanceRevenueUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnRewardAD, wh::Delegate(this, &LigeanceRevenueUI::BtnEvnt_RewardAD));
}

void LigeanceRevenueUI::OnShow(const wh::Args& paras) {
    LigeanceRevenueUIBase::OnShow(paras);
    // Must run before the first Tick, which needs the rate, the cap and the time to the cap.
    UpdateData();
    // Remembered so that OnClose reports Close only for a button that was reported as shown.
    AdShown_ = GameADManager::AwardVideoBtnState(std::string(NameOf(Placement())));
    daily::Show(Btn_BtnRewardAD, AdShown_);
    if (AdShown_) daily::ReportAd(EADBtnState::Show, Placement());
    const PlayerData* data = PlayerData::Existing();
    stamp = data ? data->LastOccupyRevenue : 0;
    Scheduler& scheduler = Scheduler::Instance();
    // Removed before adding, so a repeated show does not leave two timers running.
    scheduler.RemoveTimer(OnScheduler(this, &LigeanceRevenueUI::TickTimer));
    // An income already at its cap needs no timer, as its amount can no longer change.
    if (!Tick()) scheduler.AddTimer(1.0f, true, OnScheduler(this, &LigeanceRevenueUI::TickTimer));
}

void LigeanceRevenueUI::OnClose() {
    LigeanceRevenueUIBase::OnClose();
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &LigeanceRevenueUI::TickTimer));
    if (AdShown_) daily::ReportAd(EADBtnState::Close, Placement());
}

void LigeanceRevenueUI::UpdateData() {
    const PlayerData* data = PlayerData::Existing();
    const auto& grades = wh::ConfigManager::Instance().GradeData;
    const wh::GradeData* grade = data && grades ? grades->GetData(data->GradeLevel()) : nullptr;
    const BGroupSkillBonus bonus = data ? data->mGroupSkillBonus : BGroupSkillBonus{};
    // Without a grade row the cap is 0, so the time to the cap is 0 too and the first tick ends at
    // an amount of 0.
    const float base = data ? data->BaseAllRevenue : 0, cap = grade ? grade->MaxRevenue : 0;
    revenue = IdleIncome::Make(base, bonus.mAddProfitScale, cap, bonus.mAddMaxProfitScale);
    daily::SetText(Txt_TextPerSecondValue, Line(RateText, revenue.Per));
    daily::SetText(Txt_TextLimitValue, Line(CapText, revenue.Limit));
    // Shows the bonus part alone: base 50 with a scale of 0.2 gives 10 here and 60 in the rate
    // line above.
    daily::SetText(Txt_TextPerSecondAdd, Line(RateBonusText, base * bonus.mAddProfitScale));
    daily::SetText(Txt_TextLimitAdd, Line(CapBonusText, cap * bonus.mAddMaxProfitScale));
}

void LigeanceRevenueUI::TickTimer() {
    if (Tick()) Scheduler::Instance().RemoveTimer(OnScheduler(this, &LigeanceRevenueUI::TickTimer));
}

bool LigeanceRevenueUI::Tick() {
    const float minutes = IdleIncome::MinutesSince(stamp, CommonFunction::GetDateTime(wh::Clock::Now()));
    revenue.Accrue(minutes);
    daily::SetText(Txt_TextGold, wh::FloatExtension::ToShortFormat(revenue.Cur));
    return revenue.Full(minutes);
}

void LigeanceRevenueUI::GetAward(int multip) {
    // Written as a negated comparison, so a NaN amount is refused along with zero and negative
    // ones.
    if (!(revenue.Cur > 0)) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(NothingText));
        return;
    }
    // The fraction is dropped before multiplying: 10.9 with multip 2 pays 20, not 21.
    const std::int64_t gold = std::int64_t(multip) * std::int64_t(revenue.Cur);
    if (VibratorTool* vibrator = VibratorTool::Instance()) vibrator->StartVibrator();
    if (PlayerData* data = PlayerData::Existing()) {
        // Lives to the end of the block, so the gold and the reset of the claim time fall within
        // the same step.
        SaveStep step;
        data->UpdateGold(gold, true);
        data->ResetLastOccupyRevenue();
    }
    CommonFunction::ShowFlyGold(int(gold), ResourceUI::centerTrans());
    // Until another tick recomputes the amount, a second claim meets the empty check above.
    revenue.Cur = 0;
    CloseAndResumeGuide();
}

void LigeanceRevenueUI::BtnEvnt_RewardAD() {
    // Checked before the video starts, so the player does not watch one for an empty claim.
    if (!(revenue.Cur > 0)) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(NothingText));
        return;
    }
    daily::PlayVideo(Placement());
}

} // namespace game
