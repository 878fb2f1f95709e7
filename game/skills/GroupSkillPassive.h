#pragma once
// The ten passive group skills. None acts in the world: each adds its level
// row's Value / 1000 to one scale of a bonus record, in its constructor, and
// is dropped right after (the record keeps the sum until its next Clear).
//
//   9 IncHP            GroupSkillIncHP            mAddHPScale
//  10 IncDef           GroupSkillIncDef           mAddDefScale
//  11 BIncAtt          GroupSkillBIncAtt          mAddAttfScale
//  12 IncMaxProfit     GroupSkillIncMaxProfit     mAddMaxProfitScale
//  13 IncProfit        GroupSkillIncProfit        mAddProfitScale
//  14 IncGroupSkillAtt GroupIncGroupSkillAtt      mAddSkillAttScale
//  17 OfflineExpMax..  GroupSkillOfflineExpMax    mAddMaxOfflineExpScale
//  18 OfflineExpSpeed  GroupSkillOfflineExpSpeed  mAddSpeedOfflineExpScale
//  19 OfflineGlodMax.. GroupSkillOfflineGoldMax   mAddMaxOfflineGlodScale
//  20 OfflineGlodSpeed GroupSkillOfflineGoldSpeed mAddSpeedOfflineGlodSale
//
// Built without a callback (the record's fill) a skill always adds. Built
// with one (a cast: design data may mark a passive type active) it reports
// started, but adds its row only once per record between clears, so casting
// it again and again never grows the bonus.
//
// They are group skills like the active kinds (GroupSkillBase: the level row
// and the bonus record), built in their own form: no aim, no timeline, no
// side, and nothing to tick, so they never run in a side's list.
#include <functional>
#include <memory>

#include "game/ConfigScripts/ConfigEnums.h"
#include "game/skills/GroupSkillBase.h"

namespace wh {
class GroupSkillUpgradeData;
}

namespace game {

class BGroupSkillBonus;

class GroupSkillPassive : public GroupSkillBase {
public:
    using Callback = std::function<void(bool started)>;
    using Adder = void (BGroupSkillBonus::*)(float);

    /// The passive class of `row.SkillType`, already applied; null for any other type.
    /// `mGroupSkillBonus` may be null: then the skill adds nothing.
    static std::unique_ptr<GroupSkillPassive>
    Create(BGroupSkillBonus* bonus, const wh::GroupSkillUpgradeData& row, Callback callback = {});
    /// The operation of the record that a passive type adds to; null for the other types.
    static Adder AdderOf(wh::GroupSkillType type);

    void Enter() override { Execute(); }
    /// Adds the row's fraction to the record.
    void Execute() override;

protected:
    GroupSkillPassive(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, Adder add, bool cast);
    /// The row's fraction (Value / 1000).
    float Fraction() const;
    /// Passive kinds are never cast through the active form.
    bool Start() override { return false; }

private:
    Adder Add_;
    bool Cast_;
};

/// The four battle kinds keep their fraction, computed once at construction.
class GroupSkillIncHP : public GroupSkillPassive {
public:
    float _perHpValue = 0;
    GroupSkillIncHP(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};
class GroupSkillIncDef : public GroupSkillPassive {
public:
    float _perDefValue = 0;
    GroupSkillIncDef(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};
class GroupSkillBIncAtt : public GroupSkillPassive {
public:
    float _perValue = 0;
    GroupSkillBIncAtt(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};
class GroupIncGroupSkillAtt : public GroupSkillPassive {
public:
    float _perValue = 0;
    GroupIncGroupSkillAtt(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};

/// The income kinds (never acting in battle) compute their fraction when they add it.
class GroupSkillIncMaxProfit : public GroupSkillPassive {
public:
    GroupSkillIncMaxProfit(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};
class GroupSkillIncProfit : public GroupSkillPassive {
public:
    GroupSkillIncProfit(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};
class GroupSkillOfflineExpMax : public GroupSkillPassive {
public:
    GroupSkillOfflineExpMax(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};
class GroupSkillOfflineExpSpeed : public GroupSkillPassive {
public:
    GroupSkillOfflineExpSpeed(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};
class GroupSkillOfflineGoldMax : public GroupSkillPassive {
public:
    GroupSkillOfflineGoldMax(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};
class GroupSkillOfflineGoldSpeed : public GroupSkillPassive {
public:
    GroupSkillOfflineGoldSpeed(const wh::GroupSkillUpgradeData& row, BGroupSkillBonus* bonus, bool cast);
};

} // namespace game
