/*
 * Finds soldier records by NPC id, filling missing or null entries on demand.
 */
#include "game/data/PlayerDataSoldier.h"

namespace game {

FHeroData& PlayerDataSoldier::GetSoldierData(std::uint32_t npcId) {
    auto& record = SoldierData[npcId];
    if (!record) record = std::make_shared<FHeroData>(npcId, 1);
    return *record;
}

} // namespace game
