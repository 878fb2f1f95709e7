// The arena's opponents: eleven armies around the player's rank, named from
// the random-name table and coloured from the palette, skipping the player's colour.
#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupColor.h"
#include "game/battle/PVPLevel.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"

namespace game {

// Counts up through the palette and steps over selfIdx once. With selfIdx 3 the result is 0, 1, 2,
// 4 and so on to 11, so the palette needs twelve entries; an index outside 0 to 10 skips nothing
// and gives 0 to 10.
std::array<int, PVPLevel::OpponentCount> PVPLevel::OpponentColorIndexes(int selfIdx) {
    std::array<int, OpponentCount> out{};
    int i = 0;
    for (int k = 0; k < OpponentCount; ++k) {
        if (i == selfIdx) ++i;
        out[std::size_t(k)] = i;
        ++i;
    }
    return out;
}

void PVPLevel::InitGroupData() {
    // Draw order is part of the match: offsets, then the player's army, then
    // the names, then one army row per opponent.
    const auto offsets = CommonFunction::GetPVPGroupLevelList();
    PlayerData* player = PlayerData::Instance();
    SelfGroupData = player ? player->GetSelfGroupData() : nullptr;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    std::vector<std::string> names =
        tables.RandomNameData ? tables.RandomNameData->GetNameByCount(OpponentCount) : std::vector<std::string>{};
    if (names.size() < std::size_t(OpponentCount))
        wh::Log::Error("PVPLevel: the random-name table holds " + std::to_string(names.size()) +
                       " names, fewer than the " + std::to_string(OpponentCount) + " opponents need");
    // Without player data the opponents are levelled around rank 1 and colour 0 is the one passed
    // over.
    const int rank = player ? int(player->RankLevel()) : 1;
    const int selfColor = player ? player->GroupColorIdx() : 0;
    const auto colors = OpponentColorIndexes(selfColor);
    const GroupColor* palette = GroupColor::Instance();
    for (int k = 0; k < OpponentCount; ++k) {
        // A short list or a null entry counts as offset 0. Rank 3 with offset -5 gives -2, which
        // OpponentLevel raises to 1.
        const int offset = std::size_t(k) < offsets.size() && offsets[std::size_t(k)] ? offsets[std::size_t(k)]->level : 0;
        const int level = OpponentLevel(rank, offset);
        std::shared_ptr<wh::GroupData> army = tables.GroupData ? tables.GroupData->GetGroupDataByLevel(level) : nullptr;
        // A missing table row falls back to the player's army, then to a blank one, so each of the
        // eleven slots is filled. It is a copy because the name and colour are overwritten below.
        if (!army && SelfGroupData) army = wh::GroupData::CopyOf(*SelfGroupData);
        if (!army) army = std::make_shared<wh::GroupData>();
        // When names run short, the remaining armies get an empty name and the match still goes
        // on.
        army->GroupName = std::size_t(k) < names.size() ? names[std::size_t(k)] : std::string();
        const int c = colors[std::size_t(k)];
        if (palette) {
            army->GroupColor = palette->Color(c);
            army->GroupColor_MSG = palette->ColorMsg(c);
        }
        OtherGroupData[std::size_t(k)] = std::move(army);
    }
}

} // namespace game
