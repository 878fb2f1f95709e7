// Chapter progress and its income, the income timestamps and quick claims,
// and the treasure-box and store preferences.
#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/TaskManager.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"

namespace game {

namespace {

// Tracks chapter progress, derives the income from it, and keeps time stamps and purchase counts
// in the preferences. FinishLevelID records a level and, where the income may change, has
// UpdateRevenue recompute BaseAllRevenue from the tables. The income stamps live in members backed
// by preferences, while the treasure and store values are read from the preferences on each call.
// Quick claims are counted per day: the day text is part of the key, and the count is loaded again
// when the day changes.
constexpr const char* KeyLastOccupyRevenue = "key_LastOccupyRevenue";
constexpr const char* KeyLastOnHoodRevenue = "key_LastOnHoodRevenue";
constexpr const char* KeyRevenueQuick = "key_RevenueQuick_Time_{0}";
constexpr const char* KeyOnHookQuick = "key_OnHookQuick_Time{0}";
constexpr const char* KeyLastTreasureTime = "key_LastTreasureTime";
constexpr const char* KeyLastStoreBuyTime = "key_LastStoreBuyTime_{0}";
constexpr const char* KeyStoreBuyCount = "key_StoreBuyCount_{0}";
constexpr const char* KeyStoreWealPos = "key_StoreWealPos{0}";

std::uint64_t NowStamp() {
    return CommonFunction::GetDateTime(wh::Clock::Now());
}

/// The preference file is written at once (or with the open SaveStep): these
/// go with rewards (incomes, quick claims, purchases) that are on disk too, so
/// a forced stop must not roll the stamp or the count back and offer them a
/// second time.
void WriteStamp(std::string_view key, std::uint64_t stamp) {
    SaveStep::SetPreferenceString(key, std::to_string(stamp));
}

/// The stored stamp; empty when absent or not a whole number (logged), so a
/// damaged preference file reads as "never" instead of stopping the game.
std::optional<std::uint64_t> ReadStamp(std::string_view key) {
    if (!wh::Preferences::HasKey(key)) return std::nullopt;
    const std::string text = wh::Preferences::GetString(key);
    std::uint64_t value = 0;
    // The parse must use up the whole text: 12a stops early, -5 is refused for an unsigned value,
    // and a number beyond 64 bits reports an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        wh::Log::Warning("PlayerData: preference " + std::string(key) + " is not a time stamp: '" + text +
                         "'");
        return std::nullopt;
    }
    return value;
}

} // namespace

// ---- map progress

std::uint32_t PlayerData::GetCurChapterID() const {
    return mapData ? mapData->curChapterID : 1;
}

// Gives the level after the best finished one: with 3004 finished in chapter 3 it is 3005, and
// after the last level it is one past the end. A chapter with nothing finished gives its first
// level, such as 3001, if it is the current one, and 0 otherwise.
std::uint32_t PlayerData::GetCurLevelID(std::uint32_t chapterId) {
    if (!mapData) return 0;
    const std::uint32_t finished = mapData->chapterData[chapterId]; // a chapter read once has an entry
    if (finished != 0) return finished + 1;
    return chapterId == mapData->curChapterID ? chapterId * 1000 + 1 : 0;
}

void PlayerData::FinishLevelID(std::uint32_t levelId) {
    if (!mapData) return;
    auto& tables = wh::ConfigManager::Instance();
    const std::uint32_t chapter = levelId / 1000;
    std::uint32_t& best = mapData->chapterData[chapter];
    // Replaying an earlier level does not lower the progress.
    if (levelId > best) best = levelId;
    if (chapter == mapData->curChapterID) {
        const wh::ChapterData* row = tables.ChapterData ? tables.ChapterData->GetData(chapter) : nullptr;
        const wh::LevelData* level = tables.LevelData ? tables.LevelData->GetData(levelId) : nullptr;
        // The last level is told by its number: 3010 ends chapter 3 when LevelNum is 10.
        // FinishChapter goes before UpdateRevenue, which reads curChapterID and so must see the
        // state after it.
        if (row && std::int64_t(levelId % 1000) == row->LevelNum) {
            mapData->FinishChapter(chapter);
            UpdateRevenue();
        } else if (level && level->CanOccupy == 1) {
            UpdateRevenue();
        } else if (!row) {
            wh::Log::Error("PlayerData: chapter " + std::to_string(chapter) + " has no ChapterData row");
        }
    }
    SaveMapData();
}

