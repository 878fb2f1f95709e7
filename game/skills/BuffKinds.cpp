/*
 * Supplies what each buff kind adds to the common life cycle. Compute fixes values at creation,
 * Apply performs one application, and TakeBack reverses the effect at exit. Kinds that add up
 * multiply their stored change by the number of applications, while stun and invincibility use a
 * flag to hold their state once. Constructors only set the switches that decide pacing and which
 * effects play.
 */
#include "game/skills/BuffKinds.h"

#include <algorithm>

#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitCharacter.h"

namespace game {

namespace {

/// Whole numbers from float design values are cut toward zero.
int Trunc(float v) {
    return static_cast<int>(v);
}

// Converted before dividing, so 250 gives 0.25 and not an integer 0.
float Thousandths(int v) {
    return float(v) / 1000.0f;
}

} // namespace

// ---- attack, defence, maximum HP ---------------------------------------------

BuffAttribute::BuffAttribute(Stat stat, int sign, bool executeEffects) : mStat(stat), mSign(sign) {
    mHasExecuteEffects = executeEffects;
}

// With sign -1, a Value1 of 20 and a Value2 of 150 become -20 and -0.15.
void BuffAttribute::Compute() {
    _realAtt = mSign * mBuffData->Value1;
    _perAtt = float(mSign) * Thousandths(mBuffData->Value2);
}

void BuffAttribute::Change(int times) {
    Unit* owner = mOwner.Get();
    if (!owner || !owner->BattleData || times == 0) return;
    BattleUnitData& d = *owner->BattleData;
    // A negative count reverses earlier applications: a flat 20 taken back after three of them is
    // a change of -60. The attribute is recomputed only after both parts have changed.
    const int real = _realAtt * times;
    const float per = _perAtt * float(times);
    switch (mStat) {
    case Stat::Attack:
        d.ChangeRealAtt(real);
        d.ChangePerAtt(per);
        d.FixAtt();
        break;
    case Stat::Defence:
        d.ChangeRealDef(real);
        d.ChangePerDef(per);
        d.FixDef();
        break;
    case Stat::MaxHP:
        d.ChangeRealMaxHP(real);
        d.ChangePerMaxHP(per);
        d.FixMaxHp();
        break;
    }
}

void BuffAttribute::Apply() {
    Change(1);
}

void BuffAttribute::TakeBack() {
    Change(-mExecuteCount);
}

void BuffIncHP::Apply() {
    Unit* owner = mOwner.Get();
    if (!owner || !owner->BattleData) return;
    // Read before the change, because the gain in current HP is the difference between the two
    // maxima. A flat 100 on 800 of 1000 HP gives 900 of 1100.
    const int before = owner->BattleData->MaxHP();
    Change(1);
    owner->BattleData->NowHP += std::max(0, owner->BattleData->MaxHP() - before);
    ClampOwnerHP();
}

void BuffIncHP::TakeBack() {
    BuffAttribute::TakeBack();
    // The maximum falls back; the HP gained with it goes only as far as needed.
    ClampOwnerHP();
}

// Only the maximum returns at exit. An owner cut from 1000 of 1000 to 800 of 800 ends with 800 of
// 1000.
void BuffDecHP::Apply() {
    Change(1);
    ClampOwnerHP();
}

// ---- speed ------------------------------------------------------------------

BuffSpeed::BuffSpeed(int sign) : mSign(sign) {
    mHasExecuteEffects = true;
}

// The switch lets timed effects play on owners outside the player camp as well.
BuffIncSpeed::BuffIncSpeed() : BuffSpeed(1) {
    mTimedOnAnyUnit = true;
}

// The step is fixed here, so TakeBack removes exactly what was added even if the base speed
// changes later. Base 4 with Value1 300 gives 1.2 per application, and 2.4 comes off after two.
// Without a character the step is 0.
void BuffSpeed::Compute() {
    const float base = unitCharacter && mOwner.Get() ? unitCharacter->mBaseSpeed() : 0.0f;
    _incSpeed = base * Thousandths(mBuffData->Value1);
}

void BuffSpeed::Apply() {
    if (Unit* owner = mOwner.Get()) owner->ChangeSpeed(float(mSign) * _incSpeed);
}

void BuffSpeed::TakeBack() {
    if (Unit* owner = mOwner.Get()) owner->ChangeSpeed(-float(mSign) * _incSpeed * float(mExecuteCount));
}

// ---- HP over time -----------------------------------------------------------

SuckBlood::SuckBlood() {
    mShowsEffects = false;
}

void SuckBlood::Apply() {
    Unit* owner = mOwner.Get();
    if (!owner || !owner->BattleData) return;
    // Taken from the maximum at each application, so it follows later changes: Value1 50 with a
    // maximum of 1230 gives 61.
    const int amount = Trunc(Thousandths(mBuffData->Value1) * float(owner->BattleData->MaxHP()));
    // The giver is read before the damage: a kill may start new lives elsewhere.
    Unit* attacker = mAttacker.Get();
    DamageOwner(amount);
    // The handle is read again, so a giver that did not survive the damage call in the same life
    // gets no heal.
    if (attacker && mAttacker.Get() == attacker) Heal(*attacker, amount);
}

BuffLossHP::BuffLossHP() {
    mHasExecuteEffects = true;
}

// Worked out once, so later changes of the maximum do not alter the damage. An owner without
// battle data gives 0.
void BuffLossHP::Compute() {
    Unit* owner = mOwner.Get();
    const int maxHP = owner && owner->BattleData ? owner->BattleData->MaxHP() : 0;
    _damage = Trunc(Thousandths(mBuffData->Value1) * float(maxHP));
}

void BuffLossHP::Apply() {
    DamageOwner(_damage);
}

// Uses the amount computed by the base class, here as healing.
void BuffRecoverHP::Apply() {
    if (Unit* owner = mOwner.Get()) Heal(*owner, _damage);
}

// ---- hand-out -----------------------------------------------------------------

BuffPermanent::BuffPermanent() {
    mShowsEffects = false;
    mPacing = Pacing::EveryStep;
}

// Runs on each fixed step and counts each time, even when nobody new was found, so an ExecuteCount
// above 0 also limits how long late joiners are served.
void BuffPermanent::Execute() {
    if (HasExited()) return;
    Unit* owner = mOwner.Get();
    if (!owner) {
        Counted();
        return;
    }
    const int handed = mBuffData->Value1;
    Unit* attacker = mAttacker.Get();
    // Collected first, so that AddBuff does not run while the group's own list is being walked.
    std::vector<Unit*> members;
    if (const PlayerGroup* group = owner->selfGroup.Get())
        for (const UnitHandle& h : group->Units())
            if (Unit* u = h.Get()) members.push_back(u);
    if (!members.empty()) {
        for (Unit* member : members) {
            const bool given = std::any_of(useBuffNpc.begin(), useBuffNpc.end(),
                                           [&](const UnitHandle& h) { return h == member; });
            if (given) continue;
            useBuffNpc.emplace_back(member);
            member->AddBuff(attacker, handed);
        }
        Counted();
        return;
    }
    // With no members, the first pass serves the giver and the next one ends the buff.
    if (isExecuted) {
        ExitBuff();
        return;
    }
    isExecuted = true;
    if (attacker) attacker->AddBuff(attacker, handed);
    Counted();
}

// ---- stun and shield ----------------------------------------------------------

BuffDizziness::BuffDizziness() {
    // Only LiftTime is checked in this pacing, so the stun is applied once, at the start.
    mPacing = Pacing::LifeOnly;
}

void BuffDizziness::Apply() {
    Unit* owner = mOwner.Get();
    if (!owner || Holding_) return;
    Holding_ = true;
    owner->Dizziness(true);
}

void BuffDizziness::TakeBack() {
    Unit* owner = mOwner.Get();
    if (!owner || !Holding_) return;
    Holding_ = false;
    owner->Dizziness(false);
}

// This kind keeps the default pacing and may apply repeatedly; the flag keeps the calls to the
// unit paired, one on and one off.
void BuffInvincible::Apply() {
    Unit* owner = mOwner.Get();
    if (!owner || Holding_) return;
    Holding_ = true;
    owner->SetInvincible(true);
}

void BuffInvincible::TakeBack() {
    Unit* owner = mOwner.Get();
    if (!owner || !Holding_) return;
    Holding_ = false;
    owner->SetInvincible(false);
}

} // namespace game
