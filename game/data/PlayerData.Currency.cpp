// Gold, gems and stamina with their events and immediate base-section writes;
// stamina regeneration on the local clock; rank and grade experience.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/data/TaskManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

namespace {

/// Task counters are 32-bit: a larger grant counts as the largest count, never wraps.
std::int32_t CountOf(std::int64_t num) {
    // Only the upper side is capped, so callers pass positive amounts, as UpdateGold and
    // UpdateGemNum do behind their num > 0 check. A grant of 3,000,000,000 is counted as
    // 2,147,483,647.
    return static_cast<std::int32_t>(std::min<std::int64_t>(num, std::numeric_limits<std::int32_t>::max()));
}

void ShowUI(const std::string& name, const wh::Args& args) {
    UIManager::ShowIfUp(name, args);
}

// Null means either that the table is not loaded or that it has no row for the level; callers
// treat both alike.
const wh::RankData* RankRow(std::uint32_t level) {
    const auto& table = wh::ConfigManager::Instance().RankData;
    return table ? table->GetData(level) : nullptr;
}

const wh::GradeData* GradeRow(std::uint32_t level) {
    const auto& table = wh::ConfigManager::Instance().GradeData;
    return table ? table->GetData(level) : nullptr;
}

} // namespace

// ---- plain accessors --------------------------------------------------------

void PlayerData::SetGoldNum(double value) {
    // Written as value > 0 rather than as a maximum, so a NaN also ends up as 0. Unlike
    // UpdateGold, this sends no event, counts no task and saves nothing.
    if (baseData) baseData->GoldNum = value > 0 ? value : 0;
}

void PlayerData::SetGemNum(double value) {
    if (baseData) baseData->GemNum = value > 0 ? value : 0;
}

void PlayerData::SetVitNum(std::int32_t value) {
    if (baseData) baseData->VitNum = std::max(0, value);
}

void PlayerData::SetRankLvUpLast(std::int32_t value) {
    if (baseData) baseData->RankLvUpLast = value;
}

bool PlayerData::NeedTipRankUp() const {
    // Both sides are widened to 64 bits because one is signed and the other unsigned: compared
    // directly, a negative RankLvUpLast would turn into a huge number. With the last reward taken
    // at 3 and the rank at 5 the answer stays true until two more rewards are taken.
    return baseData &&
           static_cast<std::int64_t>(baseData->RankLvUpLast) < static_cast<std::int64_t>(baseData->RankLV);
}

// ---- currencies ---------------------------------------------------------------

void PlayerData::UpdateGold(std::int64_t num, bool needNumAnim) {
    if (!baseData) return;
    // Gold is a double: a sum of 64-bit grants never wraps (exact up to 2^53).
    const double sum = baseData->GoldNum + static_cast<double>(num);
    // Spending more than is held stops at 0: 100 gold and a num of -150 leave 0. The event below
    // still carries the requested -150, so listeners must not take it for the real change in the
    // balance.
    baseData->GoldNum = sum > 0 ? sum : 0;
    eventUpdateGold.Invoke(static_cast<double>(num), needNumAnim);
    // Only gains feed the task counter, so spending never lowers its progress.
    if (num > 0) TaskManager::Count(ETaskType::AllGold, CountOf(num));
    // The recounts come after the new balance is set, so one that looks at the gold sees the new
    // amount.
    RedPointManager::RecountSoldierUnlock();
    RedPointManager::RecountGroupSkill();
    RedPointManager::RecountHero();
    SaveBaseData();
}

void PlayerData::UpdateGemNum(std::int64_t num, bool needNumAnim) {
    // Follows the same course as UpdateGold, in the same order; a change to one usually belongs in
    // the other as well.
    if (!baseData) return;
    const double sum = baseData->GemNum + static_cast<double>(num);
    baseData->GemNum = sum > 0 ? sum : 0;
    eventUpdateGem.Invoke(static_cast<double>(num), needNumAnim);
    if (num > 0) TaskManager::Count(ETaskType::AllGem, CountOf(num));
    RedPointManager::RecountSoldierUnlock();
    RedPointManager::RecountGroupSkill();
    RedPointManager::RecountHero();
    SaveBaseData();
}

