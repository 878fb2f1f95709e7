#pragma once
// A unit of the menu battle: the battle's unit machinery (attributes,
// animation character, buffs, skill objects) without anything that ties it
// to an army in a match: no army group, HP bar, bubbles, kill credit or
// registry. Every damaging hit takes a fixed 20 HP, a side's protection flag
// makes the player's units ignore damage, and a death drops a coin.
//
// Menu-battle models are their own templates ("Role/WarExercise/{Model}"),
// so the character is claimed by this unit alone, never also by a battle unit.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/Unit.h"
#include "game/battle/WarExerciseData.h"

namespace wh {
class NPCData;
class NPCLevelData;
class SceneObject;
class Transform;
} // namespace wh

namespace game {

class UnitCharacter;
class WarExerciseGroup;
class WarExerciseUnitAI;

class WarExerciseUnit : public Unit {
public:
    /// The damage of every damaging hit, whatever the attack and defence.
    static constexpr int HitDamage = 20;

    const wh::NPCData* nPCData = nullptr;
    wh::Ref<WarExerciseGroup> warExerciseGroup;
    UnitCharacter* Character = nullptr;
    WarExerciseUnitAI* warExerciseUnitAI = nullptr;
    bool _canHurt = false; ///< invincible (buffs): positive damage is ignored
    bool _canHit = false;  ///< the side's protection, copied at every spawn
    const wh::NPCLevelData* mNPCLevelData = nullptr;
    wh::Ref<wh::SceneObject> FreezeEffect;

    std::uint32_t NPCID() const;
    bool IsFreeze() const;
    bool IsDizziness() const;
    WarExerciseGroup* Side() const;

    // ---- overrides
    glm::vec3 Size() const override;
    bool IsDead() const override;
    bool CanHurt() const override { return _canHurt; }
    void ActionEvent(const EventData& event) override;
    void Hurt(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill) override;
    void Activate() override;
    void Born() override;
    void Dizziness(bool on) override;
    void ChangeSpeed(float delta) override;
    void ChangeBattleState(EBattleState state) override;
    void AddBuff(Unit* attacker, int buffId) override;
    void RemoveBuff(BuffBase* buff) override;
    void Damage(int damage, int attackLayer, PlayerGroup* attackerGroup, Unit* attacker) override;
    void SetInvincible(bool v) override { _canHurt = v; }
    void Action(int skillId) override;
    void DistroyUnit() override;
    bool InMenuBattle() const override { return true; }
    virtual void Dead();

    // ---- set-up
    void InitNPCData(const wh::NPCData& row) { nPCData = &row; }
    /// Attributes for `level` with the skill levels, full HP, no buffs. False
    /// (logged) when the level row is missing.
    bool Init(int level, const WarExerciseSkills& skills);
    void EnableNavMeshAgent();
    void ChangeSpeedPer(float value);
    void SetCanHit(bool v) { _canHit = v; }
    /// False when a buff with this id from this attacker is on the unit already.
    bool CheckAddBuff(Unit* attacker, int buffId) const;
    void ExitAllBuff();
    /// The model part "Head", found once; null without one.
    wh::Transform* Head();

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    wh::Transform* headTransform = nullptr;
    bool headLooked_ = false;
    std::vector<std::shared_ptr<BuffBase>> BuffPass_;
};

} // namespace game
