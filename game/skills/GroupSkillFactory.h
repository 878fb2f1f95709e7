#pragma once
// Builds the behaviour of a group skill from its level row. This part holds
// the passive kinds: each adds its row's Value / 1000 to one scale of the
// bonus record it is created with, at once, and keeps nothing afterwards.
// The active kinds (cast in battle) join when the battle's group skills land.
#include "game/ConfigScripts/ConfigEnums.h"

namespace wh {
class GroupSkillUpgradeData;
}

namespace game {

class BGroupSkillBonus;

class GroupSkillFactory {
public:
    GroupSkillFactory() = delete;

    /// Applies a passive level row to `bonus`; a null row, or a row of a kind
    /// that is not passive, changes nothing. Returns whether it applied.
    static bool CreateGroupSkill(BGroupSkillBonus& bonus, const wh::GroupSkillUpgradeData* skillLevelData);

    /// Whether `type` is one of the passive kinds 9 to 14 and 17 to 20.
    static bool IsPassive(wh::GroupSkillType type);
};

} // namespace game