void PlayerData::UpdateVitNum(std::int32_t num, bool needNumAnim) {
    if (!baseData) return;
    // Widened before adding, so neither a large grant nor a large cost can wrap. The upper limit
    // is the 32-bit range and not VitRecoverMax: a grant may lift stamina above the point where
    // regeneration stops.
    const std::int64_t sum = std::int64_t(baseData->VitNum) + num;
    baseData->VitNum =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    eventUpdateVit.Invoke(static_cast<double>(num), needNumAnim);
    SaveBaseData();
}

// ---- stamina regeneration ---------------------------------------------------

std::int32_t PlayerData::VitNeedTime() const {
    // Seconds until the next point, from 1 to VitRecoverSeconds, or 0 when nothing regenerates.
    // With a period of 300 and 700 seconds since the stamp, 700 % 300 = 100 are served and 200
    // remain.
    if (!baseData || baseData->VitNum >= VitRecoverMax) return 0;
    const std::uint64_t now = CommonFunction::GetDateTime(wh::Clock::Now());
    const std::uint64_t last = CommonFunction::GetDateTime(baseData->DTLastTime);
    // The values are unsigned, so a stamp ahead of the clock is treated as no time passed instead
    // of wrapping to a huge span.
    const std::uint64_t elapsed = now > last ? now - last : 0;
    return VitRecoverSeconds - static_cast<std::int32_t>(elapsed % VitRecoverSeconds);
}

void PlayerData::VitRecover() {
    if (!baseData) return;
    const wh::DateTime nowTime = wh::Clock::Now();
    // This is a reference to the stamp itself: once DTLastTime is assigned below, it reads the new
    // time. The old one survives only in the number taken from it before that.
    const wh::DateTime& lastTime = baseData->DTLastTime;
    // A clock turned back stops regeneration until it passes the stamp again.
    if (nowTime.Year() < lastTime.Year() ||
        (nowTime.Year() == lastTime.Year() && nowTime.DayOfYear() < lastTime.DayOfYear()))
        return;
    const std::uint64_t now = CommonFunction::GetDateTime(nowTime);
    const std::uint64_t last = CommonFunction::GetDateTime(lastTime);
    // Catches a clock turned back within the same day, which the year and day test lets through,
    // and keeps the unsigned subtraction below from wrapping.
    if (last >= now) return;
    const std::uint64_t elapsed = now - last;
    if (elapsed <= std::uint64_t(VitRecoverSeconds)) return;
    // The stamp keeps the part of a period already served, also at full stamina.
    baseData->DTLastTime = nowTime.AddSeconds(-static_cast<double>(elapsed % VitRecoverSeconds));
    // The text has to move together with the stamp, since loading restores DTLastTime from it.
    baseData->LastTime = DateTimeToSaveText(baseData->DTLastTime);
    const std::int64_t points = static_cast<std::int64_t>(elapsed / VitRecoverSeconds);
    // Regeneration fills up to VitRecoverMax and no further: with a maximum of 50, stamina 48 and
    // 5 points earned, the gain is 2. Stamina already at 60 gives -10, which the check below
    // drops, so a granted surplus is not taken away.
    const std::int64_t gain =
        baseData->VitNum + points < VitRecoverMax ? points : std::int64_t(VitRecoverMax) - baseData->VitNum;
    // UpdateVitNum also saves the base section, so the stamp must already be moved here; otherwise
    // the saved points would be earned again after a restart.
    if (gain >= 1) UpdateVitNum(static_cast<std::int32_t>(gain), false);
}

// ---- rank ---------------------------------------------------------------------

void PlayerData::AddRankExp(std::int32_t exp, bool /*needNumAnim*/) {
    if (!baseData) return;
    const std::uint32_t old = baseData->RankLV;
    const wh::RankData* row = RankRow(baseData->RankLV);
    if (!row) {
        // Without the row of the current rank nothing can be measured: keep level and experience.
        wh::Log::Error("RankData has no row for rank level " + std::to_string(baseData->RankLV));
        return;
    }
    // One grant can pass several ranks. With 80 held, 200 added and thresholds of 100 and then
    // 150, the total runs 280, 180, 30: two ranks up with 30 left, provided the next rows exist.
    double total = baseData->RankExp + exp;
    while (total >= row->Exp) {
        // The next row is fetched before the level rises, so the level never moves to a rank
        // without a row.
        const wh::RankData* next = RankRow(baseData->RankLV + 1);
        if (!next) break; // the last rank keeps the experience above its threshold
        ++baseData->RankLV;
        AddRankTipTimer();
        total -= row->Exp;
        row = next;
    }
    baseData->RankExp = total;
    SaveBaseData();
    eventUpdateRankLevel.Invoke();
    // Reported once per grant with the number of ranks gained, not once per rank.
    if (baseData->RankLV != old) {
        if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
            analytics->RankLevel(baseData->RankLV, baseData->RankLV - old);
    }
}

