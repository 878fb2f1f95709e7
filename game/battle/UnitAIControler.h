#pragma once
// A chief's or soldier's own fighting mind, run every fixed step once its
// army lets it fight: it picks a ready skill, finds the skill's target (an
// enemy of the army it fights, a friend or itself), walks into reach on the
// navigation mesh and has the animation play the skill; the attack state's
// timed records then land the blows. The army only chooses whom its units
// fight and whether they may (the battle state).
//
// Steps: None (choose a skill) -> Route (find a target) -> Move (walk to it)
// -> Target (lock it) -> Action (perform) -> Actioning (playing) -> None.
// A skill that needs no target goes from None straight to Action.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class SkillLevel;
class SkillData;
} // namespace wh

namespace game {

class NPCUnit;
class UnitCharacter;

enum class EAIAction : std::uint8_t { None = 0, Route = 1, Move = 2, Action = 3, Target = 4, Actioning = 5 };

class UnitAIControler : public wh::Behaviour {
public:
    /// How many of the nearest enemies the target pick chooses among.
    static constexpr int NearestPick = 3;
    /// World units the walk stops short of the stop distance.
    static constexpr float StopShort = 0.5f;

    const wh::SkillLevel* nowSkiliLevel = nullptr; ///< the chosen skill at its learned level
    float nowDistance = 0;                         ///< world units: stop distance for the current target

    /// Binds the unit; the step goes back to None and the battle state is copied.
    void AIInit(NPCUnit* unit);
    bool mEnable() const { return _enable; }
    /// Clearing it also idles the AI.
    void SetmEnable(bool enable);
    /// Forgets the step, the target and the unit's attack target.
    void Idle();
    void ChangeBattleState(EBattleState state);

    NPCUnit* mTarget() const;
    void SetmTarget(NPCUnit* target);
    EAIAction NowAction() const { return _nowAction; }
    /// The type of the chosen skill; none before a choice.
    std::optional<wh::ESkillType> NowActionType() const { return _nowActionType; }
    EBattleState NowBattleState() const { return _nowBattleState; }
    NPCUnit* GetUnit() const { return _nPCUnit; }

    // ---- the steps, callable one by one (the fixed step runs them in order)
    /// Picks the skill: the last acceptable one in the unit's skill order,
    /// unless that is a general attack, then a random acceptable general attack.
    void ChooseAction();
    /// Runs the current step's work.
    void AIDo();
    void SearchTarget();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool Accepts(int skillId, const wh::SkillLevel& level, const wh::SkillData& row) const;
    void SearchFriend(bool orSelf);
    void SearchEnemy();
    void ComputeAttDistance(const NPCUnit& target);
    void AIMove();
    void AIAction();
    void UseBuffSkill(const wh::SkillLevel& level);
    const wh::SkillData* NowSkillData() const;

    EAIAction _nowAction = EAIAction::None;
    NPCUnit* _nPCUnit = nullptr;
    UnitHandle _unitHandle; ///< the unit's life when bound; a recycled unit reads as none
    bool _enable = true;
    glm::vec3 _distence{0.0f};
    UnitCharacter* _unitCharacter = nullptr;
    std::optional<wh::ESkillType> _nowActionType;
    EBattleState _nowBattleState = EBattleState::None;
    UnitHandle _mTarget;

    // Scratch lists, reused by every decision and search.
    std::vector<const wh::SkillLevel*> _generalAttacks;
    std::vector<NPCUnit*> tmpTargetUnits;
    std::vector<std::pair<int, int>> wlist; ///< (candidate index, whole-number distance)
    std::vector<NPCUnit*> _buffTargets;
};

} // namespace game