std::uint32_t PlayerData::GetNeedChapterAward() const {
    // Only looks at the first waiting chapter; GetChapterAward takes it off the list.
    return mapData && !mapData->needGetAward.empty() ? mapData->needGetAward.front() : 0;
}

bool PlayerData::GetChapterAward(std::uint32_t chapterId) {
    if (!mapData) return false;
    auto& waiting = mapData->needGetAward;
    const auto it = std::find(waiting.begin(), waiting.end(), chapterId);
    if (it == waiting.end()) return false;
    waiting.erase(it);
    SaveMapData();
    return true;
}

void PlayerData::UpdateRevenue() {
    auto& tables = wh::ConfigManager::Instance();
    if (!mapData || !tables.ChapterData) {
        BaseAllRevenue = 0;
        return;
    }
    const std::uint32_t current = mapData->curChapterID;
    float sum = 0;
    const wh::ChapterData* currentRow = nullptr;
    // Earlier chapters count with their whole Revenue. The walk stops at the current row, so it
    // relies on the table listing chapters by rising ID.
    for (const wh::ChapterData* row : tables.ChapterData->GetDataList()) {
        if (row->ID == current) {
            currentRow = row;
            break;
        }
        if (row->ID < current) sum += row->Revenue;
    }
    if (currentRow && tables.LevelData) {
        const std::uint32_t end = GetCurLevelID(current);
        const std::uint32_t first = current * 1000 + 1;
        const std::int64_t last = std::int64_t(current) * 1000 + currentRow->LevelNum;
        // The current chapter counts only up to the last finished level: chapter 3 with 3004
        // finished has end 3005, so 3001 to 3004 are looked at and those with CanOccupy 1 add
        // their Revenue. The bound last holds even if the saved progress lies beyond LevelNum.
        for (std::uint32_t id = first; std::int64_t(id) <= last && id < end; ++id) {
            const wh::LevelData* level = tables.LevelData->GetData(id);
            if (!level) break;
            if (level->CanOccupy == 1) sum += level->Revenue;
        }
    }
    BaseAllRevenue = sum;
}

// ---- income timestamps

void PlayerData::LoadLastOccupyRevenue() {
    // No usable stamp means the income counts from now; a stamp of zero would look like an
    // enormous wait.
    if (auto stamp = ReadStamp(KeyLastOccupyRevenue))
        LastOccupyRevenue = *stamp;
    else
        ResetLastOccupyRevenue();
}

void PlayerData::LoadLastOnHoodRevenue() {
    if (auto stamp = ReadStamp(KeyLastOnHoodRevenue))
        LastOnHoodRevenue = *stamp;
    else
        ResetLastOnHoodRevenue();
}

void PlayerData::ResetLastOccupyRevenue() {
    LastOccupyRevenue = NowStamp();
    WriteStamp(KeyLastOccupyRevenue, LastOccupyRevenue);
    eventUpdateOccupyRevenue.Invoke();
}

void PlayerData::ResetLastOnHoodRevenue() {
    LastOnHoodRevenue = NowStamp();
    WriteStamp(KeyLastOnHoodRevenue, LastOnHoodRevenue);
    eventUpdateOnHoodRevenue.Invoke();
}

// ---- quick claims

std::string PlayerData::QuickDayText() {
    return wh::Clock::Now().ToString("yyyy-MM-dd");
}

void PlayerData::LoadRevenueQuickTimes() {
    LastRevenueLoadTime = QuickDayText();
    curRevenueCount = wh::Preferences::GetInt(wh::Format(KeyRevenueQuick, LastRevenueLoadTime), 0);
}

void PlayerData::LoadOnHookQuickTimes() {
    LastOnHookLoadTime = QuickDayText();
    curOnHookCount = wh::Preferences::GetInt(wh::Format(KeyOnHookQuick, LastOnHookLoadTime), 0);
}

int PlayerData::CanGetRevenueQuickTimes() {
    // Checked here since the game may run past midnight, when the count in memory would still be
    // yesterday's.
    if (QuickDayText() != LastRevenueLoadTime) LoadRevenueQuickTimes();
    return MaxQuickTimes - curRevenueCount;
}

