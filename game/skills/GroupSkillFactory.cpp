#include "game/skills/GroupSkillFactory.h"

#include "game/ConfigScripts/SkillTables.h"
#include "game/skills/BGroupSkillBonus.h"

namespace game {

namespace {

using Adder = void (BGroupSkillBonus::*)(float);

/// The bonus operation of each passive kind (GroupSkillIncHP ... GroupSkillOfflineGoldSpeed).
Adder PassiveAdder(wh::GroupSkillType type) {
    using T = wh::GroupSkillType;
    switch (type) {
    case T::IncHP:
        return &BGroupSkillBonus::AddGroupHpValue;
    case T::IncDef:
        return &BGroupSkillBonus::AddGroupDefValue;
    case T::BIncAtt:
        return &BGroupSkillBonus::AddGroupAttValue;
    case T::IncMaxProfit:
        return &BGroupSkillBonus::AddGroupMaxProfitValue;
    case T::IncProfit:
        return &BGroupSkillBonus::AddGroupProfitValue;
    case T::IncGroupSkillAtt:
        return &BGroupSkillBonus::AddGroupSkillAttValue;
    case T::OfflineExpMaxProfit:
        return &BGroupSkillBonus::AddGroupMaxOfflineExpValue;
    case T::OfflineExpSpeed:
        return &BGroupSkillBonus::AddGroupSpeedOfflineExpValue;
    case T::OfflineGlodMaxProfit:
        return &BGroupSkillBonus::AddGroupMaxOfflineGlodValue;
    case T::OfflineGlodSpeed:
        return &BGroupSkillBonus::AddGroupSpeedOfflineGoldValue;
    default:
        return nullptr;
    }
}

} // namespace

bool GroupSkillFactory::IsPassive(wh::GroupSkillType type) {
    return PassiveAdder(type) != nullptr;
}

bool GroupSkillFactory::CreateGroupSkill(BGroupSkillBonus& bonus,
                                         const wh::GroupSkillUpgradeData* skillLevelData) {
    if (!skillLevelData) return false;
    const Adder add = PassiveAdder(skillLevelData->SkillType);
    if (!add) return false;
    (bonus.*add)(skillLevelData->Value / 1000.0f);
    return true;
}

} // namespace game
