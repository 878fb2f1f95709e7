// The aura kinds: DecSpeed, IncAtt and Invincible hold their change on the
// units of their area, updated every Interval, and give it back to each unit
// that leaves and to every unit still there when the aura ends.
#include "engine/core/Time.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/UnitCharacter.h"
#include "game/skills/GroupSkillActive.h"

namespace game {

namespace {

NPCUnit* Living(const UnitHandle& h) {
    auto* unit = dynamic_cast<NPCUnit*>(h.Get());
    return unit && !unit->IsDead() ? unit : nullptr;
}

bool Holds(const std::vector<GroupSkillAura::Held>& held, const Unit* unit) {
    for (const GroupSkillAura::Held& h : held)
        if (h.Unit.Get() == unit) return true;
    return false;
}

bool Contains(const std::vector<UnitHandle>& units, const Unit* unit) {
    for (const UnitHandle& h : units)
        if (h.Get() == unit) return true;
    return false;
}

} // namespace

void GroupSkillAura::Enter() {
    GroupSkillBase::Enter();
    _start = true;
}

void GroupSkillAura::ReleaseHeld(Held& held) {
    // A unit that died keeps the change: its next life starts from its row.
    // One that went back to the pool reads as none here.
    if (NPCUnit* unit = Living(held.Unit)) Release(*unit, held.Amount);
    held.Unit.Reset();
}

void GroupSkillAura::Execute() {
    GroupSkillBase::Execute();
    const std::vector<UnitHandle>& current = Area(Side());
    // Leavers: held, and no longer in the area (a unit of an earlier life
    // always reads as gone). Their release comes before any newcomer is
    // affected, as the held list is rebuilt from the area.
    Next_.clear();
    for (Held& held : _owerUnits) {
        Unit* unit = held.Unit.Get();
        if (unit && Contains(current, unit) && !Holds(Next_, unit))
            Next_.push_back(held);
        else
            ReleaseHeld(held);
    }
    for (const UnitHandle& h : current) {
        Unit* unit = h.Get();
        if (!unit || Holds(Next_, unit)) continue;
        NPCUnit* living = Living(h);
        if (!living) continue;
        Held held;
        held.Unit = h;
        held.Amount = Affect(*living);
        Next_.push_back(held);
    }
    _owerUnits.swap(Next_);
}

void GroupSkillAura::OnUpdate() {
    if (!_start) return;
    if (LimitedLifeOver())
        End();
    else if (RepeatDue())
        Execute();
}

void GroupSkillAura::Exit() {
    for (Held& held : _owerUnits)
        ReleaseHeld(held);
    _owerUnits.clear();
    GroupSkillBase::Exit();
}

// ---- DecSpeed

bool GroupSkillDecSpeed::Start() {
    if (!CanStart()) return false;
    Enter(); // the first update comes with the first tick
    return true;
}

float GroupSkillDecSpeed::Affect(NPCUnit& unit) {
    if (!unit.Character) return 0;
    const float slow = unit.Character->mBaseSpeed() * mSkillLevelData->Value / 1000.0f;
    unit.ChangeSpeed(-slow);
    return slow;
}

void GroupSkillDecSpeed::Release(NPCUnit& unit, float amount) {
    unit.ChangeSpeed(amount);
}

// ---- IncAtt

bool GroupSkillIncAtt::Start() {
    if (!CanStart()) return false;
    _perAtt = mSkillLevelData->Value / 1000.0f;
    Enter();
    Execute(); // the units inside at the cast
    return true;
}

float GroupSkillIncAtt::Affect(NPCUnit& unit) {
    unit.BattleData->ChangePerAtt(_perAtt);
    unit.BattleData->FixAtt();
    return _perAtt;
}

void GroupSkillIncAtt::Release(NPCUnit& unit, float amount) {
    unit.BattleData->ChangePerAtt(-amount);
    unit.BattleData->FixAtt();
}

// ---- Invincible

bool GroupSkillInvincible::Start() {
    if (!CanStart()) return false;
    Enter();
    Execute();
    return true;
}

float GroupSkillInvincible::Affect(NPCUnit& unit) {
    unit.SetInvincible(true); // one holder more: a shield buff on the unit keeps its own
    return 0;
}

void GroupSkillInvincible::Release(NPCUnit& unit, float) {
    unit.SetInvincible(false);
}

} // namespace game
