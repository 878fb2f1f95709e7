/*
 * Runs a bound unit's fighting as a small step machine: each fixed step first lets ChooseAction
 * pick a skill if the step is None, then AIDo does the work of the current step, which itself
 * writes the step that follows. A cast is therefore spread over several fixed steps, with the
 * chosen skill carried in nowSkiliLevel and the target in _mTarget. A search or walk that fails
 * falls back to None, and the choice starts afresh one fixed step later. AIInit has to bind a unit
 * before anything happens.
 */
#include "game/battle/UnitAIControler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/SkillTargetSearch.h"
#include "game/battle/UnitCharacter.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/GlobalConst.h"

namespace game {

void UnitAIControler::Awake() {
    _unitCharacter = GetObject().GetComponent<UnitCharacter>();
    if (!_unitCharacter) _unitCharacter = GetObject().GetComponentInChildren<UnitCharacter>(true);
}

// The raw pointer is kept beside a life handle because pooled units are reused: the pointer stays
// valid-looking after recycling, while the handle then reads as none. Later code checks the handle
// before it acts on the pointer.
void UnitAIControler::AIInit(NPCUnit* unit) {
    _nPCUnit = unit;
    _unitHandle = UnitHandle(unit);
    _nowAction = EAIAction::None;
    _nowActionType.reset();
    nowSkiliLevel = nullptr;
    _mTarget.Reset();
    _nowBattleState = unit ? unit->_battleState : EBattleState::None;
    if (unit && unit->Character) _unitCharacter = unit->Character;
}

void UnitAIControler::SetmEnable(bool enable) {
    _enable = enable;
    if (!enable) Idle();
}

// Leaves nowSkiliLevel and _nowActionType as they were; with the step at None nothing reads the
// skill until ChooseAction has written a new one.
void UnitAIControler::Idle() {
    _nowAction = EAIAction::None;
    _mTarget.Reset();
    if (NPCUnit* unit = _nPCUnit; unit && _unitHandle.Get()) unit->SetTarget(nullptr);
}

// The downcast holds because _mTarget is filled only from NPCUnit pointers, in SetmTarget and in
// the searches.
NPCUnit* UnitAIControler::mTarget() const {
    return static_cast<NPCUnit*>(_mTarget.Get());
}

void UnitAIControler::SetmTarget(NPCUnit* target) {
    _mTarget = UnitHandle(target);
}

// A passive skill under way is dropped when the state really changes, so that the next choice is
// made under the new state; active and buff skills keep their step.
void UnitAIControler::ChangeBattleState(EBattleState state) {
    if (state == _nowBattleState) return;
    _nowBattleState = state;
    if (_nowActionType == wh::ESkillType::Passive && _nowAction != EAIAction::None)
        _nowAction = EAIAction::None;
}

// Null as soon as the Actioning step has cleared nowSkiliLevel, so callers treat null as a reason
// to go back to None.
const wh::SkillData* UnitAIControler::NowSkillData() const {
    if (!nowSkiliLevel || !_nPCUnit || !_nPCUnit->BattleData) return nullptr;
    return _nPCUnit->BattleData->GetSkillData(nowSkiliLevel->SkillID);
}

void UnitAIControler::FixedUpdate() {
    if (wh::GlobalConst::ALL_UNIT_PAUSE) {
        Idle();
        return;
    }
    if (!_enable || !_nPCUnit || !_unitHandle.Get()) return;
    UnitCharacter* character = _unitCharacter;
    if (!character) return;
    // Freeze and dizziness throw the current step away, whereas the conditions further down only
    // wait and leave the step as it is.
    if (character->IsFreeze() || character->IsDizziness()) {
        Idle();
        return;
    }
    // This wait is what holds the Actioning step until the character has finished: AIDo, which
    // would clear it, is not reached before then.
    if (character->IsDead() || character->Actioning() || character->mIsActionQueue()) return;
    ChooseAction();
    AIDo();
}

// Relies on ChooseAction having checked _nPCUnit. Buff skills pass without a fight; active and
// passive ones need _nowBattleState to be CanFight.
bool UnitAIControler::Accepts(int skillId, const wh::SkillLevel&, const wh::SkillData& row) const {
    const NPCUnit& unit = *_nPCUnit;
    if (!unit.BattleData->CheckCD(skillId)) return false;
    const bool canFight = _nowBattleState == EBattleState::CanFight;
    switch (row.SkillType) {
    case wh::ESkillType::Active: {
        // The local player casts these by button.
        const PlayerGroup* group = unit.selfGroup.Get();
        if (group && group->IsLocalPlayer()) return false;
        if (!canFight) return false;
        break;
    }
    case wh::ESkillType::Passive:
        if (!canFight) return false;
        break;
    case wh::ESkillType::Buff:
        break;
    }
    // Without an enemy group SearchEnemy could only fail, and as ChooseAction prefers the last
    // accepted skill, the same hopeless one could be picked again and again ahead of usable ones.
    if ((row.SkillTarget == wh::ESkillTargetEnum::EnemyRange ||
         row.SkillTarget == wh::ESkillTargetEnum::Enemy) &&
        !unit.targetGroup.Get())
        return false;
    // The checks above used the AI's own copy of the battle state; here the unit's own field must
    // agree as well.
    if (row.NeedTarget && unit._battleState != EBattleState::CanFight &&
        row.SkillType != wh::ESkillType::Buff)
        return false;
    return true;
}

void UnitAIControler::ChooseAction() {
    NPCUnit* unit = _nPCUnit;
    if (!unit || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) {
        _nowAction = EAIAction::None;
        return;
    }
    if (_nowAction != EAIAction::None) {
        // Runs before AIDo, so outside a fight a Move set by the previous search is cancelled
        // before a step is walked. A buff skill for a friend then works only if that friend is
        // already in reach.
        if (_nowAction == EAIAction::Move && _nowBattleState != EBattleState::CanFight)
            _nowAction = EAIAction::None;
        return;
    }
    const BattleUnitData& data = *unit->BattleData;
    _generalAttacks.clear();
    const wh::SkillLevel* candidate = nullptr;
    const wh::SkillData* candidateRow = nullptr;
    // Later entries overwrite earlier ones. With general attacks 101 and 102 followed by skill
    // 103, all accepted, 103 is the candidate; while 103 cools down the candidate is 102, and the
    // draw below is between 101 and 102.
    for (const auto& [id, level] : data.SkillLevels) {
        if (!level) continue;
        const wh::SkillData* row = data.GetSkillData(id);
        if (!row || !Accepts(id, *level, *row)) continue;
        if (row->isGeneralAttack == 1) _generalAttacks.push_back(level);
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
        // Used directly as an index, so it depends on Range leaving out its upper bound. The list
        // cannot be empty here, since the candidate itself was put in it.
        const int k = BattleRandom::Sim().Range(0, int(_generalAttacks.size()));
        chosen = _generalAttacks[std::size_t(k)];
        if (const wh::SkillData* row = data.GetSkillData(chosen->SkillID)) _nowActionType = row->SkillType;
    }
    nowSkiliLevel = chosen;
    const wh::SkillData* row = data.GetSkillData(chosen->SkillID);
    // Going straight to Action skips the Target step, so the unit's attack target stays what it
    // was.
    _nowAction = row && row->NeedTarget ? EAIAction::Route : EAIAction::Action;
}

// Does one step per call. With an enemy in reach, the first fixed step chooses and searches, the
// second locks the target and the third performs the skill.
void UnitAIControler::AIDo() {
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
        if (_nPCUnit) _nPCUnit->SetTarget(mTarget());
        _nowAction = EAIAction::Action;
        break;
    case EAIAction::Actioning:
        nowSkiliLevel = nullptr;
        _nowAction = EAIAction::None;
        break;
    case EAIAction::None:
        break;
    }
}

