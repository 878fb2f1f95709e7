/*
 * Counts up the offline gold and rank experience and pays them out. OnShow loads rates and caps
 * through UpdateData, takes the last collection time as the stamp, and ticks once a second until
 * both incomes are full. Both the get button and the video reward end in GetAward, with 1 or 2 as
 * the multiplier. GetAward pays what the last tick left in gold.Cur and exp.Cur, so the player
 * receives the amounts on display, less any fraction.
 */
#include "game/ui/daily/OnHookAwardUI.h"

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

OnHookAwardUI::~OnHookAwardUI() {
    // The timer's callback points at this object, so it must be gone before the object is.
    // HasInstance keeps the destructor from reaching for a scheduler that does not exist.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(OnScheduler(this, &OnHookAwardUI::TickTimer));
}

void OnHookAwardUI::OnInitialize(wh::Transform& uiRoot) {
    OnHookAwardUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnRewardAD, wh::Delegate(this, &OnHookAwardUI::BtnEvnt_RewardAD));
}

void OnHookAwardUI::OnShow(const wh::Args& paras) {
    OnHookAwardUIBase::OnShow(paras);
    // Has to precede Tick, which accrues on the two incomes built here.
    UpdateData();
    // The answer is kept so that OnClose reports a closed ad button only when this show reported a
    // visible one.
    AdShown_ = GameADManager::AwardVideoBtnState(std::string(NameOf(Placement())));
    daily::Show(Btn_BtnRewardAD, AdShown_);
    if (AdShown_) daily::ReportAd(EADBtnState::Show, Placement());
    const PlayerData* data = PlayerData::Existing();
    stamp = data ? data->LastOnHoodRevenue : 0;
    Scheduler& scheduler = Scheduler::Instance();
    // Removing first keeps a repeated OnShow from leaving two timers running.
    scheduler.RemoveTimer(OnScheduler(this, &OnHookAwardUI::TickTimer));
    // The first Tick fills in the amounts at once instead of a second later, and if both are
    // already full no timer is started.
    if (!Tick()) scheduler.AddTimer(1.0f, true, OnScheduler(this, &OnHookAwardUI::TickTimer));
}

void OnHookAwardUI::OnClose() {
    OnHookAwardUIBase::OnClose();
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &OnHookAwardUI::TickTimer));
    if (AdShown_) daily::ReportAd(EADBtnState::Close, Placement());
}

void OnHookAwardUI::UpdateData() {
    const PlayerData* data = PlayerData::Existing();
    const auto& ranks = wh::ConfigManager::Instance().RankData;
    // Without player data, a rank table or an entry for the rank, rates and caps are all 0, and
    // the texts are still written.
    const wh::RankData* rank = data && ranks ? ranks->GetData(data->RankLevel()) : nullptr;
    const BGroupSkillBonus bonus = data ? data->mGroupSkillBonus : BGroupSkillBonus{};
    const float goldRate = rank ? rank->OnHoodGold : 0, goldCap = rank ? rank->MaxOnHoodGold : 0;
    const float expRate = rank ? rank->OnHoodExp : 0, expCap = rank ? rank->MaxOnHoodExp : 0;
    gold = IdleIncome::Make(goldRate, bonus.mAddSpeedOfflineGlodSale, goldCap, bonus.mAddMaxOfflineGlodScale);
    exp = IdleIncome::Make(expRate, bonus.mAddSpeedOfflineExpScale, expCap, bonus.mAddMaxOfflineExpScale);
    daily::SetText(Txt_TextPerSecondValueGold, Line(GoldRateText, gold.Per));
    // The bonus lines show only the part added by the skills: a rate of 10 with a bonus of 0.2
    // gives 2 here.
    daily::SetText(Txt_TextPerSecondAddGold, Line(RateBonusText, goldRate * bonus.mAddSpeedOfflineGlodSale));
    daily::SetText(Txt_TextLimitValueGold, Line(GoldCapText, gold.Limit));
    daily::SetText(Txt_TextLimitAddGold, Line(CapBonusText, goldCap * bonus.mAddMaxOfflineGlodScale));
    daily::SetText(Txt_TextPerSecondValueExp, Line(ExpRateText, exp.Per));
    daily::SetText(Txt_TextPerSecondAddExp, Line(RateBonusText, expRate * bonus.mAddSpeedOfflineExpScale));
    daily::SetText(Txt_TextLimitValueExp, Line(ExpCapText, exp.Limit));
    daily::SetText(Txt_TextLimitAddExp, Line(CapBonusText, expCap * bonus.mAddMaxOfflineExpScale));
}

void OnHookAwardUI::TickTimer() {
    if (Tick()) Scheduler::Instance().RemoveTimer(OnScheduler(this, &OnHookAwardUI::TickTimer));
}

bool OnHookAwardUI::Tick() {
    // Each tick passes on the whole time since the stamp, not one second's share, so the count
    // does not depend on how punctual the timer is.
    const float minutes = IdleIncome::MinutesSince(stamp, CommonFunction::GetDateTime(wh::Clock::Now()));
    gold.Accrue(minutes);
    exp.Accrue(minutes);
    daily::SetText(Txt_TextGold, wh::FloatExtension::ToShortFormat(gold.Cur));
    daily::SetText(Txt_TextExp, wh::FloatExtension::ToShortFormat(exp.Cur));
    // One income may reach its cap well before the other, so the timer runs on until both have.
    return gold.Full(minutes) && exp.Full(minutes);
}

void OnHookAwardUI::GetAward(int multip) {
    // Truncate first, then multiply: a doubled 300.7 pays 600.
    const std::int64_t goldPaid = std::int64_t(multip) * std::int64_t(gold.Cur);
    const std::int64_t expPaid = std::int64_t(multip) * std::int64_t(exp.Cur);
    // One payable income is enough. With 0.8 gold and 3.2 experience at twice the pay, gold comes
    // to 0 and is skipped below, experience to 6, and the claim goes ahead.
    if (goldPaid <= 0 && expPaid <= 0) {
        // Nothing accrued: the stamp stays, so nothing is thrown away.
        CommonFunction::ShowHint(CommonFunction::GetConstString(NothingText));
        return;
    }
    if (VibratorTool* vibrator = VibratorTool::Instance()) vibrator->StartVibrator();
    if (PlayerData* data = PlayerData::Existing()) {
        // The income and the reset stamp reach the disk together.
        SaveStep step;
        if (goldPaid > 0) data->UpdateGold(goldPaid, true);
        if (expPaid > 0) data->AddRankExp(std::int32_t(expPaid), true);
        data->ResetLastOnHoodRevenue();
    }
    CommonFunction::ShowFlyGold(int(goldPaid), ResourceUI::centerTrans());
    // With both at zero, a further GetAward takes the refusal above instead of paying again.
    gold.Cur = exp.Cur = 0;
    CloseAndResumeGuide();
}

// Only starts the video; the doubled payment is made in OnVideoReward.
void OnHookAwardUI::BtnEvnt_RewardAD() {
    daily::PlayVideo(Placement());
}

} // namespace game
