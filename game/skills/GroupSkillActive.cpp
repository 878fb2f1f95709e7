// The shared timing of the active kinds, their makers, and the kinds that
// act on a whole side or summon soldiers (IncSpeed, Hellfire, UnderWorldSoldier).
#include "game/skills/GroupSkillActive.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/BattleLog.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/UnitManager.h"
#include "game/framework/CommonFunction.h"

namespace game {

namespace {

template <class T> GroupSkillFactory::ActiveMaker MakerOf() {
    return [](const wh::GroupSkillUpgradeData& row, const GroupSkillTarget& target, int attackerLayer,
              int targetLayer, const GroupSkillFactory::StartCallback& callback) -> std::shared_ptr<GroupSkillBase> {
        return GroupSkillBase::Create<T>(row, target, attackerLayer, targetLayer, callback);
    };
}

/// Design values taken as whole numbers are cut toward zero.
int Whole(float v) {
    return static_cast<int>(v);
}

/// Where a summon goes: the aimed unit's or group's place in the scene.
wh::Transform* TargetTransform(const GroupSkillTarget& target) {
    if (Unit* u = target.TargetUnit.Get()) return &u->GetTransform();
    if (PlayerGroup* g = target.TargetGroup.Get()) return &g->GetTransform();
    return nullptr;
}

} // namespace

std::map<wh::GroupSkillType, GroupSkillFactory::ActiveMaker> GroupSkillActive::Makers() {
    using T = wh::GroupSkillType;
    return {
        {T::IncSpeed, MakerOf<GroupSkillIncSpeed>()},
        {T::RecoverHP, MakerOf<GroupSkillRecoverHP>()},
        {T::ArrowRain, MakerOf<GroupSkillArrowRain>()},
        {T::DecSpeed, MakerOf<GroupSkillDecSpeed>()},
        {T::IncAtt, MakerOf<GroupSkillIncAtt>()},
        {T::Invincible, MakerOf<GroupSkillInvincible>()},
        {T::Thunder, MakerOf<GroupSkillThunder>()},
        {T::Trap, MakerOf<GroupSkillTrap>()},
        {T::Hellfire, MakerOf<GroupSkillHellFire>()},
        {T::UnderWorldSoldier, MakerOf<GroupSkillUnderWorldSoldier>()},
    };
}

// ---- shared timing

bool GroupSkillTimed::CanStart() const {
    return _target.Exists() && !CommonFunction::GameOver();
}

float GroupSkillTimed::Elapsed() const {
    return wh::Time::GameTime() - _time;
}

bool GroupSkillTimed::RepeatDue() const {
    return mSkillLevelData->Interval > 0 && wh::Time::GameTime() >= _gapTime;
}

bool GroupSkillTimed::LifeOver() const {
    return Elapsed() >= mSkillLevelData->LifeTime;
}

bool GroupSkillTimed::LimitedLifeOver() const {
    return mSkillLevelData->LifeTime > 0 && Elapsed() >= mSkillLevelData->LifeTime;
}

const std::vector<UnitHandle>& GroupSkillTimed::Area(RangeSide side) {
    UnitsInRange(_castPosition, mSkillLevelData->Radius, _attackerLayer, side, Found_);
    Area_.clear();
    for (NPCUnit* unit : Found_)
        Area_.emplace_back(unit);
    return Area_;
}

// ---- IncSpeed: one buff for every unit of the side

bool GroupSkillIncSpeed::Start() {
    if (!_target.Exists() || CommonFunction::GameOver()) return false;
    Enter();
    Execute();
    return true;
}

void GroupSkillIncSpeed::Execute() {
    GroupSkillBase::Execute();
    if (!_target.Exists() || CommonFunction::GameOver()) return;
    // No radius: the whole side, newest unit first. Handles, so a unit that a
    // buff's first application kills meanwhile is simply passed over.
    std::vector<UnitHandle> side;
    const auto& units = UnitManager::Instance().mUnits();
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        auto* unit = dynamic_cast<NPCUnit*>(it->Get());
        if (!unit || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) continue;
        const PlayerGroup* group = unit->selfGroup.Get();
        if (group && group->mGroupLayer == _attackerLayer) side.emplace_back(unit);
    }
    const int buff = Whole(mSkillLevelData->Value2);
    for (const UnitHandle& h : side)
        if (Unit* unit = h.Get()) unit->AddBuff(nullptr, buff);
}

// ---- Hellfire: one soldier for the lifetime

bool GroupSkillHellFire::Start() {
    if (!CanStart()) return false;
    Enter();
    Execute();
    _start = true;
    return true;
}

void GroupSkillHellFire::Execute() {
    GroupSkillBase::Execute();
    if (!_target.Exists()) return;
    RoleSpawner* spawner = RoleSpawner::Instance();
    if (!spawner) {
        BattleLog::ReportOnce("no soldier spawner: a Hellfire cast summons nobody");
        return;
    }
    NPCUnit* soldier =
        spawner->CreateSoldierForType(static_cast<std::uint32_t>(Whole(mSkillLevelData->Value)),
                                      Whole(mSkillLevelData->Value2), TargetTransform(_target), _attackerLayer);
    _unit = UnitHandle(soldier);
    if (!soldier) return;
    // Its effects go where the soldier came.
    _castPosition = soldier->GetTransform().Position();
    _castRotation = soldier->GetTransform().Rotation();
}

void GroupSkillHellFire::OnUpdate() {
    if (!_start) return;
    if (LifeOver()) End();
}

void GroupSkillHellFire::Exit() {
    // The summoned soldier lives as long as the skill.
    if (auto* soldier = dynamic_cast<NPCUnit*>(_unit.Get()); soldier && !soldier->IsDead()) soldier->Dead();
    _unit.Reset();
    GroupSkillBase::Exit();
}

// ---- UnderWorldSoldier: soldiers that stay

bool GroupSkillUnderWorldSoldier::Start() {
    if (!_target.Exists() || CommonFunction::GameOver()) return false;
    Enter();
    return true;
}

void GroupSkillUnderWorldSoldier::Enter() {
    Execute();
    // Everything happened at once: the skill is over before it would run.
    End();
}

void GroupSkillUnderWorldSoldier::Execute() {
    GroupSkillBase::Execute();
    RoleSpawner* spawner = RoleSpawner::Instance();
    if (!spawner) {
        BattleLog::ReportOnce("no soldier spawner: an UnderWorldSoldier cast summons nobody");
        return;
    }
    spawner->CreateSoldierForGroupIdx(Whole(mSkillLevelData->Value), TargetTransform(_target));
}

} // namespace game