int PlayerData::CanGetOnHookQuickTimes() {
    if (QuickDayText() != LastOnHookLoadTime) LoadOnHookQuickTimes();
    return MaxQuickTimes - curOnHookCount;
}

void PlayerData::SetRevenueQuickTimes() {
    // The day must be settled before adding: after midnight, a count of 2 from yesterday would
    // otherwise go on as 3 instead of 1.
    if (QuickDayText() != LastRevenueLoadTime) LoadRevenueQuickTimes();
    curRevenueCount += 1;
    SaveStep::SetPreferenceInt(wh::Format(KeyRevenueQuick, LastRevenueLoadTime), curRevenueCount);
}

void PlayerData::SetOnHookQuickTimes() {
    if (QuickDayText() != LastOnHookLoadTime) LoadOnHookQuickTimes();
    curOnHookCount += 1;
    SaveStep::SetPreferenceInt(wh::Format(KeyOnHookQuick, LastOnHookLoadTime), curOnHookCount);
}

void PlayerData::ClaimRevenueQuick(std::int64_t gold, bool needNumAnim) {
    // The gold, the task count and today's count reach the disk together.
    SaveStep step;
    // How many claims are left is not checked here; CanGetRevenueQuickTimes answers that
    // beforehand.
    TaskManager::Count(ETaskType::QuickRevenueNum, 1);
    UpdateGold(gold, needNumAnim);
    SetRevenueQuickTimes();
}

void PlayerData::ClaimOnHookQuick(std::int64_t gold, bool needNumAnim) {
    // One step again, so that the gold cannot be kept while the claim is forgotten.
    SaveStep step;
    TaskManager::Count(ETaskType::QuickOnHookNum, 1);
    UpdateGold(gold, needNumAnim);
    SetOnHookQuickTimes();
}

void PlayerData::ClearRevenueQuickTimes() {
    LastRevenueLoadTime = QuickDayText();
    wh::Preferences::SetInt(wh::Format(KeyRevenueQuick, LastRevenueLoadTime), 0);
}

void PlayerData::ClearOnHookQuickTimes() {
    LastOnHookLoadTime = QuickDayText();
    wh::Preferences::SetInt(wh::Format(KeyOnHookQuick, LastOnHookLoadTime), 0);
}

// ---- treasure box and store

void PlayerData::SetTreasureTime() {
    WriteStamp(KeyLastTreasureTime, NowStamp());
    // Comes after the write because no member holds this stamp; GetTreasureTime goes to the
    // preferences for it.
    eventUpdateTreasureTime.Invoke();
}

std::uint64_t PlayerData::GetTreasureTime() const {
    // 0 stands for never, and also for a stamp that cannot be read.
    return ReadStamp(KeyLastTreasureTime).value_or(0);
}

void PlayerData::SetStoreBuyTime(std::uint32_t storeId) {
    WriteStamp(wh::Format(KeyLastStoreBuyTime, storeId), NowStamp());
}

std::uint64_t PlayerData::GetStoreBuyTime(std::uint32_t storeId) const {
    return ReadStamp(wh::Format(KeyLastStoreBuyTime, storeId)).value_or(0);
}

void PlayerData::SetStoreGiftBagCount(std::uint32_t storeId) {
    const std::string key = wh::Format(KeyStoreBuyCount, storeId);
    // The key has no day in it, so this count runs on across days.
    SaveStep::SetPreferenceInt(key, wh::Preferences::GetInt(key, 0) + 1);
}

std::int32_t PlayerData::GetStoreGiftBagCount(std::uint32_t storeId) const {
    return wh::Preferences::GetInt(wh::Format(KeyStoreBuyCount, storeId), 0);
}

void PlayerData::SetStoreWealPos(std::int32_t index, std::uint32_t storeId) {
    // An id above the signed range is stored as a negative number and turns back into the same id
    // in GetStoreWealPos; an index never set gives 0 there.
    wh::Preferences::SetInt(wh::Format(KeyStoreWealPos, index), std::int32_t(storeId));
}

std::uint32_t PlayerData::GetStoreWealPos(std::int32_t index) const {
    return std::uint32_t(wh::Preferences::GetInt(wh::Format(KeyStoreWealPos, index), 0));
}

} // namespace game
