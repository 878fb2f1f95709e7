/*
 * Takes a menu-battle unit from spawn to recycling. Animation and movement are forwarded to its
 * UnitCharacter and decisions to its WarExerciseUnitAI, while hit points, cooldowns and buffs are
 * handled here. InitNPCData has to come before Init, which fills BattleData from the kind row. A
 * hit enters through Hurt, passes the protection flags in Damage and may end in Dead; the
 * character later calls mDeadFinish, which hands the unit back to its group. Character is
 * optional, and calls to it are skipped without one.
 */
#include "game/battle/WarExerciseUnit.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/BuffList.h"
#include "game/battle/EffectTint.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/WarExerciseGroup.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/battle/WarExerciseUnitAI.h"
#include "game/framework/CommonFunction.h"
#include "game/skills/BuffBase.h"
#include "game/skills/BuffFactory.h"

namespace game {

std::uint32_t WarExerciseUnit::NPCID() const {
    return nPCData ? nPCData->ID : 0;
}
bool WarExerciseUnit::IsDead() const {
    return Character && Character->IsDead();
}
bool WarExerciseUnit::IsFreeze() const {
    return Character && Character->IsFreeze();
}
bool WarExerciseUnit::IsDizziness() const {
    return Character && Character->IsDizziness();
}
glm::vec3 WarExerciseUnit::Size() const {
    return Character ? Character->Size() : Unit::Size();
}
WarExerciseGroup* WarExerciseUnit::Side() const {
    return warExerciseGroup.Get();
}

// The character is linked before the AI because AIInit copies unit->Character. mDeadFinish
// captures this, so the unit must outlive any death the character still has to finish.
void WarExerciseUnit::Awake() {
    Character = GetObject().GetComponent<UnitCharacter>();
    if (Character) {
        Character->SetUnit(this);
        Character->mDeadFinish = [this] { DistroyUnit(); };
    }
    warExerciseUnitAI = GetObject().GetComponent<WarExerciseUnitAI>();
    if (warExerciseUnitAI) warExerciseUnitAI->AIInit(this);
}

// Both protection flags are cleared even when Init fails, so SetCanHit belongs after this call.
// Buffs leave before BattleData is refilled; whatever their exit does to the attributes is then
// replaced by the fresh ones.
bool WarExerciseUnit::Init(int level, const WarExerciseSkills& skills) {
    _canHurt = false;
    _canHit = false;
    if (!nPCData) {
        wh::Log::Error("menu-battle unit without a kind cannot be initialised: " + GetObject().Name());
        return false;
    }
    mNPCLevelData = CommonFunction::GetNPCLevelData(nPCData->ID, level);
    if (!mNPCLevelData) {
        wh::Log::Error("unit level row missing: " +
                       std::to_string(CommonFunction::NPCLevelID(nPCData->ID, std::uint32_t(level))));
        return false;
    }
    ExitAllBuff();
    BattleData->Init(*nPCData, *mNPCLevelData);
    BattleData->InitSkill(skills);
    unitLevel = level;
    if (Character) {
        Character->InitBaseSpeed(mNPCLevelData->Speed);
        Character->SetNavRadius(nPCData->NavSize);
        Character->SetMoveState(EMoveState::Idle);
    }
    return true;
}

void WarExerciseUnit::EnableNavMeshAgent() {
    if (Character) Character->EnableNavMeshAgent();
}

// ChangeSpeed takes a difference, so the wanted speed is turned into one. With base 4, current 3
// and value 0.5 the delta is 4 * 0.5 - 3 = -1. Repeated calls do not compound, since the target is
// measured from the base speed.
void WarExerciseUnit::ChangeSpeedPer(float value) {
    if (Character) Character->ChangeSpeed(Character->mBaseSpeed() * value - Character->mSpeed());
}

wh::Transform* WarExerciseUnit::Head() {
    // headLooked_ also remembers a failed search, so a model without the part is not searched
    // again. Nothing is recorded while Character is missing.
    if (!headLooked_ && Character) {
        headTransform = Character->FindPart("Head");
        headLooked_ = true;
    }
    return headTransform;
}

void WarExerciseUnit::ActionEvent(const EventData& event) {
    if (!event.FaceTarget || !Character) return;
    Unit* target = mAttTarget.Get();
    // A lost or dead target is replaced by the system's pick for this event only; mAttTarget
    // itself is left alone. Facing itself would give no direction, hence the self test below.
    if (!target || target->IsDead()) {
        WarExerciseSystem* system = WarExerciseSystem::Existing();
        target = system ? system->FindClosestAngleEnemy(this) : nullptr;
    }
    if (target && target != this) Character->FaceTo(target->GetTransform().Position());
}

void WarExerciseUnit::Hurt(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill) {
    if (!skill || !attacker || IsDead()) return;
    // A summoned attacker acts for its summoner, who becomes the source of both buffs and receives
    // the self buff. One CheckAddBuff on the target's buff decides about both.
    Unit* credited = attacker->Summoner() ? attacker->Summoner() : attacker;
    if (hit.TriggerBuff && CheckAddBuff(credited, skill->BuffID)) {
        credited->AddBuff(credited, skill->SelfBuffID);
        AddBuff(credited, skill->BuffID);
    }
    // The attack values only decide whether the hit damages at all: 1 and 500 both cost HitDamage,
    // while zero in both costs nothing.
    if (skill->SkillAttackValue > 0 || skill->SkillAttack > 0) Damage(HitDamage, 0, nullptr, nullptr);
}

void WarExerciseUnit::Damage(int damage, int, PlayerGroup*, Unit*) {
    // Only positive damage is stopped by the flags, so healing (a negative value) still reaches a
    // protected unit.
    if (IsDead() || (damage > 0 && (_canHurt || _canHit))) return;
    BattleUnitData& d = *BattleData;
    // At 15 HP a hit of 20 gives 0 and leads to Dead; at 90 of 100 a heal of 20 is cut to 100.
    d.NowHP = std::min(std::max(0, d.NowHP - damage), d.MaxHP());
    if (d.NowHP > 0) return;
    Dead();
    wh::Transform* head = Head();
    const wh::Transform& self = GetTransform();
    CommonFunction::GetEffect("E_Coin", nullptr, head ? head->Position() : self.Position(), self.Rotation());
}

void WarExerciseUnit::Dead() {
    // IsDead asks the character, so the unit still counts as alive while its buffs exit.
    ExitAllBuff();
    if (Character) Character->Dead();
}

void WarExerciseUnit::Born() {
    if (!Character) return;
    Character->Born();
    const wh::Transform& t = GetTransform();
    CommonFunction::GetPEffect(10001, &GetTransform(), t.Position(), t.Rotation());
    wh::Transform* head = Head();
    // Kept so that Activate can remove this effect again; the other effect spawned here is not
    // tracked.
    FreezeEffect = wh::Ref<wh::SceneObject>(CommonFunction::GetPEffect(
        10002, &GetTransform(), head ? head->Position() : t.Position(), t.Rotation()));
}

void WarExerciseUnit::Activate() {
    if (!Character) return;
    if (const WarExerciseGroup* side = Side()) Character->ChangeColor(side->RoleColor);
    Character->Activate();
    if (wh::SceneObject* freeze = FreezeEffect.Get()) DespawnEffect(*freeze);
    FreezeEffect.Reset();
    const wh::Transform& t = GetTransform();
    CommonFunction::GetPEffect(10003, &GetTransform(), t.Position(), t.Rotation());
}

void WarExerciseUnit::Dizziness(bool on) {
    if (Character) Character->Dizziness(on);
}

void WarExerciseUnit::ChangeSpeed(float delta) {
    if (Character) Character->ChangeSpeed(delta);
}

void WarExerciseUnit::ChangeBattleState(EBattleState state) {
    _battleState = state;
    if (warExerciseUnitAI) warExerciseUnitAI->ChangeBattleState(state);
}

void WarExerciseUnit::Action(int skillId) {
    BattleData->SetCD(skillId);
}

bool WarExerciseUnit::CheckAddBuff(Unit* attacker, int buffId) const {
    return BuffList::CanAdd(Buffs, attacker, buffId);
}

void WarExerciseUnit::AddBuff(Unit* attacker, int buffId) {
    if (buffId == 0 || IsDead()) return;
    std::shared_ptr<BuffBase> buff = BuffFactory::CreateBuff(std::uint32_t(buffId), attacker, *this);
    // The first application runs during creation, so a buff can be over before it is stored.
    if (!buff || buff->HasExited()) return;
    if (IsDead()) { // the first application killed the unit
        buff->ExitBuff();
        return;
    }
    Buffs.push_back(buff);
}

void WarExerciseUnit::RemoveBuff(BuffBase* buff) {
    // Matched by object, not by id: the same buff id from another attacker stays.
    std::erase_if(Buffs, [&](const std::shared_ptr<BuffBase>& b) { return b.get() == buff; });
}

void WarExerciseUnit::ExitAllBuff() {
    BuffList::ExitAll(Buffs);
}

void WarExerciseUnit::DistroyUnit() {
    for (const auto& effect : _effectObjects)
        if (wh::SceneObject* o = effect.Get()) GetObject().GetWorld().Destroy(*o);
    _effectObjects.clear();
    // Effects are gone before the group takes the unit back, so none follow it into its next use.
    // Without a group the object is merely switched off.
    if (WarExerciseGroup* side = Side())
        side->RecycleUnit(*this);
    else
        GetObject().SetActive(false);
}

void WarExerciseUnit::Update() {
    // A dead or frozen unit gives its buffs no tick, in this pass or the fixed one. The last
    // argument of Tick tells the two passes apart, and BuffPass_ is the list they share.
    if (IsDead() || IsFreeze() || Buffs.empty()) return;
    BuffList::Tick(Buffs, BuffPass_, *this, false);
}

void WarExerciseUnit::FixedUpdate() {
    if (IsDead() || IsFreeze() || Buffs.empty()) return;
    BuffList::Tick(Buffs, BuffPass_, *this, true);
}

} // namespace game
