#pragma once
// The fighting mind of a menu-battle unit: the battle unit AI's step machine
// (None -> Route -> Move -> Target -> Action -> Actioning -> None) over the
// two menu-battle sides instead of an army's target group. The enemy it
// picks is the first one in reach, else the one whose facing is closest to
// its own; a step in progress is never dropped by the decision.
//
// Its random draws are on the presentation stream: the menu battle is for
// show and must never move a match's rule stream.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/LifeHandle.h"
#include "game/battle/UnitAIControler.h"

namespace wh {
class SkillData;
class SkillLevel;
class Transform;
} // namespace wh

namespace game {

class UnitCharacter;
class WarExerciseUnit;

class WarExerciseUnitAI : public wh::Behaviour {
public:
    static constexpr float StopShort = 0.5f;

    const wh::SkillLevel* nowSkiliLevel = nullptr;
    float nowDistance = 0;

    void AIInit(WarExerciseUnit* unit);
    bool mEnable() const { return _enable; }
    void SetmEnable(bool enable);
    void Idle();
    void ChangeBattleState(EBattleState state);
    void AIActioning();
    WarExerciseUnit* mTarget() const;
    void SetmTarget(WarExerciseUnit* target);
    /// Distance from this unit to `target`; the vector is kept.
    float ObjectDistence(const wh::Transform& target);
    EAIAction NowAction() const { return _nowAction; }
    std::optional<wh::ESkillType> NowActionType() const { return _nowActionType; }

    // ---- the steps (the fixed step runs them in order)
    void ChooseAction();
    void AIDo();
    void SearchTarget();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool Accepts(int skillId, const wh::SkillData& row) const;
    const wh::SkillData* NowSkillData() const;
    void SearchFriend(bool orSelf);
    void SearchEnemy();
    void ComputeAttDistance(const WarExerciseUnit& target);
    void AIMove();
    void AIAction();
    void UseBuffSkill(const wh::SkillLevel& level);

    EAIAction _nowAction = EAIAction::None;
    WarExerciseUnit* _nPCUnit = nullptr;
    UnitHandle _unitHandle;
    bool _enable = true;
    glm::vec3 _distence{0.0f};
    float _nowDistence = 0;
    UnitCharacter* _unitCharacter = nullptr;
    std::optional<wh::ESkillType> _nowActionType;
    EBattleState _nowBattleState = EBattleState::None;
    UnitHandle _mTarget;
    std::vector<const wh::SkillLevel*> _generalAttacks;
    std::vector<WarExerciseUnit*> _buffTargets;
};

} // namespace game
