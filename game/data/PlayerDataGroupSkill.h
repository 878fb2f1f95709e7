#pragma once
// Save section 3: the equipped group skills (in equip order, at most three)
// and the level of every owned group skill.
#include <cstdint>
#include <vector>

#include "game/data/SaveMap.h"

namespace game {

class PlayerDataGroupSkill {
public:
    static constexpr const char* SectionName = "PlayerDataGroupSkill";
    static constexpr std::size_t MaxEquipped = 3;

    std::vector<std::uint32_t> CurUseGroupSkill;     ///< equipped group-skill ids, equip order
    SaveMap<std::uint32_t, std::int32_t> GroupSkill; ///< owned group-skill id -> level

    static PlayerDataGroupSkill CreateNew() { return {}; }
    template <class Archive> void Describe(Archive& a) {
        a("CurUseGroupSkill", CurUseGroupSkill);
        a("GroupSkill", GroupSkill);
    }
    friend bool operator==(const PlayerDataGroupSkill&, const PlayerDataGroupSkill&) = default;
};

} // namespace game
