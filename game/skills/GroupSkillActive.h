#pragma once
// The ten active group skills: what a cast builds. Each reads its level row's
// Value, Value2, Value3, Radius, LifeTime and Interval in its own way:
//
//   1 IncSpeed           GroupSkillIncSpeed          buff Value2 to every unit of the side, once
//   2 RecoverHP          GroupSkillRecoverHP         heal Value/1000 of max HP in Radius, every Interval
//   3 ArrowRain          GroupSkillArrowRain         Value x (1 + skill bonus) damage in Radius, every Interval
//   4 DecSpeed           GroupSkillDecSpeed          aura: enemies in Radius lose Value/1000 of base speed
//   5 IncAtt             GroupSkillIncAtt            aura: own units in Radius gain Value/1000 attack
//   6 Invincible         GroupSkillInvincible        aura: own units in Radius ignore damage
//   7 Thunder            GroupSkillThunder           one strike: buff Value2, then Value3 + (Value/1000
//                                                    + skill bonus) x max HP damage in Radius
//   8 Trap               GroupSkillTrap              never starts
//  15 Hellfire           GroupSkillHellFire          one soldier (kind Value, level Value2) for LifeTime
//  16 UnderWorldSoldier  GroupSkillUnderWorldSoldier Value soldiers of random kinds that stay
//
// Area skills act around the place their aim stood at the cast. Damage and
// heals carry the caster's side and no group or unit: a kill refunds the
// side's cooldowns but credits no group. An aura holds its change on exactly
// the units it lists, by life handle: a unit that walks out or is there when
// the aura ends gets back exactly what it was given; one that died keeps it
// (its next life starts clean), and a unit that came back from the pool is a
// new unit to the aura.
#include <map>
#include <vector>

#include "game/ConfigScripts/ConfigEnums.h"
#include "game/battle/LifeHandle.h"
#include "game/skills/GroupSkillBase.h"
#include "game/skills/GroupSkillFactory.h"

namespace game {

class NPCUnit;

class GroupSkillActive {
public:
    GroupSkillActive() = delete;
    /// The makers of the ten kinds, by type (the factory's built-in set).
    static std::map<wh::GroupSkillType, GroupSkillFactory::ActiveMaker> Makers();
};

/// The kinds with a lifetime: the started flag and the shared timing rules.
class GroupSkillTimed : public GroupSkillBase {
public:
    bool IsRunning() const { return _start; }

protected:
    bool _start = false;

    /// The skill may start: its aim is there and the match is not over.
    bool CanStart() const;
    /// Seconds of game time since the skill entered.
    float Elapsed() const;
    /// A periodic action is due: Interval > 0 and its time has come.
    bool RepeatDue() const;
    /// The row's lifetime is over (LifeTime 0 ends on the first tick).
    bool LifeOver() const;
    /// The same, where a lifetime of 0 or less means "until the side is set up again".
    bool LimitedLifeOver() const;
    /// The units of the area around the cast place, on `side`, as handles:
    /// a unit that dies or leaves the pool while others are hit reads as none.
    const std::vector<UnitHandle>& Area(RangeSide side);

private:
    std::vector<NPCUnit*> Found_;
    std::vector<UnitHandle> Area_;
};

// ---- the side-wide buff and the summons

class GroupSkillIncSpeed : public GroupSkillBase {
public:
    GroupSkillIncSpeed() { mEffectClock = EffectClock::Never; }
    void Execute() override;
    /// It has no tick; the buffs run out by themselves, so its end gives nothing back.
    void OnUpdate() override {}

protected:
    bool Start() override;
};

class GroupSkillHellFire : public GroupSkillTimed {
public:
    UnitHandle _unit; ///< the summoned soldier

    void Execute() override;
    void OnUpdate() override;
    void Exit() override;

protected:
    bool Start() override;
};

class GroupSkillUnderWorldSoldier : public GroupSkillBase {
public:
    GroupSkillUnderWorldSoldier() { mEffectClock = EffectClock::Never; }
    void Enter() override;
    void Execute() override;

protected:
    bool Start() override;
};

// ---- strikes and heals

class GroupSkillRecoverHP : public GroupSkillTimed {
public:
    GroupSkillRecoverHP() { mEffectClock = EffectClock::FixedStep; }
    void PlayEffect(GroupSkillEffectData& entry) override;
    void Enter() override;
    void Execute() override;
    void OnFixedUpdate() override;

protected:
    bool Start() override;
};

class GroupSkillArrowRain : public GroupSkillTimed {
public:
    int _damage = 0; ///< per strike, fixed at the cast

    void Enter() override;
    void Execute() override;
    void OnUpdate() override;

protected:
    bool Start() override;
};

class GroupSkillThunder : public GroupSkillTimed {
public:
    void Enter() override;
    void Execute() override;
    void OnUpdate() override;

protected:
    bool Start() override;
};

/// Finds the enemies in its radius and does nothing to them; it never reports
/// a start, so a trap cast is always refused and sets no cooldown.
class GroupSkillTrap : public GroupSkillTimed {
public:
    void Enter() override;
    void Execute() override;
    void OnUpdate() override;

protected:
    bool Start() override;
};

// ---- auras

/// Holds its change on the units of its area from one update to the next.
class GroupSkillAura : public GroupSkillTimed {
public:
    /// One unit the aura holds, with what it was given (so it gets exactly that back).
    struct Held {
        UnitHandle Unit;
        float Amount = 0;
    };
    std::vector<Held> _owerUnits;

    void Enter() override;
    /// The aura update: leavers are released, newcomers affected.
    void Execute() override;
    void OnUpdate() override;
    /// Releases every unit still held that lives.
    void Exit() override;

protected:
    virtual RangeSide Side() const = 0;
    /// Changes `unit`; returns what Release must take back.
    virtual float Affect(NPCUnit& unit) = 0;
    virtual void Release(NPCUnit& unit, float amount) = 0;
    void ReleaseHeld(Held& held);

private:
    std::vector<Held> Next_; ///< reused by each update
};

class GroupSkillDecSpeed : public GroupSkillAura {
protected:
    bool Start() override;
    RangeSide Side() const override { return RangeSide::Enemies; }
    float Affect(NPCUnit& unit) override;
    void Release(NPCUnit& unit, float amount) override;
};

class GroupSkillIncAtt : public GroupSkillAura {
public:
    float _perAtt = 0; ///< attack fraction, Value / 1000

protected:
    bool Start() override;
    RangeSide Side() const override { return RangeSide::Own; }
    float Affect(NPCUnit& unit) override;
    void Release(NPCUnit& unit, float amount) override;
};

class GroupSkillInvincible : public GroupSkillAura {
protected:
    bool Start() override;
    RangeSide Side() const override { return RangeSide::Own; }
    float Affect(NPCUnit& unit) override;
    void Release(NPCUnit& unit, float amount) override;
};

} // namespace game
