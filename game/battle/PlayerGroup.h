#pragma once
// One army on the battlefield: a chief followed by the soldiers it has taken
// in. It keeps its units in joining order (the chief first), picks the unit
// the formation is built around (the flag soldier), keeps the radius of the
// circle within which neutral soldiers join it, sums its combat value, and
// drives its AI and movement strategies every frame. The battle registry
// makes each group from the "Role/PlayerGroup" template and sets it up for
// the match with SetValue.
//
// A group's life number moves on with every Reset, so handles (GroupHandle)
// to an earlier match's group read as none.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/GroupAIBase.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class FieldReader;
class GroupData;
class GroupNPCData;
class LineRenderer;
class SceneObject;
class Transform;
} // namespace wh

namespace game {

class GroupMoveBase;
class NPCUnit;
class PlayerUnit;

class PlayerGroup : public wh::Behaviour {
public:
    static constexpr const char* CombatChildName = "Combat";
    static constexpr const char* RoleParentName = "RoleParent";

    int embattleIdx = 0;
    wh::Ref<wh::SceneObject> CombatPos; ///< anchor of the army's screen label
    float HeroGroupDistance = 5;        ///< world units of leash to the flag soldier under the joystick
    GroupStateEnum GroupState = GroupStateEnum::Manual;
    float minCircleRadius = 5;         ///< world units
    float DistanceSearchNpc = 20;      ///< world units searched for enemy armies
    float CombatBattleGroup = 0.8f;    ///< combat ratio of the fight-or-flee tests
    float timeRunAwary = 8;            ///< seconds a run-away lasts
    float timeChase = 5;               ///< seconds a chase lasts
    float ChaseDistance = 10;          ///< world units under which a found enemy is engaged at once
    float IgnoreCombatDistance = 10;   ///< world units of the player's second search
    float SearchSoldierDistance = 100; ///< world units searched for neutral soldiers
    float GroupArrive = 5;             ///< world units at which a move target counts as reached
    float DistanceMoveToFlag = 3;      ///< world units from the flag soldier before the group follows
    float FollowFlagLastSpeed = 0.2f;  ///< 0..1 smoothing of the clamp while following the flag soldier
    std::unique_ptr<GroupAIBase> GroupAI;
    bool isCheering = false;
    wh::Event<PlayerGroup&> UpdateCombatEvent; ///< raised after every combat recount
    std::shared_ptr<wh::GroupData> mGroupData; ///< the army's record (colour, name); may be null in tests
    bool Manual = false;                       ///< the local player's army
    int mGroupLayer = 0; ///< the battle side: 0 the player, 1.. the computer armies, 100 the friends
    glm::vec4 mColor{1.0f};
    std::vector<GroupHandle> attackerList; ///< armies attacking this one
    bool NeedUpdateCombat = false;         ///< a unit's HP changed since the last recount
    std::function<void()> UpdateRunAwayFog;
    bool IsAddSoldier = false, IsRemoveSoldier = false;
    bool isPVP = false;
    wh::Ref<wh::SceneObject> Obj_SelfCircle;
    float rolesize = 1.5f;         ///< world units between formation slots
    float RadiusChangeTime = 0.5f; ///< seconds the drawn circle takes to reach a new radius
    wh::Ref<wh::LineRenderer> circleline;
    wh::Ref<wh::Transform> CircleDir; ///< marker on the circle's edge, straight ahead

    std::uint32_t LifeId() const { return LifeId_; }
    /// A new life for a pooled group: no units, alive, nothing of the last match.
    void Reset();

    // ---- set-up and membership
    /// Sets the group up for a match: strategies by game type, the chief, the circle, the flag.
    void SetValue(std::shared_ptr<wh::GroupData> data, bool manual);
    /// A unit joins with the level and skill levels of `data`.
    void AddSoldier(NPCUnit& soldier, const wh::GroupNPCData& data);
    /// A unit joins with the army's entry for its kind (a level-1 entry is made when the army has none).
    void AddSoldier(NPCUnit& soldier, std::uint32_t npcId);
    /// A unit already initialised joins (every joining step but its attributes).
    void AddSoldier(NPCUnit& soldier);
    /// Makes `chief` the group's chief and first unit (a chief made outside SetValue).
    void SetChief(PlayerUnit& chief);
    /// A unit left (it died). In the arena the group dies with its chief; elsewhere with its last unit.
    void RemoveSoldier(NPCUnit& soldier);