void UnitAIControler::SearchTarget() {
    _mTarget.Reset();
    const wh::SkillData* row = NowSkillData();
    if (!_nPCUnit || !row) {
        _nowAction = EAIAction::None;
        return;
    }
    switch (row->SkillTarget) {
    // Self goes straight to Action and leaves the unit's attack target alone, unlike the fallback
    // to itself in SearchFriend, which passes through Target.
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

// The first friend in list order that is within reach wins, even if a nearer one follows; only
// when none is in reach does the nearest become a walking target. With reach 5 and friends at 9, 4
// and 2, the one at 9 is noted first, then the one at 4 ends the search.
void UnitAIControler::SearchFriend(bool orSelf) {
    NPCUnit& self = *_nPCUnit;
    const PlayerGroup* group = self.selfGroup.Get();
    if (!group || group->Units().empty()) {
        _nowAction = EAIAction::None;
        return;
    }
    const glm::vec3 at = self.GetTransform().Position();
    const float reach = self.BattleData->Distance;
    float nearest = 0;
    NPCUnit* found = nullptr;
    for (const UnitHandle& h : group->Units()) {
        auto* unit = static_cast<NPCUnit*>(h.Get());
        if (!unit || unit == &self || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) continue;
        const float d = glm::distance(at, unit->GetTransform().Position());
        if (d <= reach) {
            _mTarget = UnitHandle(unit);
            _nowAction = EAIAction::Target;
            return;
        }
        if (!found || d < nearest) {
            found = unit;
            nearest = d;
            _mTarget = UnitHandle(unit);
            _nowAction = EAIAction::Move;
            ComputeAttDistance(*unit);
        }
    }
    if (found) return;
    // Reached only when the group holds no other living friend; a distant friend is walked to
    // rather than replaced by the unit itself.
    if (orSelf) {
        _mTarget = UnitHandle(&self);
        _nowAction = EAIAction::Target;
        return;
    }
    _nowAction = EAIAction::None;
}

void UnitAIControler::SearchEnemy() {
    NPCUnit& self = *_nPCUnit;
    const PlayerGroup* enemy = self.targetGroup.Get();
    if (!enemy || enemy->Units().empty()) {
        _nowAction = EAIAction::None;
        return;
    }
    // While the arena chief has soldiers to hide behind, it is no target.
    const PlayerUnit* shielded = PlayerData::BattleIs(EGameType::PVP) && enemy->HasAtLeast(2) ? enemy->Chief() : nullptr;
    const glm::vec3 at = self.GetTransform().Position();
    tmpTargetUnits.clear();
    wlist.clear();
    for (const UnitHandle& h : enemy->Units()) {
        auto* unit = static_cast<NPCUnit*>(h.Get());
        if (!unit || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) continue;
        if (shielded && static_cast<const NPCUnit*>(shielded) == unit) continue;
        const float d = glm::distance(at, unit->GetTransform().Position());
        // The distance is cut to a whole number, so 4.2 and 4.9 both count as 4 and tie.
        wlist.emplace_back(int(tmpTargetUnits.size()), int(d));
        tmpTargetUnits.push_back(unit);
    }
    if (wlist.empty()) {
        _nowAction = EAIAction::None;
        return;
    }
    // Only the nearest few are ever picked: order just those, nearest first;
    // equal whole-number distances keep the army's list order, so a seed replays.
    const std::size_t head = std::min(wlist.size(), std::size_t(NearestPick));
    std::partial_sort(wlist.begin(), wlist.begin() + std::ptrdiff_t(head), wlist.end(),
                      [](const auto& a, const auto& b) {
                          return a.second != b.second ? a.second < b.second : a.first < b.first;
                      });
    // The draw has the same range however many candidates there are, and the clamp sends the
    // excess to the last one: with two enemies, draws 0, 1 and 2 give indices 0, 1 and 1, so the
    // second is picked by two of the three.
    const int r = BattleRandom::Sim().Range(0, NearestPick);
    const int k = std::min(int(wlist.size()) - 1, r);
    NPCUnit* target = tmpTargetUnits[std::size_t(wlist[std::size_t(k)].first)];
    _mTarget = UnitHandle(target);
    _distence = target->GetTransform().Position() - at;
    if (glm::length(_distence) <= self.BattleData->Distance) {
        _nowAction = EAIAction::Target;
    } else {
        ComputeAttDistance(*target);
        _nowAction = EAIAction::Move;
    }
}

// A UseRadius of 0 sets no limit. With Distance 6, UseRadius 4 and a target 2 wide, the result is
// 4 + 1 = 5.
void UnitAIControler::ComputeAttDistance(const NPCUnit& target) {
    float reach = _nPCUnit->BattleData->Distance;
    if (nowSkiliLevel && nowSkiliLevel->UseRadius != 0) reach = std::min(reach, nowSkiliLevel->UseRadius);
    nowDistance = reach + target.Size().x / 2.0f;
}

void UnitAIControler::AIMove() {
    NPCUnit& self = *_nPCUnit;
    NPCUnit* target = mTarget();
    if (!target || target->IsDead()) {
        _nowAction = EAIAction::None;
        // Standing still where it is stops the walk.
        if (target && _unitCharacter)
            _unitCharacter->SetTargetPos(self.GetTransform().Position(), self.GetTransform().Rotation(),
                                         nowDistance - StopShort);
        return;
    }
    const wh::Transform& to = target->GetTransform();
    _distence = to.Position() - self.GetTransform().Position();
    if (glm::length(_distence) <= nowDistance) {
        _nowAction = EAIAction::Target;
        return;
    }
    // The path is ordered to end StopShort inside the distance tested above, so the walk surely
    // crosses it: for 5 the unit heads for 4.5. Repeating the order each fixed step follows a
    // moving target.
    if (_unitCharacter) _unitCharacter->SetTargetPos(to.Position(), to.Rotation(), nowDistance - StopShort);
}

void UnitAIControler::AIAction() {
    NPCUnit& self = *_nPCUnit;
    const wh::SkillLevel* level = nowSkiliLevel;
    const wh::SkillData* row = NowSkillData();
    if (!level || !row) {
        _nowAction = EAIAction::None;
        return;
    }
    // The cooldown starts as the skill is handed over, not when its animation ends.
    self.Action(level->SkillID);
    // Buff skills take effect here at once and queue no animation.
    if (row->SkillType == wh::ESkillType::Buff) {
        UseBuffSkill(*level);
    } else if (_unitCharacter) {
        // The registry's notice of a hero skill has nothing to do for the AI's own casts.
        _unitCharacter->Action(level->SkillID, row->isGeneralAttack == 1);
    }
    _nowAction = EAIAction::Actioning;
}

// A buff id of 0 means none. CastSelfBuffID is applied once per cast, even with no targets, but
// SelfBuffID once per target, so three targets apply it to the caster three times. The locked
// _mTarget plays no part; the targets come from SkillTargetSearch.
void UnitAIControler::UseBuffSkill(const wh::SkillLevel& level) {
    NPCUnit* self = _nPCUnit;
    if (!self || self->IsDead()) return;
    SkillTargetSearch::SearchTarget(level, *self, _buffTargets);
    if (level.CastSelfBuffID != 0) self->AddBuff(self, level.CastSelfBuffID);
    for (NPCUnit* target : _buffTargets) {
        if (level.BuffID != 0) target->AddBuff(self, level.BuffID);
        if (level.SelfBuffID != 0) self->AddBuff(self, level.SelfBuffID);
    }
}

} // namespace game
