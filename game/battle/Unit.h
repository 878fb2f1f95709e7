#pragma once
// Every body that fights on the battlefield: a component on a model taken
// from the pool, bound to an army group, with its attributes, buffs and
// attached effects. The base gives the default of every virtual operation;
// soldiers and chiefs (NPCUnit, PlayerUnit) and skill objects override them.
//
// A unit's life number moves on each time the registry creates or recycles
// it, so handles (UnitHandle) to an earlier life read as none.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/BattleUnitData.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class SceneObject;
class SkillLevel;
} // namespace wh

namespace game {

class BuffBase;
class PlayerGroup;
struct EventData;
struct HitData;

class Unit : public wh::Behaviour {
public:
    static constexpr float DegToRad = 0.017453292f;

    BattleUnitData* BattleData = &OwnData_; ///< the unit's attributes (a skill object shares its summoner's)
    int unitLevel = 0;
    EUnitCamp UnitCamp = EUnitCamp::Neutral;
    GroupHandle selfGroup;   ///< none while unabsorbed or after death
    GroupHandle targetGroup; ///< the enemy group the unit fights
    EBattleState _battleState = EBattleState::None;
    std::vector<std::shared_ptr<BuffBase>> Buffs;         ///< oldest first
    std::vector<wh::Ref<wh::SceneObject>> _effectObjects; ///< destroyed when the unit is recycled
    UnitHandle mAttTarget;
    glm::vec3 ModelSize{1.0f}; ///< the model's local scale when created

    /// The current life; moves on at creation and at recycling.
    std::uint32_t LifeId() const { return LifeId_; }
    void NewLife() { ++LifeId_; }

    // ---- virtual operations, with the base behaviour
    virtual glm::vec3 Size() const { return glm::vec3(1.0f); }
    /// Yaw in radians: the rotation's Euler Y in degrees, in [0, 360), times DegToRad.
    virtual float Orientation() const;
    virtual bool IsDead() const { return false; }
    virtual bool CanHurt() const { return true; }
    virtual bool CanControl() const { return false; }
    virtual void ActionEvent(const EventData&) {}
    virtual void Hurt(const HitData&, Unit* /*attacker*/, const wh::SkillLevel* /*skill*/) {}
    virtual void Activate() {}
    virtual void Born() {}
    virtual void Dizziness(bool) {}
    virtual void ChangeSpeed(float) {}
    virtual void ChangeGroup(PlayerGroup* target);
    virtual void ChangeBattleState(EBattleState state) { _battleState = state; }
    virtual void AddBuff(Unit* /*attacker*/, int /*buffId*/) {}
    virtual void RemoveBuff(BuffBase*) {}
    /// Negative damage heals. `attackLayer` is the attacking side's layer,
    /// LAYER_NO without a side or LAYER_FOG for the safe zone.
    virtual void Damage(int /*damage*/, int /*attackLayer*/, PlayerGroup* /*attackerGroup*/,
                        Unit* /*attacker*/) {}
    virtual void SetInvincible(bool) {}
    virtual void SetTarget(Unit* target) { mAttTarget = UnitHandle(target); }
    /// Starts the cooldown of the skill.
    virtual void Action(int skillId);
    /// Destroys the attached effects and returns the unit to the pool.
    virtual void DistroyUnit();
    /// The unit a skill object was summoned by; none for every other unit.
    virtual Unit* Summoner() const { return nullptr; }
    /// Whether the unit fights in the home screen's menu battle, whose hits,
    /// effects and summons its own system serves instead of the battle registry.
    virtual bool InMenuBattle() const { return false; }

    /// The combat value the group sums: 0 without a group; a soldier's from
    /// its stats; a chief adds its equipment, skill and assist shares.
    float Combat() const;
    /// Attaches an effect to the unit; it goes when the unit is recycled.
    void AddEffectObj(wh::SceneObject& effect);

private:
    BattleUnitData OwnData_;
    std::uint32_t LifeId_ = 1;
};

} // namespace game
