// The kinds that strike or heal the units around the cast place: RecoverHP,
// ArrowRain and Thunder, and the trap that finds them and does nothing.
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/NPCUnit.h"
#include "game/framework/CommonFunction.h"
#include "game/skills/GroupSkillActive.h"

namespace game {

namespace {

int Whole(float v) {
    return static_cast<int>(v);
}

/// The side's group-skill damage bonus (0 without a registry).
float SkillAttScale(int layer) {
    const GroupSkillSides* sides = GroupSkillSides::Current();
    return sides ? sides->mAddSkillAttScale(layer) : 0.0f;
}

NPCUnit* Living(const UnitHandle& h) {
    auto* unit = dynamic_cast<NPCUnit*>(h.Get());
    return unit && !unit->IsDead() ? unit : nullptr;
}

} // namespace

// ---- RecoverHP: a heal at the cast, then every Interval, in fixed steps

bool GroupSkillRecoverHP::Start() {
    if (!CanStart()) return false;
    Enter();
    return true;
}

void GroupSkillRecoverHP::Enter() {
    GroupSkillBase::Enter();
    _start = true;
    Execute(); // the first pulse
}

void GroupSkillRecoverHP::Execute() {
    GroupSkillBase::Execute();
    if (!_target.Exists() || CommonFunction::GameOver()) return;
    const float share = mSkillLevelData->Value / 1000.0f;
    for (const UnitHandle& h : Area(RangeSide::Own))
        if (NPCUnit* unit = Living(h))
            unit->Damage(-Whole(share * float(unit->BattleData->MaxHP())), _attackerLayer, nullptr, nullptr);
}

void GroupSkillRecoverHP::OnFixedUpdate() {
    if (!_start) return;
    if (LifeOver())
        End();
    else if (RepeatDue())
        Execute();
}

void GroupSkillRecoverHP::PlayEffect(GroupSkillEffectData& entry) {
    if (entry.ID == 0) return;
    // The heal's effects stay at the cast place, turned with the aim as it is now.
    const glm::vec3 position =
        _target.Exists() ? _castPosition + _target.Rotation() * entry.Offset : _castPosition;
    wh::SceneObject* fx =
        CommonFunction::GetGroupEffect(entry.ID, nullptr, position, PlaceRotation(entry, _castRotation));
    if (fx) _effects.emplace_back(fx);
}

// ---- ArrowRain: the same damage every Interval while it lasts

bool GroupSkillArrowRain::Start() {
    if (!CanStart()) return false;
    // Fixed now: a later change of the side's bonus does not change the strikes.
    _damage = Whole(mSkillLevelData->Value * (1.0f + SkillAttScale(_attackerLayer)));
    Enter();
    return true;
}

void GroupSkillArrowRain::Enter() {
    GroupSkillBase::Enter();
    _start = true; // the first strike comes with the first tick
}

void GroupSkillArrowRain::Execute() {
    GroupSkillBase::Execute();
    for (const UnitHandle& h : Area(RangeSide::Enemies))
        if (NPCUnit* unit = Living(h)) unit->Damage(_damage, _attackerLayer, nullptr, nullptr);
}

void GroupSkillArrowRain::OnUpdate() {
    if (!_start) return;
    if (LifeOver())
        End();
    else if (RepeatDue())
        Execute();
}

// ---- Thunder: one strike at the cast

bool GroupSkillThunder::Start() {
    if (!CanStart()) return false;
    Enter();
    return true;
}

void GroupSkillThunder::Enter() {
    GroupSkillBase::Enter();
    _start = true;
    Execute(); // the strike
}

void GroupSkillThunder::Execute() {
    GroupSkillBase::Execute();
    const int buff = Whole(mSkillLevelData->Value2);
    const float share = mSkillLevelData->Value / 1000.0f + SkillAttScale(_attackerLayer);
    for (const UnitHandle& h : Area(RangeSide::Enemies)) {
        auto* unit = dynamic_cast<NPCUnit*>(h.Get());
        if (!unit) continue;
        unit->AddBuff(nullptr, buff);
        // The maximum as the buff left it.
        const float damage = mSkillLevelData->Value3 + share * float(unit->BattleData->MaxHP());
        unit->Damage(Whole(damage), _attackerLayer, nullptr, nullptr);
    }
}

void GroupSkillThunder::OnUpdate() {
    if (!_start) return;
    if (LimitedLifeOver()) End();
}

// ---- Trap

bool GroupSkillTrap::Start() {
    Enter();
    return false; // a trap never reports that it started
}

void GroupSkillTrap::Enter() {
    GroupSkillBase::Enter();
    _start = true;
}

void GroupSkillTrap::Execute() {
    GroupSkillBase::Execute();
    Area(RangeSide::Enemies); // found, and left alone
}

void GroupSkillTrap::OnUpdate() {
    if (!_start) return;
    if (LimitedLifeOver())
        End();
    else
        Execute();
}

} // namespace game
