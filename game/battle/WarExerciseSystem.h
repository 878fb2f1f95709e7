#pragma once
// The endless battle for show behind the home screen's PVP tab: the
// player's own army (its chief and the soldier kinds its rank allows) against
// one computer army after another, drawn from the scene's list, at random
// spawn points. It owns both sides' data, the two side objects, every unit it
// made, and the bout cycle: when the computer side is beaten the player's
// side walks back to its slots and a new opponent appears about 3.5 s of
// game time later. It serves its own hit tests, effects, summons and target
// searches over its units, so nothing of it touches a match's registry.
//
// Random draws (opponents, spawn points, colours, soldier kinds) are on the
// presentation stream: the menu battle never moves a match's rule stream.
//
// Scene fields: "mSceneObj" (the scenery, active only while shown),
// "Rolesize", "OtherData" [{"GeneralsID": n, "SoldiersID": [n, ...]}, ...].
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/LifeHandle.h"
#include "game/battle/WarExerciseData.h"
#include "game/framework/MonoSingleton.h"

namespace wh {
class SceneObject;
class SkillLevel;
class Transform;
} // namespace wh

namespace game {

class SkillUnit;
class Unit;
class WarExerciseGroup;
class WarExerciseUnit;
struct EffectData;
struct HitData;
struct SummonData;

class WarExerciseSystem : public MonoSingleton<WarExerciseSystem> {
public:
    /// Seconds of game time between a beaten side and the player's side walking back.
    static constexpr float DieWait = 1.0f;
    static constexpr float BackWait = 2.0f;
    static constexpr float BornWait = 0.5f;

    float Rolesize = 1.5f;
    std::vector<WarExerciseNPCData> OtherData;
    std::vector<WarExerciseGroupData> OtherGroupData;
    WarExerciseGroupData LocalData;
    WarExerciseGroupData enemyData;

    /// The home state's entry: builds the data once and leaves the battle hidden.
    void Initialize();
    /// True hides the battle, false shows it.
    void Pause(bool pause);
    /// Rebuilds the player's army and draws the opponent again.
    void UpdateData();
    bool IsShow() const { return isShow; }
    bool mIsInitialize() const { return isInitialize; }
    EWarExerciseGroupState State() const { return _state; }

    /// The computer side's palette index from a uniform draw: the player's
    /// own index moves on to the next one (0 after the last).
    static int EnemyColorIndex(int draw, int playerIndex, int paletteSize);

    WarExerciseGroup* LocalGroup() const;
    WarExerciseGroup* EnemyGroup() const;
    /// The other side of `side`.
    WarExerciseGroup* GetTargetGroup(const WarExerciseGroup* side) const;
    const std::vector<wh::Ref<WarExerciseUnit>>& Units() const { return _units; }

    // ---- for the sides and units
    /// The unit of kind `soldierID` from "Role/WarExercise/{Model}" under `parent`; null (logged) when
    /// the row or the model is missing.
    WarExerciseUnit* CreateNPC(std::uint32_t soldierID, wh::Transform* parent);
    void DestroyNPC(WarExerciseUnit& unit);
    WarExerciseUnit* FindClosestAngleEnemy(const WarExerciseUnit* unit) const;
    /// The targets of `skill` cast by `attacker`, over the menu battle's units.
    void SearchTarget(const wh::SkillLevel& skill, WarExerciseUnit& attacker, std::vector<WarExerciseUnit*>& result);

    // ---- for attack states and skill objects of menu-battle units
    bool PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill);
    bool PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill, Unit* target);
    void PlayEffect(const EffectData& effect, Unit* user);
    void PlayEffect(int effectId, Unit* target, wh::Transform* parent);
    void PlaySummon(const SummonData& summon, Unit* summoner, const wh::SkillLevel* skill);
    void CreateSkillUnit(WarExerciseUnit& summoner, const SummonData& summon, const wh::SkillLevel& skill);
    SkillUnit* AddSkill(WarExerciseUnit& summoner, const SummonData& summon, const wh::SkillLevel& skill,
                        const glm::vec3& position, const glm::quat& rotation, Unit* target);

protected:
    void Update() override;
    void LoadFields(wh::FieldReader& fields) override;

private:
    void InitLocalGroupData();
    void InitOtherGroupData();
    void UpdateEnemyData();
    void Resume();
    void ExitWe();
    void DoSpawnLocalGroup();
    void DoSpawnEnemyGroup();
    void GoFight();
    void Back();
    void ReBorn();
    void ChooseAction();
    WarExerciseGroup& SideObject(wh::Ref<WarExerciseGroup>& side, const char* name, wh::Transform& point);
    WarExerciseGroup* SideOf(const Unit* unit) const;

    wh::Ref<wh::SceneObject> mSceneObj;
    std::vector<wh::Transform*> _warExercisePoints;
    wh::Transform* localGroupPoint = nullptr;
    wh::Ref<WarExerciseGroup> _localGroup;
    wh::Ref<WarExerciseGroup> _enemyGroup;
    std::vector<wh::Ref<WarExerciseUnit>> _units;
    bool isShow = false;
    EWarExerciseGroupState _state = EWarExerciseGroupState::None;
    bool isInitialize = false;
    float waitTime = 0;
    std::vector<WarExerciseUnit*> _summonTargets;
};

/// The menu battle that serves `unit`'s hits, effects and summons; null for
/// every unit of a match (and when no menu battle exists).
WarExerciseSystem* MenuBattleOf(const Unit* unit);

} // namespace game
