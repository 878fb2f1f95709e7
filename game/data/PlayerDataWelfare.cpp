// The welfare section's daily claims, sign-in days, prayers and date-keyed
// counters. Every operation that goes with a reward (a claim, a sign-in, a
// pending or free prayer, a treasure box, a free store take) writes the
// section at once, as the currencies it grants are; the Claim operations
// grant and mark in one SaveStep, so a forced stop neither loses what was
// taken nor offers it again.
#include "game/data/PlayerDataWelfare.h"

#include <algorithm>

#include "engine/formats/TextFormat.h"
#include "engine/platform/Clock.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/services/GameAnalyticManager.h"

namespace game {

namespace {

std::string DateText(const wh::DateTime& time) {
    return time.ToString("yyyy-MM-dd");
}

void SaveNow() {
    if (PlayerData* data = PlayerData::Existing()) data->SaveWelfareData();
}

} // namespace

std::string PlayerDataWelfare::TimeKey(const wh::DateTime& time, std::uint32_t id) const {
    return wh::Format(WelfareDailyKeyFormat, DateText(time), id);
}

bool PlayerDataWelfare::GetWelfareDailyState(const wh::DateTime& time, std::uint32_t id) const {
    const bool* claimed = WelfareDailyState.Find(TimeKey(time, id));
    return claimed && *claimed;
}

void PlayerDataWelfare::SetWelfareDailyState(const wh::DateTime& time, std::uint32_t id) {
    lastGetTime = time;
    WelfareDailyState.Set(TimeKey(time, id), true);
    const std::int32_t count = ++DailyGetCount[id];
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->WelfareDaily(id, count);
    SaveNow();
}

int PlayerDataWelfare::SignedDayNum() const {
    return int(SignedDay.size());
}

bool PlayerDataWelfare::GetSignedData(std::uint32_t id) const {
    return std::find(SignedDay.begin(), SignedDay.end(), id) != SignedDay.end();
}

void PlayerDataWelfare::SetSignedDay(std::uint32_t id) {
    if (GetSignedData(id)) return;
    SignedDay.push_back(id);
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->WelfareSignIn(id);
    SaveNow();
}

std::string PlayerDataWelfare::PrayFreeKey(const wh::DateTime& time) const {
    return wh::Format(PrayFreeKeyFormat, DateText(time));
}

bool PlayerDataWelfare::CanFree() const {
    const std::int32_t* used = PrayFreeCount.Find(PrayFreeKey(wh::Clock::Now()));
    return (used ? *used : 0) < MaxFreePray;
}

void PlayerDataWelfare::SetPrayFree() {
    PrayFreeCount[PrayFreeKey(wh::Clock::Now())] += 1;
    SaveNow();
}

void PlayerDataWelfare::SetLastPray(const std::vector<wh::DropPropData>& list) {
    PrayDropData = list;
    // The drawn rewards survive a forced stop until they are granted.
    SaveNow();
}

void PlayerDataWelfare::ClearPray() {
    PrayDropData.clear();
    SaveNow();
}

void PlayerDataWelfare::ClaimPray(bool needNumAnim) {
    PlayerData* data = PlayerData::Existing();
    if (!data || PrayDropData.empty()) return;
    // The emptied list and the prizes reach the disk together: a forced stop
    // leaves either the list (granted at the next start) or the prizes.
    SaveStep step;
    const std::vector<wh::DropPropData> pending = PrayDropData;
    ClearPray();
    for (const wh::DropPropData& entry : pending)
        data->AddDropProp(entry, 1, needNumAnim);
}

void PlayerDataWelfare::CheckLastPray() {
    ClaimPray(false);
}

namespace {

/// Grants `rewards` `multip` times with the fly-in, then marks the claim, as one saved step.
template <class Mark> void Claim(const std::vector<wh::DropPropData>& rewards, int multip, Mark mark) {
    SaveStep step;
    if (PlayerData* data = PlayerData::Existing())
        for (const wh::DropPropData& entry : rewards)
            data->AddDropProp(entry, multip, true);
    mark();
}

} // namespace

bool PlayerDataWelfare::ClaimSignedDay(std::uint32_t id, const std::vector<wh::DropPropData>& rewards,
                                       int multip) {
    if (GetSignedData(id)) return false;
    Claim(rewards, multip, [&] { SetSignedDay(id); });
    return true;
}

bool PlayerDataWelfare::ClaimWelfareDaily(const wh::DateTime& now, std::uint32_t id,
                                          const std::vector<wh::DropPropData>& rewards, int multip) {
    if (GetWelfareDailyState(now, id)) return false;
    Claim(rewards, multip, [&] { SetWelfareDailyState(now, id); });
    return true;
}

std::string PlayerDataWelfare::TreasureKey(const wh::DateTime& time) const {
    return wh::Format(TreasureKeyFormat, DateText(time));
}

bool PlayerDataWelfare::CanTreasure() const {
    const std::int32_t* opened = TreasureGetCount.Find(TreasureKey(wh::Clock::Now()));
    return (opened ? *opened : 0) < MaxTreasure;
}

void PlayerDataWelfare::SetTreasure() {
    TreasureGetCount[TreasureKey(wh::Clock::Now())] += 1;
    SaveNow();
}

std::string PlayerDataWelfare::StoreFreeKey(const wh::DateTime& time, std::uint32_t id) const {
    return wh::Format(StoreFreeKeyFormat, DateText(time), id);
}

bool PlayerDataWelfare::CanStoreFree(std::uint32_t id, std::int32_t limit) const {
    const std::int32_t* taken = StoreFreeCount.Find(StoreFreeKey(wh::Clock::Now(), id));
    return (taken ? *taken : 0) < limit;
}

void PlayerDataWelfare::SetStoreFree(std::uint32_t id) {
    StoreFreeCount[StoreFreeKey(wh::Clock::Now(), id)] += 1;
    SaveNow();
}

} // namespace game
