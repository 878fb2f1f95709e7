#pragma once
// Builds the behaviour of a group skill from its level row. This part holds
// the passive kinds (GroupSkillPassive): each adds its row's Value / 1000 to
// one scale of the bonus record it is created with, at once, and keeps
// nothing afterwards. The active kinds (cast in battle) join when the
// battle's group skills land.
#include <cstdint>

#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ConfigScripts/OrderedMap.h"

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
    /// The income kinds (12, 13, 17 to 20): read by the revenue and idle-income
    /// screens from the player's record, never applied in battle.
    static bool IsSpecialPassiveSkill(const wh::GroupSkillUpgradeData& row);

    /// A battle side's record: cleared, then every (skill id, level) of the
    /// side's army whose level row is a passive (Buff) row of a kind that acts
    /// in battle (9, 10, 11, 14) adds its fraction. Pairs without a level row
    /// are skipped.
    static void FillBattleBonus(BGroupSkillBonus& bonus,
                                const wh::OrderedMap<std::uint32_t, std::int32_t>& skills);
};

} // namespace game
