#pragma once
// Save section 5: the owned heroes, the UID counter, the hero unlock chain and
// the hero leading the army.
#include <cstdint>
#include <memory>

#include "game/data/FHeroData.h"
#include "game/data/SaveMap.h"

namespace game {

class PlayerDataHero {
public:
    static constexpr const char* SectionName = "PlayerDataHero";
    static constexpr std::uint32_t FirstUID = 10000; ///< counter of a fresh section; UIDs start after it
    static constexpr std::uint32_t StartHeroID = 11; ///< NPC id of the hero every player starts with

    std::uint32_t HERO_UNITID = FirstUID;                        ///< last hero UID handed out
    std::uint32_t curUnlockID = StartHeroID;                     ///< last hero reached on the unlock chain
    std::uint32_t curUseHeroUID = 0;                             ///< UID of the army's chief
    SaveMap<std::uint32_t, std::shared_ptr<FHeroData>> HeroData; ///< UID -> hero

    /// The start hero (NPC 11, level 1, UID 10001) leading the army.
    static PlayerDataHero CreateNew();

    /// Adds a hero under the next UID; returns the record.
    FHeroData& AddHero(std::uint32_t heroId, std::int32_t level);
    FHeroData* GetHero(std::uint32_t uid) const;
    /// After a load: drops empty records and moves the counter past every UID
    /// in use, so an edited counter can never hand out a UID twice.
    void Repair();

    template <class Archive> void Describe(Archive& a) {
        a("HERO_UNITID", HERO_UNITID);
        a("curUnlockID", curUnlockID);
        a("curUseHeroUID", curUseHeroUID);
        a("HeroData", HeroData);
    }
};

} // namespace game
