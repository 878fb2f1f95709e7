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
#include <glm/gtc/quaternion.hpp>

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
class SkillUnit;
class Unit;
class UnitCharacter;
struct EffectData;
struct HitData;
struct SummonData;

class UnitManager : public Singleton<UnitManager> {
public:
    /// Live units in creation order (entries of earlier lives read as none until removed).
    const std::vector<UnitHandle>& mUnits() const { return _units; }
    PlayerUnit* LocalPlayer() const;
    /// Chiefs and soldiers created so far in the run (skill objects not counted).
    std::uint64_t CreatedCount() const { return Created_; }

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
    /// A summon record: skill objects are made; summoned fighting units are not part of battles.
    void PlaySummon(const SummonData& summon, Unit* summoner, const wh::SkillLevel* skill);
    /// The skill objects of a summon record, placed at the summoner or at its targets.
    void CreateSkillUnit(Unit& summoner, const SummonData& summon, const wh::SkillLevel& skill);
    /// One skill object at `position` + `rotation` * Offset, turned by the record's Angle; null
    /// when the record names no object or its effect cannot be made.
    SkillUnit* AddSkill(Unit& summoner, const SummonData& summon, const wh::SkillLevel& skill,
                        const glm::vec3& position, const glm::quat& rotation, Unit* target);
    /// A battle sound (attack swings, hit thuds): to the sound sink when one is
    /// set (tests, silent simulations), else through the game's SoundManager.
    void PlaySound(const std::string& name);
    void SetSoundSink(std::function<void(const std::string&)> sink) { SoundSink_ = std::move(sink); }
    /// The enemy of the unit's target group (its group AI's) whose yaw is
    /// closest to the unit's, the shorter way round the circle; the unit
    /// itself when it has no group, no target group or no such enemy.
    Unit* FindClosestAngleEnemy(Unit& unit) const;

    /// The box centre of a hit record for `attacker`.
    static glm::vec3 HitCentre(const HitData& hit, const Unit& attacker);

    // The forms the battle and the menu battle share; each side says which
    // of its units have a body (`bodied`) and hands that body's character.
    /// An effect record placed by its follow type: a part effect follows the
    /// named part of `character` and stays with a bodied unit.
    static void PlaceEffect(const EffectData& effect, Unit& user, bool bodied, UnitCharacter* character);
    /// A hit effect at the character's hint part when it has one, else at the target.
    static void PlaceHitEffect(int effectId, const Unit& target, const UnitCharacter* character,
                               wh::Transform* parent);
    /// A skill object's model at `position` + `rotation` * Offset, turned by the record's
    /// Angle, as a fresh neutral unit with its AI; null when the record names no object or
    /// its effect cannot be made. Its side is set next, then `ArmSkillObject`.
    static SkillUnit* MakeSkillObject(const SummonData& summon, const glm::vec3& position,
                                      const glm::quat& rotation);
    /// Gives a made skill object its skill and summoner, homes it on `target` when given
    /// and hands it its AI; `Begin` starts it.
    static void ArmSkillObject(SkillUnit& unit, Unit& summoner, const SummonData& summon,
                               const wh::SkillLevel& skill, Unit* target);
    /// The single-target hit test: hurts `target` when the attack box touches it.
    static bool HurtIfTouched(const HitData& hit, Unit& attacker, const wh::SkillLevel* skill, Unit& target);

private:
    template <class T> T* Create(const std::string& model, wh::Transform* parent);
    std::vector<UnitHandle>& Snapshot();

    std::vector<UnitHandle> _units;
    UnitHandle _localPlayerUnit;
    std::vector<NPCUnit*> SummonTargets_; ///< reused by every automatic summon
    std::function<void(const std::string&)> SoundSink_;
    std::deque<std::vector<UnitHandle>> Snapshots_; ///< one buffer per nesting depth, reused; never moves
    int SnapshotDepth_ = 0;
    std::uint64_t Created_ = 0;
};

} // namespace game
