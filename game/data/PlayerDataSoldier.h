#pragma once
// Save section 2: one record per soldier kind the player has levelled.
#include <cstdint>
#include <memory>

#include "game/data/FHeroData.h"
#include "game/data/SaveMap.h"

namespace game {

class PlayerDataSoldier {
public:
    static constexpr const char* SectionName = "PlayerDataSoldier";

    SaveMap<std::uint32_t, std::shared_ptr<FHeroData>> SoldierData; ///< NPC id -> record

    /// The record of `npcId`; an absent one is created at level 1 and kept.
    FHeroData& GetSoldierData(std::uint32_t npcId);

    static PlayerDataSoldier CreateNew() { return {}; }
    template <class Archive> void Describe(Archive& a) { a("SoldierData", SoldierData); }
};

} // namespace game
