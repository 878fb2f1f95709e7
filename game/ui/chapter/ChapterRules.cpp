/*
 * Holds the chapter rules as free functions without state of their own: each result comes from the
 * arguments and, where needed, the config tables, looked up afresh on each call. A missing table
 * or row yields an empty list or null, which callers have to expect.
 */
#include "game/ui/chapter/ChapterRules.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ConfigScripts/ConfigManager.h"

namespace game::chapter {

// With level 1005 current, 1004 is a trial, 1005 is playable and 1006 offers nothing. In test mode
// Play is set for all three, so 1004 has both Play and Trial.
LevelOffer OfferFor(std::uint32_t levelID, std::uint32_t cur, bool testLevel) {
    LevelOffer offer;
    offer.Play = levelID == cur || testLevel;
    offer.Trial = levelID < cur;
    offer.Cost = offer.Play || offer.Trial;
    return offer;
}

std::vector<wh::DropPropData> LevelRewards(const wh::LevelData& level, bool cleared) {
    std::vector<wh::DropPropData> rewards;
    const auto& drops = wh::ConfigManager::Instance().DropData;
    const wh::DropData* table = drops ? drops->GetData(cleared ? level.AwardID : level.FirstAwardID) : nullptr;
    if (!table) return rewards;
    // The entry is a copy, so raising its count leaves the shared table unchanged.
    for (wh::DropPropData entry : table->DropProp) {
        if (entry.PropType == wh::PropType::None) continue;
        entry.PropNum = std::max(1, entry.PropNum);
        rewards.push_back(entry);
    }
    return rewards;
}

std::vector<wh::DropPropData> RollChapterReward(std::uint32_t dropID, wh::Random& random) {
    std::vector<wh::DropPropData> rewards;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    const wh::DropData* table = tables.DropData ? tables.DropData->GetData(dropID) : nullptr;
    if (!table) return rewards;
    for (wh::DropPropData entry : table->DropProp) {
        if (entry.PropType == wh::PropType::None) continue;
        // Each entry draws separately, so one roll may give several rewards or none. A rate of
        // 2500 wins on draws 0 to 2499, a quarter of them; 10000 always drops and 0 never does.
        if (random.Range(0, 10000) >= entry.PropRate) continue;
        // The count is raised first because the special drop is resolved with it. Without the
        // special table the entry is listed unresolved.
        entry.PropNum = std::max(1, entry.PropNum);
        if (entry.PropType == wh::PropType::Special && tables.SpecialDropData)
            entry = tables.SpecialDropData->GetSpecialDrop(entry.PropID, entry.PropNum);
        rewards.push_back(entry);
    }
    return rewards;
}

bool RevenueFull(double elapsed, float rate, float cap) {
    // A cap of 100 at rate 3 gives 33.3, cut to 33 minutes, so the box is full from 1980 seconds
    // on. Rate 0 is handled apart to avoid the division.
    const double minutes = rate == 0 ? double(cap) : double(static_cast<long long>(cap / rate));
    // A negative elapsed time, as after a clock set back, counts as 0.
    return std::max(0.0, elapsed) >= minutes * 60.0;
}

const wh::ChapterData* ChapterRow(std::uint32_t chapterID) {
    const auto& chapters = wh::ConfigManager::Instance().ChapterData;
    return chapters ? chapters->GetData(chapterID) : nullptr;
}

const wh::LevelData* TipLevel(std::uint32_t levelID, const wh::ChapterData& chapter) {
    const auto& levels = wh::ConfigManager::Instance().LevelData;
    if (!levels) return nullptr;
    if (const wh::LevelData* row = levels->GetData(levelID)) return row;
    // Level IDs are the chapter's ID times 1000 plus the level's number: chapter 2 with 10 levels
    // ends at 2010. A missing 2011 then falls back to 2010, while a missing 2005 is logged and
    // gives null.
    const std::uint32_t last = chapter.ID * 1000 + std::uint32_t(std::max(0, chapter.LevelNum));
    if (levelID <= last) {
        wh::Log::Error("配置错误，找不到关卡" + std::to_string(levelID));
        return nullptr;
    }
    wh::Log::Info("章节通过处理");
    return levels->GetData(last);
}

} // namespace game::chapter
