#pragma once
// The fourteen buff kinds. Each is a few lines on top of BuffBase (values at
// creation, one application, the take-back), so they share this pair of
// files rather than spreading over fourteen tiny ones.
//
// Fractions in Value1 / Value2 are thousandths. The attribute kinds take back
// every application at exit (the per-application change times the count).
// Damage from a buff comes from the giver's side (no side without a giver);
// heals come from no side and never raise HP above the maximum.
#include <vector>

#include "game/battle/LifeHandle.h"
#include "game/skills/BuffBase.h"

namespace game {

/// Attack, defence or maximum HP, up or down: a flat and a fractional part.
class BuffAttribute : public BuffBase {
public:
    enum class Stat { Attack, Defence, MaxHP };
    int _realAtt = 0;  ///< flat change per application (signed)
    float _perAtt = 0; ///< fractional change per application (signed)

protected:
    BuffAttribute(Stat stat, int sign, bool executeEffects);
    void Compute() override;
    void Apply() override;
    void TakeBack() override;
    /// Adds `times` applications' worth of change and recomputes the attribute.
    void Change(int times);

    Stat mStat;
    int mSign;
};

class BuffIncAtt : public BuffAttribute {
public:
    BuffIncAtt() : BuffAttribute(Stat::Attack, 1, false) {}
};
class BuffDecAtt : public BuffAttribute {
public:
    BuffDecAtt() : BuffAttribute(Stat::Attack, -1, true) {}
};
class BuffIncDef : public BuffAttribute {
public:
    BuffIncDef() : BuffAttribute(Stat::Defence, 1, true) {}
};
class BuffDecDef : public BuffAttribute {
public:
    BuffDecDef() : BuffAttribute(Stat::Defence, -1, false) {}
};

/// Maximum HP up; the current HP rises by what the maximum rose. At exit the
/// maximum goes back and the current HP is kept within it.
class BuffIncHP : public BuffAttribute {
public:
    BuffIncHP() : BuffAttribute(Stat::MaxHP, 1, true) {}

protected:
    void Apply() override;
    void TakeBack() override;
};

/// Maximum HP down; the current HP is kept within the new maximum.
class BuffDecHP : public BuffAttribute {
public:
    BuffDecHP() : BuffAttribute(Stat::MaxHP, -1, false) {}

protected:
    void Apply() override;
};

/// Move speed up or down by Value1 thousandths of the character's base speed.
class BuffSpeed : public BuffBase {
public:
    float _incSpeed = 0;

protected:
    explicit BuffSpeed(int sign);
    void Compute() override;
    void Apply() override;
    void TakeBack() override;
    int mSign;
};

class BuffIncSpeed : public BuffSpeed {
public:
    BuffIncSpeed();
};
class BuffDecSpeed : public BuffSpeed {
public:
    BuffDecSpeed() : BuffSpeed(-1) {}
};

/// Value1 thousandths of the owner's current maximum HP as damage from the
/// giver's side, and the giver heals the same amount.
class SuckBlood : public BuffBase {
public:
    SuckBlood();

protected:
    void Apply() override;
};

/// Value1 thousandths of the owner's maximum HP at creation as damage per application.
class BuffLossHP : public BuffBase {
public:
    int _damage = 0;
    BuffLossHP();

protected:
    void Compute() override;
    void Apply() override;
};

/// Value1 thousandths of the owner's maximum HP at creation healed per application.
class BuffRecoverHP : public BuffLossHP {
protected:
    void Apply() override;
};

/// Hands buff Value1 to every member of the owner's army once (members that
/// join later at a later fixed step); without members, to its giver once,
/// and then ends.
class BuffPermanent : public BuffBase {
public:
    std::vector<UnitHandle> useBuffNpc; ///< members already given the buff, in the life they had then
    bool isExecuted = false;
    BuffPermanent();
    bool IsPermanent() const override { return true; }
    void Execute() override;
};

/// Stuns the owner until LiftTime or death. Overlapping stuns are counted by
/// the unit, so the stun lasts until the last of them ends.
class BuffDizziness : public BuffBase {
public:
    BuffDizziness();

protected:
    void Apply() override;
    void TakeBack() override;
    bool Holding_ = false; ///< one hold per buff, however often it applies
};

/// Positive damage is ignored while it runs; counted by the unit like the stun.
class BuffInvincible : public BuffBase {
public:
    BuffInvincible() = default;

protected:
    void Apply() override;
    void TakeBack() override;
    bool Holding_ = false; ///< one hold per buff, however often it applies
};

} // namespace game
