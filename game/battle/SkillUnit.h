#pragma once
// A skill object: a projectile, a spinning blade or a ground effect that an
// attack state summons. It is an effect model listed in the unit registry
// as a Neutral unit (never hit, targeted or damaged) that belongs to its
// summoner's army, moves by its own AI, hits every Gap seconds with the
// summoner's attack, and goes back to the pool after its touches or when
// its life time runs out.
#include "engine/core/Object.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/Unit.h"

namespace wh {
class SkillLevel;
}

namespace game {

class SkillUnitAIControler;
class WarExerciseGroup;

class SkillUnit : public Unit {
public:
    SummonData summonData; ///< the record it was summoned by
    wh::Ref<SkillUnitAIControler> AIControler;
    float LifeTime = 0; ///< seconds left
    int TouchCount = 0; ///< successful hit tests left
    const wh::SkillLevel* skillLevel = nullptr;
    UnitHandle mTarget; ///< the unit it homes on

    void Init(const wh::SkillLevel& skill, Unit* summoner, const SummonData& summon);
    void SetAIControler(SkillUnitAIControler* ai);
    /// Starts moving and hitting.
    void Begin() { _isStop = false; }
    /// A hit test hurt someone: one touch is used up.
    void Touched();
    bool IsStopped() const { return _isStop; }

    Unit* Summoner() const override { return _summoner.Get(); }
    /// The menu battle's side of the summoner; none in a match.
    wh::Ref<WarExerciseGroup> menuSide;
    bool InMenuBattle() const override;
    void DistroyUnit() override;

protected:
    void Update() override;

private:
    UnitHandle _summoner;
    bool _isStop = true;
    BattleUnitData OwnCopy_; ///< the summoner's attributes when summoned
};

} // namespace game
