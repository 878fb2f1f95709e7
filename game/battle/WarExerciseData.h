#pragma once
// The records of the menu battle: the endless battle for show behind the
// home screen's PVP tab, the player's own army against one computer army
// after another.
#include <cstdint>
#include <vector>

#include "game/ConfigScripts/OrderedMap.h"

namespace game {

using WarExerciseSkills = wh::OrderedMap<std::uint32_t, std::int32_t>; ///< skill id -> level

/// Same entries in the same order.
inline bool SameSkills(const WarExerciseSkills& a, const WarExerciseSkills& b) {
    if (a.size() != b.size()) return false;
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second != j->second) return false;
    return true;
}

/// One unit kind of a menu-battle army, copied (never shared).
struct WarExerciseSoldierData {
    std::uint32_t soldierID = 0;
    std::int32_t soldierLV = 0;
    WarExerciseSkills skills;

    bool operator==(const WarExerciseSoldierData& o) const {
        return soldierID == o.soldierID && soldierLV == o.soldierLV && SameSkills(skills, o.skills);
    }
};

/// The army of one side: a chief and the kinds its twelve soldiers are drawn from.
struct WarExerciseGroupData {
    WarExerciseSoldierData GeneralsData;
    std::vector<WarExerciseSoldierData> Soldiers;

    bool operator==(const WarExerciseGroupData& o) const {
        return GeneralsData == o.GeneralsData && Soldiers == o.Soldiers;
    }
};

/// A computer army as the scene authors it: army-unit table ids.
struct WarExerciseNPCData {
    std::uint32_t GeneralsID = 0;
    std::vector<std::uint32_t> SoldiersID;
};

/// A side's state (Born, Fight, Back) and the bout cycle's states.
enum class EWarExerciseGroupState : std::int32_t {
    None = 0,
    Born = 1,
    Wait = 2,
    Fight = 3,
    Die = 4,
    Back = 5,
    BornTime = 6,
    DieTime = 7,
    WaitTime = 8
};

} // namespace game
