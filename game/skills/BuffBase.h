#pragma once
// One timed effect on one battle unit, built from a BuffData row by
// BuffFactory: it raises or lowers an attribute, drains or restores HP,
// stuns, shields, or hands another buff to the owner's army. The owner keeps
// it in its Buffs list and ticks it; the buff refers to its owner and its
// giver through life handles, so a unit that died and came back from the
// pool is never "the same unit" for it.
//
// Life cycle: the factory's Start applies the buff once (before the owner
// lists it). Each fixed step the exit test runs before the repeat: the life
// limit (LiftTime, seconds of game time from creation), then the application
// limit (ExecuteCount, the first application included), then a repeat when
// GapTime has passed since the last one. ExitBuff takes back what the
// applications changed, leaves the owner's list and returns kept effects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/LifeHandle.h"
#include "game/skills/BuffEffectConfig.h"

namespace wh {
class BuffData;
class SceneObject;
} // namespace wh

namespace game {

class Unit;
class UnitCharacter;

class BuffBase {
public:
    BuffBase() = default;
    virtual ~BuffBase() = default;
    BuffBase(const BuffBase&) = delete;
    BuffBase& operator=(const BuffBase&) = delete;

    float mLifeTime = 0;                     ///< game time of creation (seconds)
    float mGapTime = 0;                      ///< game time the next repeat is due
    UnitHandle mAttacker;                    ///< the giver, or none
    UnitHandle mOwner;                       ///< the unit the buff is on
    const wh::BuffData* mBuffData = nullptr; ///< its row; ID is what a repeat is compared by
    int mExecuteCount = 0;                   ///< applications so far, the first included

    /// Creation: binds the buff, loads its timeline, computes its values from
    /// the row and the owner, and applies it once.
    void Start(Unit* attacker, Unit& owner, const wh::BuffData& row);

    /// Loads the effect timeline and copies its entries.
    virtual void OnLoad();
    /// Spawns one effect entry at its anchor on the owner.
    virtual void PlayEffect(const BuffEffectData& entry);
    /// Each frame while the owner is neither dead nor frozen: timed effects.
    virtual void OnUpdate();
    /// Each fixed step while the owner is neither dead nor frozen: exit or repeat.
    virtual void FixedUpdate();
    /// One application.
    virtual void Execute();
    /// Takes the buff's changes back, leaves the owner's list and returns the
    /// kept effects. Only the first call does anything.
    virtual void ExitBuff();
    /// The permanent kind is not shown on the owner's HP bar.
    virtual bool IsPermanent() const { return false; }

    bool HasExited() const { return Exited_; }
    /// The HP-bar icon's sprite name ("" without a row).
    const std::string& Icon() const;
    /// The effects the buff holds on to until it exits (live ones only).
    std::size_t KeptEffectCount() const;
    const std::vector<wh::Ref<wh::SceneObject>>& KeptEffects() const { return _effectObjs; }

protected:
    /// How the fixed step paces the kind.
    enum class Pacing {
        Standard,  ///< life, count, then a repeat after GapTime
        LifeOnly,  ///< life only; never repeats (stun)
        EveryStep, ///< life, count, then an application every fixed step (Permanent)
    };
    Pacing mPacing = Pacing::Standard;
    bool mShowsEffects = true;       ///< all kinds but SuckBlood and Permanent
    bool mHasExecuteEffects = false; ///< the kinds that play entries at each application
    bool mTimedOnAnyUnit = false;    ///< timed effects on soldiers too, not only on chiefs

    /// The kind's values from the row and the owner (creation step 5).
    virtual void Compute() {}
    /// The kind's one application (the counting is done by Execute).
    virtual void Apply() {}
    /// Undoes every application (ExitBuff).
    virtual void TakeBack() {}

    /// Counts an application and sets the next due time.
    void Counted();
    /// Damage to the owner as from the giver's side (layer and group of the
    /// giver's army, or no side), with no attacker unit.
    void DamageOwner(int amount);
    /// A heal of `amount` on `unit`, from no side.
    static void Heal(Unit& unit, int amount);
    /// Keeps the owner's current HP within its maximum and shows it on its bar.
    void ClampOwnerHP();
    /// Returns kept effects to their pools and forgets the entry copies.
    void ClearEffects();

    std::shared_ptr<const BuffEffectConfig> _effectData;
    std::vector<wh::Ref<wh::SceneObject>> _effectObjs;
    std::vector<BuffEffectData> _updateEffectDatas;
    std::vector<BuffEffectData> _executeeEffectDatas;
    UnitCharacter* unitCharacter = nullptr; ///< the owner's, read only while the owner lives

private:
    bool Exited_ = false;
};

} // namespace game
