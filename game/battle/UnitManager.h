#pragma once
// The registry of every live battle unit, in creation order: it creates
// chiefs and soldiers from their models, recycles them to the pools, clears
// them when a match is left, and runs the effects and hit tests that the
// animation events ask for.
//
// Hit walks go over a snapshot of the registry, so a kill inside the walk
// that creates units (kill credit) neither shifts nor repeats anyone, and a
// unit recycled meanwhile reads as none.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/battle/LifeHandle.h"
#include "game/framework/Singleton.h"

namespace wh {
class NPCData;
class SkillLevel;
class Transform;
} // namespace wh

namespace game {

class NPCUnit;
class PlayerUnit;
class Unit;
struct EffectData;
struct HitData;
struct SummonData;

class UnitManager : public Singleton<UnitManager> {
public:
    /// Skill objects (projectiles, summoned hazards) are made by their own code;
    /// it installs this to answer summon records.
    using SummonHandler = std::function<void(const SummonData&, Unit& summoner, const wh::SkillLevel& skill)>;

    /// Live units in creation order (entries of earlier lives read as none until removed).
    const std::vector<UnitHandle>& mUnits() const { return _units; }
    PlayerUnit* LocalPlayer() const;

    /// A chief from "Role/{row.Model}" under `parent`; null (logged) when the model is missing or
    /// has no PlayerUnit.
    PlayerUnit* AddPlayer(bool isLocal, const wh::NPCData& row, wh::Transform* parent);
    /// A soldier of kind `npcId`; null (logged) when the row or model is missing.
    NPCUnit* AddNpc(std::uint32_t npcId, wh::Transform* parent);
    /// Lists a unit made elsewhere (a skill object) at the end of the registry.
    void Register(Unit& unit);
    /// Takes the unit out of the registry and returns its model to the pool.
    void RecycleUnit(Unit& unit);
    /// Returns every unit to the pool, forgets the local chief and empties the pools.
    void ClearAllUnit();

    /// An effect record of an attack state, placed by its follow type.
    void PlayEffect(const EffectData& effect, Unit* user);
    /// A hit effect on `target`: at its hint part when it has one, else at its position.
    void PlayEffect(int effectId, Unit* target, wh::Transform* parent);
    /// The area hit test; true when any unit was hurt.
    bool PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill);
    /// The single-target hit test of homing skill objects.
    bool PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill, Unit* target);
    void PlaySummon(const SummonData& summon, Unit* summoner, const wh::SkillLevel* skill);
    void SetSummonHandler(SummonHandler handler) { Summon_ = std::move(handler); }
    /// A battle sound (attack swings, hit thuds): to the sound sink when one is
    /// set (tests, silent simulations), else through the game's SoundManager.
    void PlaySound(const std::string& name);
    void SetSoundSink(std::function<void(const std::string&)> sink) { SoundSink_ = std::move(sink); }
    /// The enemy of the unit's target group whose yaw is closest to the unit's
    /// (plain difference of the two angles in [0, 2pi)); the unit itself when
    /// it has no group, no target group or no such enemy; null for none.
    Unit* FindClosestAngleEnemy(Unit& unit) const;

    /// The box centre of a hit record for `attacker`.
    static glm::vec3 HitCentre(const HitData& hit, const Unit& attacker);

private:
    template <class T> T* Create(const std::string& model, wh::Transform* parent);
    std::vector<UnitHandle>& Snapshot();

    std::vector<UnitHandle> _units;
    UnitHandle _localPlayerUnit;
    SummonHandler Summon_;
    std::function<void(const std::string&)> SoundSink_;
    bool SummonReported_ = false;
    std::deque<std::vector<UnitHandle>> Snapshots_; ///< one buffer per nesting depth, reused; never moves
    int SnapshotDepth_ = 0;
};

} // namespace game
