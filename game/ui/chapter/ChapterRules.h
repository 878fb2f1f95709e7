#pragma once
// The rules the chapter screens share, apart from their widgets: where a
// level stands against the level to play next, what the level pop-up offers,
// which rewards it lists, the chapter reward's roll and when an income box is
// full.
#include <cstdint>
#include <vector>

#include "game/ConfigScripts/DropPropData.h"

namespace wh {
class ChapterData;
class LevelData;
class Random;
} // namespace wh

namespace game::chapter {

/// A level against `cur`, the level to play next in its chapter.
enum class LevelState { Cleared, Current, Locked };
inline LevelState StateOf(std::uint32_t levelID, std::uint32_t cur) {
    return levelID < cur ? LevelState::Cleared : levelID == cur ? LevelState::Current : LevelState::Locked;
}

/// What the level pop-up offers for a level.
struct LevelOffer {
    bool Play = false;  ///< the current level (any level in the developer's test mode)
    bool Trial = false; ///< a cleared level: replayed for free
    bool Cost = false;  ///< the stamina cost is shown with either
};
LevelOffer OfferFor(std::uint32_t levelID, std::uint32_t cur, bool testLevel);

/// The rewards the level pop-up lists: every entry of the drop table of the
/// first clear (or of a replay once cleared) with a kind, shown as at least 1.
std::vector<wh::DropPropData> LevelRewards(const wh::LevelData& level, bool cleared);

/// One roll of the chapter reward table `dropID`: each entry drops when a
/// draw from [0, 10000) is below its rate, as at least 1; special drops are
/// resolved. A missing table rolls nothing.
std::vector<wh::DropPropData> RollChapterReward(std::uint32_t dropID, wh::Random& random);

/// Whether an income box is full `elapsed` seconds after its last collection,
/// at `rate` gold per minute up to `cap`: the minutes to fill are cap / rate
/// in whole minutes, or cap itself at rate 0.
bool RevenueFull(double elapsed, float rate, float cap);

const wh::ChapterData* ChapterRow(std::uint32_t chapterID);

/// The level whose tip the map shows: `levelID`'s row; past the chapter's
/// last level (the chapter finished) the last level's row; null when a level
/// inside the chapter has no row (logged).
const wh::LevelData* TipLevel(std::uint32_t levelID, const wh::ChapterData& chapter);

} // namespace game::chapter
