/*
 * Applies passive level rows to a bonus record and sorts the kinds into passive and income ones.
 * FillBattleBonus is the entry for a whole army: it resolves each id and level to a row, filters
 * it, and passes it through CreateGroupSkill to GroupSkillPassive.
 */
#include "game/skills/GroupSkillFactory.h"

#include "game/ConfigScripts/SkillTables.h"
#include "game/skills/BGroupSkillBonus.h"
#include "game/skills/GroupSkillPassive.h"

namespace game {

// Derived from the adder table, so a kind added there becomes passive here too.
bool GroupSkillFactory::IsPassive(wh::GroupSkillType type) {
    return GroupSkillPassive::AdderOf(type) != nullptr;
}

bool GroupSkillFactory::IsSpecialPassiveSkill(const wh::GroupSkillUpgradeData& row) {
    using T = wh::GroupSkillType;
    switch (row.SkillType) {
    case T::IncMaxProfit:
    case T::IncProfit:
    case T::OfflineExpMaxProfit:
    case T::OfflineExpSpeed:
    case T::OfflineGlodMaxProfit:
    case T::OfflineGlodSpeed:
        return true;
    default:
        return false;
    }
}

bool GroupSkillFactory::CreateGroupSkill(BGroupSkillBonus& bonus,
                                         const wh::GroupSkillUpgradeData* skillLevelData) {
    if (!skillLevelData) return false;
    // No callback is given, so the row is added each time. The object has done its work by the
    // time Create returns and is destroyed here; non-null just means the kind was passive.
    return GroupSkillPassive::Create(&bonus, *skillLevelData) != nullptr;
}

void GroupSkillFactory::FillBattleBonus(BGroupSkillBonus& bonus,
                                        const wh::OrderedMap<std::uint32_t, std::int32_t>& skills) {
    // Clearing first makes a second fill give the same sums instead of doubled ones.
    bonus.Clear();
    for (const auto& [id, level] : skills) {
        const wh::GroupSkillUpgradeData* row =
            wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(id, level);
        if (!row || row->mType != wh::ESkillType::Buff || IsSpecialPassiveSkill(*row)) continue;
        CreateGroupSkill(bonus, row);
    }
}

} // namespace game