    // ---- orders
    void UpdateSoldierPosImmediate();
    void OnPasue(bool isPause);
    void ChangeBattleState(EBattleState state);
    /// Every unit fights `group` from now on.
    void SetAttackTarget(PlayerGroup* group);
    void ResetHeroCD();
    void PlayCheer();
    void ResetGroupPos(float duration);
    void CloseGroup(float duration);
    /// Empties the group for the pool: subscribers, units, movement, Manual.
    void ClearGroup();
    void AddKillNum() { ++_killNum; }
    bool GameOver() const { return GroupAI && GroupAI->GameOver(); }
    bool CanMove() const;
    /// Chooses the flag soldier again unless the current one lives.
    void UpdateFlagSoldier();
    /// The absorb circle for the current unit count, and its animation.
    void UpdateCircleRadius();
    /// Sums the units' combat values, clears the flag and raises UpdateCombatEvent.
    void UpdateCombat();

    // ---- queries
    PlayerUnit* Chief() const;
    bool IsChief(const NPCUnit& unit) const;
    NPCUnit* FlagSoldier() const;
    bool IsDie() const { return _isDie; }
    /// Living units, the chief included.
    int UnitCount() const;
    /// Whether at least `n` units live (stops counting there: hit walks ask it for every unit).
    bool HasAtLeast(int n) const;
    /// The units in joining order (the chief first); entries of earlier lives read as none.
    const std::vector<UnitHandle>& Units() const { return allsoldier; }
    int MaxSoldierNum() const { return maxSoldierNum; }
    int KillNum() const { return _killNum; }
    float Combat() const { return _combat; }
    float circleRadius() const { return _circleRadius; }
    /// The radius the drawn circle shows now (it eases to circleRadius - 0.5).
    float DrawnRadius() const { return _drawnRadius; }
    int LineMaxCount() const { return _lineMaxCount; }
    EBattleState BattleState() const { return _battleState; }
    bool IsPaused() const { return _isPasue; }
    GroupMoveBase* GroupMove() const { return _groupMove; }
    wh::Transform& GroupTrans() { return GetTransform(); }
    PlayerGroup* GroupTarget() const { return GroupAI ? GroupAI->GroupTarget() : nullptr; }
    bool InManual() const;
    bool FollowFlagSoldier() const;
    bool needRunAwayFog() const { return _needRunAwayFog; }
    void SetNeedRunAwayFog(bool value);
    /// The group's tint for its units and effects (white without a record).
    glm::vec4 GroupColor() const;
    /// The local player's army.
    bool IsLocalPlayer() const { return Manual; }

    /// The radius of the absorb circle for `count` units (chief included), and its columns.
    static float CircleRadiusFor(int count, float minRadius, float roleSize, int* columns = nullptr);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void CreateChief();
    void Join(NPCUnit& soldier);
    void Die();
    void UpdatePVP();
    void UpdatePVE();
    wh::Routine CircleLineAnimation(float from, float to);
    static wh::Transform* RoleParent();

    EBattleState _battleState = EBattleState::None;
    bool _isDie = false;
    std::vector<UnitHandle> allsoldier;
    int maxSoldierNum = 0;
    UnitHandle Chief_;
    UnitHandle FlagSoldier_;
    GroupMoveBase* _groupMove = nullptr;
    int _killNum = 0;
    float _combat = 0;
    bool _needRunAwayFog = false;
    bool _isPasue = false;
    int _lineMaxCount = 0;
    float _circleRadius = 0;
    float _drawnRadius = 0;
    wh::RoutineHandle corCircleLine;
    std::uint32_t LifeId_ = 1;
};

} // namespace game