void PlayerData::AddRankTipTimer() {
    // The tip waits for the resource bar's roll delay. The reward may have been taken by then,
    // which is why UpdateRankLvUpTip checks again.
    Scheduler::Instance().AddTimer(ResourceUI::RollDelayTime(), false,
                                   wh::Delegate(this, &PlayerData::UpdateRankLvUpTip));
}

void PlayerData::UpdateRankLvUpTip() {
    // With no listener on the event the window stays closed too, even when a reward is waiting.
    if (!NeedTipRankUp() || eventNeedTipRankUp.Count() == 0) return;
    eventNeedTipRankUp.Invoke();
    ShowUI("RankLevelUPUI", wh::Args{});
}

void PlayerData::GetRankLvUpAward() {
    // Moves on by one rank per call, so several ranks gained at once are collected one after
    // another. Nothing is saved here.
    if (baseData) ++baseData->RankLvUpLast;
}

// ---- grade ----------------------------------------------------------------------

void PlayerData::AddGradeExp(std::int32_t exp, bool /*needNumAnim*/) {
    if (!baseData) return;
    const std::uint32_t old = baseData->GradeLV;
    // Grade rows are read by the rank level, as every reader of them does.
    const wh::GradeData* row = GradeRow(baseData->RankLV);
    if (!row) {
        wh::Log::Error("GradeData has no row for rank level " + std::to_string(baseData->RankLV));
        return;
    }
    double total = baseData->GradeExp + exp;
    while (total >= row->Exp) {
        const wh::GradeData* next = GradeRow(baseData->RankLV + 1);
        if (!next) break;
        ++baseData->GradeLV;
        total -= row->Exp;
        row = next;
    }
    baseData->GradeExp = total;
    // Saved before the event and the window, so the listeners run after the new grade has been
    // handed to the save.
    SaveBaseData();
    if (baseData->GradeLV != old) {
        eventUpdateGradeLevel.Invoke(old, baseData->GradeLV);
        ShowUI("GradeLevelUpUI", wh::Args::Of(old, baseData->GradeLV));
        if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
            analytics->GradeLevel(baseData->GradeLV, baseData->GradeLV - old);
    }
}

// ---- developer operations ---------------------------------------------------------

void PlayerData::AddGold() {
    // The balance takes the full 64-bit amount; only the number for the animation is squeezed into
    // an int.
    UpdateGold(goldnum, true);
    CommonFunction::ShowFlyGold(
        static_cast<int>(std::clamp<std::int64_t>(goldnum, 0, std::numeric_limits<int>::max())),
        ResourceUI::centerTrans());
}

void PlayerData::AddVit() {
    // Added on top of the current stamina, so the result can lie above VitRecoverMax.
    UpdateVitNum(VitRecoverMax, false);
}

void PlayerData::AddRankExp() {
    AddRankExp(TestRankExp, false);
}

void PlayerData::AddGradeExp() {
    AddGradeExp(TestGradeExp, false);
}

void PlayerData::SetRankLv() {
    // Sets the level alone: no event, no tip timer and no save. The same holds for the two setters
    // below.
    if (baseData) baseData->RankLV = TestRankLV;
}

void PlayerData::SetGradeLv() {
    if (baseData) baseData->GradeLV = TestGradeLV;
}

void PlayerData::SetLastRankLv() {
    if (baseData) baseData->RankLvUpLast = TestLastRankLV;
}

void PlayerData::SetRankLv1() {
    // Refuses to step past the last rank, as AddRankExp does. The experience stays as it is, and
    // the step is not saved here.
    if (!baseData || !RankRow(baseData->RankLV + 1)) return;
    ++baseData->RankLV;
    AddRankTipTimer();
    eventUpdateRankLevel.Invoke();
}

} // namespace game
