/*
 * Adds a level row's fraction to one scale of a bonus record and then has nothing left to do.
 * Create picks the class from the row's type, its constructor fetches the matching adder from
 * AdderOf, and Enter runs Execute, which calls that adder on the record. Whether a callback was
 * given decides between the two modes, plain fill or cast, and the record itself remembers which
 * rows were cast.
 */
#include "game/skills/GroupSkillPassive.h"

#include "game/ConfigScripts/SkillTables.h"
#include "game/skills/BGroupSkillBonus.h"

namespace game {

// Keeps plain pointers to the row and the record, so both must outlive the object.
GroupSkillPassive::GroupSkillPassive(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, Adder add,
                                     bool cast)
    : Add_(add), Cast_(cast) {
    mSkillLevelData = &row;
    mGroupSkillBonus = bonus;
}

float GroupSkillPassive::Fraction() const {
    // Value is in thousandths: 150 gives 0.15. The float divisor keeps the part below one.
    return mSkillLevelData->Value / 1000.0f;
}

void GroupSkillPassive::Execute() {
    if (!mGroupSkillBonus || !Add_) return;
    // The set lives in the record, since a new skill object is made for each cast. With Value 50,
    // a fill adds 0.05 without marking the row, the first cast adds another 0.05, and a second
    // cast finds the ID present and leaves the sum at 0.1.
    BGroupSkillBonus& bonus = *mGroupSkillBonus;
    // A cast adds its row once per record; the fill adds every row it is given.
    if (Cast_ && !bonus.CastRows.insert(mSkillLevelData->ID).second) return;
    const float fraction = Fraction();
    (bonus.*Add_)(fraction);
}

// Must list the same types as the switch in Create: a class built for a type that has no adder
// here would report its start and add nothing.
GroupSkillPassive::Adder GroupSkillPassive::AdderOf(wh::GroupSkillType type) {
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

// Ends after the base initializer, without a body, so each use can append its own member
// initializers before the braces.
#define WH_PASSIVE_CTOR(Class, Type)                                                                         \
    Class::Class(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast)                   \
        : GroupSkillPassive(row, bonus, AdderOf(wh::GroupSkillType::Type), cast)

// Fraction() can be called here because the base constructor, which stores the row, has finished
// before the members are initialized.
WH_PASSIVE_CTOR(GroupSkillIncHP, IncHP), _perHpValue(Fraction()) {}
WH_PASSIVE_CTOR(GroupSkillIncDef, IncDef), _perDefValue(Fraction()) {}
WH_PASSIVE_CTOR(GroupSkillBIncAtt, BIncAtt), _perValue(Fraction()) {}
WH_PASSIVE_CTOR(GroupIncGroupSkillAtt, IncGroupSkillAtt), _perValue(Fraction()) {}
WH_PASSIVE_CTOR(GroupSkillIncMaxProfit, IncMaxProfit) {}
WH_PASSIVE_CTOR(GroupSkillIncProfit, IncProfit) {}
WH_PASSIVE_CTOR(GroupSkillOfflineExpMax, OfflineExpMaxProfit) {}
WH_PASSIVE_CTOR(GroupSkillOfflineExpSpeed, OfflineExpSpeed) {}
WH_PASSIVE_CTOR(GroupSkillOfflineGoldMax, OfflineGlodMaxProfit) {}
WH_PASSIVE_CTOR(GroupSkillOfflineGoldSpeed, OfflineGlodSpeed) {}

#undef WH_PASSIVE_CTOR

std::unique_ptr<GroupSkillPassive>
GroupSkillPassive::Create(BGroupSkillBonus* bonus, const wh::GroupSkillUpgradeData& row, Callback callback) {
    using T = wh::GroupSkillType;
    // Taken from the callback's presence, so passing even a callback that ignores its argument
    // switches on the once-per-record rule.
    const bool cast = bool(callback);
    std::unique_ptr<GroupSkillPassive> skill;
    switch (row.SkillType) {
    case T::IncHP:
        skill = std::make_unique<GroupSkillIncHP>(row, bonus, cast);
        break;
    case T::IncDef:
        skill = std::make_unique<GroupSkillIncDef>(row, bonus, cast);
        break;
    case T::BIncAtt:
        skill = std::make_unique<GroupSkillBIncAtt>(row, bonus, cast);
        break;
    case T::IncMaxProfit:
        skill = std::make_unique<GroupSkillIncMaxProfit>(row, bonus, cast);
        break;
    case T::IncProfit:
        skill = std::make_unique<GroupSkillIncProfit>(row, bonus, cast);
        break;
    case T::IncGroupSkillAtt:
        skill = std::make_unique<GroupIncGroupSkillAtt>(row, bonus, cast);
        break;
    case T::OfflineExpMaxProfit:
        skill = std::make_unique<GroupSkillOfflineExpMax>(row, bonus, cast);
        break;
    case T::OfflineExpSpeed:
        skill = std::make_unique<GroupSkillOfflineExpSpeed>(row, bonus, cast);
        break;
    case T::OfflineGlodMaxProfit:
        skill = std::make_unique<GroupSkillOfflineGoldMax>(row, bonus, cast);
        break;
    case T::OfflineGlodSpeed:
        skill = std::make_unique<GroupSkillOfflineGoldSpeed>(row, bonus, cast);
        break;
    default:
        // Leaves before the callback, so for a type that is not passive the caller hears nothing
        // and has to go by the null result.
        return nullptr;
    }
    // A C++ constructor cannot call the class's own Enter; creation finishes here,
    // in the same order: report started, then add.
    if (callback) callback(true);
    // Start has already been reported, so true does not promise that the sum grew: a null record
    // or a row cast before adds nothing here.
    skill->Enter();
    return skill;
}

} // namespace game
