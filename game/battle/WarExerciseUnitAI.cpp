/*
 * Fights for one menu-battle unit by moving a step machine forward at most one step per fixed
 * update. ChooseAction picks a skill only while no step is pending; AIDo then runs the current
 * step, and each step names its successor in _nowAction. The steps share nowSkiliLevel, _mTarget
 * and nowDistance, so a search must have set the target and distance before AIMove reads them.
 * Pause, freeze and dizziness fall back to Idle, which drops the step and the target.
 */
#include "game/battle/WarExerciseUnitAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/WarExerciseGroup.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/battle/WarExerciseUnit.h"
#include "game/framework/GlobalConst.h"

namespace game {

void WarExerciseUnitAI::Awake() {
    if (!_unitCharacter) _unitCharacter = GetObject().GetComponent<UnitCharacter>();
}

// The raw pointer is used for calls and the handle for checking that the unit is still there, so
// both must be set together. Any step, skill or target from before is forgotten.
void WarExerciseUnitAI::AIInit(WarExerciseUnit* unit) {
    _nPCUnit = unit;
    _unitHandle = UnitHandle(unit);
    _nowAction = EAIAction::None;
    _nowActionType.reset();
    nowSkiliLevel = nullptr;
    _mTarget.Reset();
    _enable = true;
    // Starting from the unit's own state matters because ChangeBattleState ignores a state equal
    // to this copy.
    _nowBattleState = unit ? unit->_battleState : EBattleState::None;
    if (unit && unit->Character) _unitCharacter = unit->Character;
}

void WarExerciseUnitAI::SetmEnable(bool enable) {
    _enable = enable;
    if (!enable) Idle();
}

void WarExerciseUnitAI::Idle() {
    // nowSkiliLevel may keep its old value here. With the step at None nothing reads it for a step
    // until ChooseAction has set a new one.
    _nowAction = EAIAction::None;
    _mTarget.Reset();
    if (_nPCUnit && _unitHandle.Get()) _nPCUnit->SetTarget(nullptr);
}

void WarExerciseUnitAI::AIActioning() {
    nowSkiliLevel = nullptr;
    _nowAction = EAIAction::None;
}

WarExerciseUnit* WarExerciseUnitAI::mTarget() const {
    return static_cast<WarExerciseUnit*>(_mTarget.Get());
}

void WarExerciseUnitAI::SetmTarget(WarExerciseUnit* target) {
    _mTarget = UnitHandle(target);
}

float WarExerciseUnitAI::ObjectDistence(const wh::Transform& target) {
    _distence = target.Position() - GetTransform().Position();
    return glm::length(_distence);
}

void WarExerciseUnitAI::ChangeBattleState(EBattleState state) {
    if (state == _nowBattleState) return;
    _nowBattleState = state;
    // Only a passive skill in progress is dropped on a state change; other kinds carry on. An
    // empty _nowActionType never equals Passive, so it passes the test untouched.
    if (_nowActionType == wh::ESkillType::Passive && _nowAction != EAIAction::None)
        _nowAction = EAIAction::None;
}

const wh::SkillData* WarExerciseUnitAI::NowSkillData() const {
    if (!nowSkiliLevel || !_nPCUnit || !_nPCUnit->BattleData) return nullptr;
    return _nPCUnit->BattleData->GetSkillData(nowSkiliLevel->SkillID);
}

void WarExerciseUnitAI::FixedUpdate() {
    if (wh::GlobalConst::ALL_UNIT_PAUSE) {
        Idle();
        return;
    }
    if (!_enable || !_nPCUnit || !_unitHandle.Get()) return;
    UnitCharacter* character = _unitCharacter;
    if (!character) return;
    if (character->IsFreeze() || character->IsDizziness()) {
        Idle();
        return;
    }
    // Returning without Idle keeps the pending step. This is what makes Actioning wait: AIAction
    // sets it, and it is cleared only once the character has stopped acting.
    if (character->IsDead() || character->Actioning()) return;
    // Choosing and stepping share a tick. For a skill whose enemy is already in reach, tick one
    // goes from Route to Target, tick two to Action, tick three starts the skill, and a tick after
    // the animation returns to None.
    ChooseAction();
    AIDo();
}

// The cooldown applies to every skill. Active and passive skills also need the AI's state to be
// CanFight, and skills with a target need the unit's. A buff skill without a target can therefore
// run outside a fight, while one with a target cannot.
bool WarExerciseUnitAI::Accepts(int skillId, const wh::SkillData& row) const {
    const WarExerciseUnit& unit = *_nPCUnit;
    if (!unit.BattleData->CheckCD(skillId)) return false;
    const bool canFight = _nowBattleState == EBattleState::CanFight;
    if ((row.SkillType == wh::ESkillType::Active || row.SkillType == wh::ESkillType::Passive) && !canFight)
        return false;
    if (row.NeedTarget && unit._battleState != EBattleState::CanFight) return false;
    return true;
}

void WarExerciseUnitAI::ChooseAction() {
    WarExerciseUnit* unit = _nPCUnit;
    if (!unit || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) {
        _nowAction = EAIAction::None;
        return;
    }
    // A pending step keeps its skill; without this return the skill could change between the
    // search and the action.
    if (_nowAction != EAIAction::None) return;
    const BattleUnitData& data = *unit->BattleData;
    _generalAttacks.clear();
    const wh::SkillLevel* candidate = nullptr;
    const wh::SkillData* candidateRow = nullptr;
    for (const auto& [id, level] : data.SkillLevels) {
        if (!level) continue;
        const wh::SkillData* row = data.GetSkillData(id);
        if (!row || !Accepts(id, *row)) continue;
        if (row->isGeneralAttack == 1) _generalAttacks.push_back(level);
        // Each accepted skill overwrites the one before, so the last in SkillLevels order wins. If
        // the accepted order is general A, general B, special C, then C is used; if it is C, A, B,
        // the choice is drawn between A and B.
        candidate = level;
        candidateRow = row;
        _nowActionType = row->SkillType;
    }
    if (!candidate) {
        _nowAction = EAIAction::None;
        return;
    }
    const wh::SkillLevel* chosen = candidate;
    if (candidateRow->isGeneralAttack == 1) {
        // The list cannot be empty here, because the candidate is itself a general attack and was
        // added in the loop.
        const int k = BattleRandom::Cosmetic().Range(0, int(_generalAttacks.size()));
        chosen = _generalAttacks[std::size_t(k)];
        // The loop left the type of the last accepted skill, which may differ from the one drawn.
        if (const wh::SkillData* row = data.GetSkillData(chosen->SkillID)) _nowActionType = row->SkillType;
    }
    nowSkiliLevel = chosen;
    const wh::SkillData* row = data.GetSkillData(chosen->SkillID);
    _nowAction = row && row->NeedTarget ? EAIAction::Route : EAIAction::Action;
}

void WarExerciseUnitAI::AIDo() {
    switch (_nowAction) {
    case EAIAction::Route:
        SearchTarget();
        break;
    case EAIAction::Move:
        AIMove();
        break;
    case EAIAction::Action:
        AIAction();
        break;
    case EAIAction::Target:
        // The unit learns its target one tick before the skill starts.
        if (_nPCUnit) _nPCUnit->SetTarget(mTarget());
        _nowAction = EAIAction::Action;
        break;
    case EAIAction::Actioning:
        AIActioning();
        break;
    case EAIAction::None:
        break;
    }
}

void WarExerciseUnitAI::SearchTarget() {
    _mTarget.Reset();
    const wh::SkillData* row = NowSkillData();
    if (!_nPCUnit || !row) {
        _nowAction = EAIAction::None;
        return;
    }
    switch (row->SkillTarget) {
    // A skill on oneself goes straight to Action, so the unit's SetTarget is not called for it.
    case wh::ESkillTargetEnum::Self:
        _mTarget = UnitHandle(_nPCUnit);
        _nowAction = EAIAction::Action;
        break;
    case wh::ESkillTargetEnum::Friend:
        SearchFriend(false);
        break;
    case wh::ESkillTargetEnum::GroupAll:
        SearchFriend(true);
        break;
    default:
        SearchEnemy();
        break;
    }
}

// Takes the first living friend in reach, not the nearest, and otherwise walks to the nearest one.
// With reach 5 and friends at 9, 7, 4 and 3, the one at 9 is noted, the one at 7 replaces it, and
// the one at 4 ends the search.
void WarExerciseUnitAI::SearchFriend(bool orSelf) {
    WarExerciseUnit& self = *_nPCUnit;
    const WarExerciseGroup* side = self.Side();
    const float reach = self.BattleData->Distance;
    const glm::vec3 at = self.GetTransform().Position();
    float nearest = 0;
    bool found = false;
    if (side) {
        for (const UnitHandle& h : side->ActivateUnits()) {
            auto* unit = static_cast<WarExerciseUnit*>(h.Get());
            if (!unit || unit == &self || unit->IsDead()) continue;
            const float d = glm::distance(at, unit->GetTransform().Position());
            if (d <= reach) {
                _mTarget = UnitHandle(unit);
                _nowAction = EAIAction::Target;
                return;
            }
            if (!found || d < nearest) {
                found = true;
                nearest = d;
                _mTarget = UnitHandle(unit);
                _nowAction = EAIAction::Move;
                ComputeAttDistance(*unit);
            }
        }
    }
    // The loop has already set the target, the distance and the Move step. The caster itself is
    // considered only when no friend is left at all.
    if (found) return;
    if (orSelf) {
        _mTarget = UnitHandle(&self);
        _nowAction = EAIAction::Target;
        return;
    }
    _nowAction = EAIAction::None;
}

void WarExerciseUnitAI::SearchEnemy() {
    WarExerciseUnit& self = *_nPCUnit;
    WarExerciseSystem* system = WarExerciseSystem::Existing();
    const WarExerciseGroup* enemy = system && self.Side() ? system->GetTargetGroup(self.Side()) : nullptr;
    if (!enemy) {
        _nowAction = EAIAction::None;
        return;
    }
    const glm::vec3 at = self.GetTransform().Position();
    const float yaw = self.Orientation();
    const float reach = self.BattleData->Distance;
    WarExerciseUnit* closest = nullptr;
    float closestTurn = 0;
    for (const UnitHandle& h : enemy->ActivateUnits()) {
        auto* unit = static_cast<WarExerciseUnit*>(h.Get());
        if (!unit || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) continue;
        if (glm::distance(at, unit->GetTransform().Position()) <= reach) {
            _mTarget = UnitHandle(unit);
            _nowAction = EAIAction::Target;
            return;
        }
        const float turn = std::fabs(unit->Orientation() - yaw);
        // Beyond reach only the facing counts, not the distance. On a tie the enemy listed first
        // stays, as the comparison is strict.
        if (!closest || turn < closestTurn) {
            closest = unit;
            closestTurn = turn;
        }
    }
    if (!closest) {
        _nowAction = EAIAction::None;
        return;
    }
    _mTarget = UnitHandle(closest);
    ComputeAttDistance(*closest);
    _nowAction = EAIAction::Move;
}

void WarExerciseUnitAI::ComputeAttDistance(const WarExerciseUnit& target) {
    float reach = _nPCUnit->BattleData->Distance;
    // A UseRadius of 0 sets no limit of its own. Distance 6, UseRadius 4 and a target 2 wide give
    // 4 + 2 / 2 = 5, measured from centre to centre.
    if (nowSkiliLevel && nowSkiliLevel->UseRadius != 0) reach = std::min(reach, nowSkiliLevel->UseRadius);
    nowDistance = reach + target.Size().x / 2.0f;
}

void WarExerciseUnitAI::AIMove() {
    WarExerciseUnit* target = mTarget();
    // A target lost on the way ends the attempt before AIAction, so the skill's cooldown has not
    // been started.
    if (!target || target->IsDead()) {
        _nowAction = EAIAction::None;
        return;
    }
    const wh::Transform& to = target->GetTransform();
    _nowDistence = ObjectDistence(to);
    if (_nowDistence > nowDistance) {
        // The destination is renewed on every tick, so a moving target is followed. Asking for a
        // stop at StopShort inside the limit, 4.5 for a limit of 5, lets the unit get clearly past
        // the test above instead of halting on its edge.
        if (_unitCharacter) _unitCharacter->SetTargetPos(to.Position(), to.Rotation(), nowDistance - StopShort);
    } else {
        _nowAction = EAIAction::Target;
    }
}

void WarExerciseUnitAI::AIAction() {
    WarExerciseUnit& self = *_nPCUnit;
    const wh::SkillLevel* level = nowSkiliLevel;
    const wh::SkillData* row = NowSkillData();
    if (!level || !row) {
        _nowAction = EAIAction::None;
        return;
    }
    // Starts the cooldown before the skill has any effect, so ChooseAction sees it as soon as the
    // machine is back at None.
    self.Action(level->SkillID);
    if (row->SkillType == wh::ESkillType::Buff)
        UseBuffSkill(*level);
    else if (_unitCharacter)
        _unitCharacter->Action(level->SkillID, true);
    // Buff skills also pass through Actioning although they are applied at once; the next step
    // then clears them like any other skill.
    _nowAction = EAIAction::Actioning;
}

void WarExerciseUnitAI::UseBuffSkill(const wh::SkillLevel& level) {
    WarExerciseUnit* self = _nPCUnit;
    if (!self || self->IsDead()) return;
    WarExerciseSystem* system = WarExerciseSystem::Existing();
    if (!system) return;
    // Targets are collected before the caster's own buff is added, so that buff cannot influence
    // who is found.
    system->SearchTarget(level, *self, _buffTargets);
    if (level.CastSelfBuffID != 0) self->AddBuff(self, level.CastSelfBuffID);
    const std::vector<WarExerciseUnit*> targets = _buffTargets; // a buff may start another search
    for (WarExerciseUnit* target : targets) {
        if (level.BuffID != 0) target->AddBuff(self, level.BuffID);
        // Runs once per target: with three targets the caster is given SelfBuffID three times, but
        // CastSelfBuffID once.
        if (level.SelfBuffID != 0) self->AddBuff(self, level.SelfBuffID);
    }
}

} // namespace game
