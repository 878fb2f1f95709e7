#pragma once
// One owned hero (in the hero section) or one soldier kind (in the soldier
// section): its unit id, level, the equipment in its six slots, its skill
// levels and the strengthening level of each slot.
#include <cstdint>

#include "game/data/SaveMap.h"

namespace game {

class FHeroData {
public:
    static constexpr int SlotCount = 6; ///< equipment slots 1..6

    std::uint32_t UID = 0;                           ///< hero UID (> 10000); 0 for soldier kinds
    std::uint32_t HeroID = 0;                        ///< NPC id
    std::int32_t Level = 0;                          ///< unit level, >= 1 once owned
    std::int32_t UnlockLevel = -1;                   ///< rank level the hero needs; -1 until first needed
    SaveMap<std::int32_t, std::uint32_t> AllEquip;   ///< slot 1..6 -> equipment UID, 0 = empty
    SaveMap<std::uint32_t, std::int32_t> SkillLevel; ///< skill id -> level; absent counts as 1
    SaveMap<std::int32_t, std::uint32_t> SlotLevel;  ///< slot -> strengthening level; absent counts as 1

    /// What the loader fills; slots are whatever the file holds.
    FHeroData() = default;
    /// A new record: the six slots 1..6, each empty, in that order.
    FHeroData(std::uint32_t heroId, std::int32_t level);

    /// The UID in `slot`, 0 when empty or absent.
    std::uint32_t GetEquipUid(std::int32_t slot) const;
    void AddEquip(std::uint32_t uid, std::int32_t slot);
    /// Empties `slot`; the UID it held, or 0 when it held none.
    std::uint32_t RemoveEquip(std::int32_t slot);
    /// The slot's strengthening level; an absent slot is stored as 1 first.
    std::uint32_t GetSlotLevel(std::int32_t slot);
    void SlotLevelUp(std::int32_t slot);
    /// The skill's level; an absent skill is stored as 1 first.
    std::int32_t GetSkillLevel(std::uint32_t skillId);
    void SkillLevelUp(std::uint32_t skillId);
    /// Whether the player's rank level reaches the hero's unlock level. An
    /// unlock level not set yet (<= 0) is first taken from the unit row's
    /// GradeLevel, at least 1; a missing row is logged and leaves it unset.
    bool IsUnlock();

    template <class Archive> void Describe(Archive& a) {
        a("UID", UID);
        a("HeroID", HeroID);
        a("Level", Level);
        a("UnlockLevel", UnlockLevel);
        a("AllEquip", AllEquip);
        a("SkillLevel", SkillLevel);
        a("SlotLevel", SlotLevel);
    }
    friend bool operator==(const FHeroData&, const FHeroData&) = default;
};

} // namespace game
