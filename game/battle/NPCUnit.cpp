// NPCUnit: set-up, state, buffs and the per-frame work. Hits, damage and
// death are in NPCUnit.Damage.cpp.
#include "game/battle/NPCUnit.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/BuffList.h"
#include "game/battle/EffectTint.h"
#include "game/battle/GroupControl.h"
#include "game/battle/HP.h"
#include "game/battle/HPProItem.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitAIControler.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/UnitManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/skills/BuffBase.h"
#include "game/skills/BuffFactory.h"

namespace game {

std::uint32_t NPCUnit::NPCID() const {
    return nPCData ? nPCData->ID : 0;
}
int NPCUnit::NPCType() const {
    return nPCData ? nPCData->NPCType : 0;
}
// A unit without a character reads as neither dead, frozen nor stunned, and as not controllable.
// The guards in AddBuff and Update therefore let such a unit through.
bool NPCUnit::IsDead() const {
    return Character && Character->IsDead();
}
bool NPCUnit::IsFreeze() const {
    return Character && Character->IsFreeze();
}
bool NPCUnit::IsDizziness() const {
    return Character && Character->IsDizziness();
}
bool NPCUnit::CanControl() const {
    return Character && Character->CanControl();
}
glm::vec3 NPCUnit::Size() const {
    return Character ? Character->Size() : Unit::Size();
}

void NPCUnit::Awake() {
    Character = GetObject().GetComponent<UnitCharacter>();
    if (!Character) Character = GetObject().GetComponentInChildren<UnitCharacter>(true);
    if (Character) {
        Character->SetUnit(this);
        // The character reports the end of its death through this callback. It captures the bare
        // unit pointer, so it must not run after the unit is gone.
        Character->mDeadFinish = [this] { DistroyUnit(); };
    }
}

void NPCUnit::InitNPCData(const wh::NPCData& row) {
    // The row is kept by address, not copied, so it must outlive the unit. Init fails without it,
    // so this call comes first.
    nPCData = &row;
    _isPasue = false;
}

bool NPCUnit::Init(int level, const wh::OrderedMap<std::uint32_t, std::int32_t>& skills,
                   const wh::AttributeData* help) {
    _canHurt = false;
    if (!nPCData) {
        wh::Log::Error("unit without a kind cannot be initialised: " + GetObject().Name());
        return false;
    }
    // The level row is looked up before anything in BattleData changes, so a failed Init leaves
    // the old attributes, level and buffs in place.
    mNPCLevelData = CommonFunction::GetNPCLevelData(nPCData->ID, level);
    if (!mNPCLevelData) {
        wh::Log::Error("unit level row missing: " +
                       std::to_string(CommonFunction::NPCLevelID(nPCData->ID, std::uint32_t(level))));
        return false;
    }
    // Buffs of an earlier life (a unit recycled without dying) read their owner
    // as none: ending them only returns their effects to the pools.
    ExitAllBuff();
    // Because those buffs no longer reach their owner, ending them lets go of no holds, and the
    // counts are cleared by hand. A leftover 1 would go to 2 with the next stun and back to 1 at
    // its end, leaving the unit stunned.
    DizzinessHolders_ = 0;
    InvincibleHolders_ = 0;
    BattleData->Init(*nPCData, *mNPCLevelData);
    BattleData->AddHeroHelp(help);
    BattleData->InitSkill(skills);
    unitLevel = level;
    if (Character) {
        Character->InitBaseSpeed(mNPCLevelData->Speed);
        Character->SetNavRadius(nPCData->NavSize);
        Character->SetMoveState(EMoveState::Idle);
    }
    return true;
}

void NPCUnit::SetEquipData(const std::array<wh::SlotData, 6>& equips) {
    std::vector<const wh::EquipDegreeData*> degrees;
    std::vector<const wh::EquipLevelData*> levels;
    const auto& tables = wh::ConfigManager::Instance();
    // The two lists need not line up: a slot without an id or a degree row adds nothing, and one
    // without a level row adds only its degree. Six slots with two empty and one missing its level
    // row give four degrees and three levels.
    for (const wh::SlotData& slot : equips) {
        if (slot.DegreeID == 0) continue;
        const wh::EquipDegreeData* degree =
            tables.EquipDegreeData ? tables.EquipDegreeData->GetData(slot.DegreeID) : nullptr;
        if (!degree) continue;
        degrees.push_back(degree);
        const wh::EquipLevelData* lv = CommonFunction::GetEquipLevelData(
            degree->LevelType, std::int32_t(slot.Level), degree->ColorType, degree->StarNum);
        if (lv)
            levels.push_back(lv);
        else
            wh::Log::Error("配置错误");
    }
    BattleData->SetEquipData(degrees, levels);
}

void NPCUnit::SetAIControler(UnitAIControler* ai) {
    AIControler = wh::Ref<UnitAIControler>(ai);
    if (ai) ai->AIInit(this);
}

void NPCUnit::SetHpPro(HPProItem* bar) {
    HpPro = wh::Ref<HPProItem>(bar);
    if (!bar) return;
    const PlayerGroup* group = selfGroup.Get();
    const bool own = group && group->IsLocalPlayer();
    // The maximum is raised to at least 1, so a unit with no HP attribute cannot cause a division
    // by zero; 50 of 200 HP gives 0.25.
    bar->SetValue(float(BattleData->NowHP) / float(std::max(1, BattleData->MaxHP())), own);
    bar->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    bar->GetTransform().SetLocalScale(glm::vec3(1.0f));
    bar->GetObject().SetActive(true);
}

void NPCUnit::UseSkill(int skillId, const std::function<void(bool)>& callback) {
    if (!Character) return;
    bool queued = false;
    // CheckCD and Action run only after the three state checks pass. The cooldown starts below
    // only for a skill that was queued, so a refusal costs none.
    if (!IsDead() && !IsDizziness() && !IsFreeze() && BattleData->CheckCD(skillId))
        queued = Character->Action(skillId, false);
    if (queued) {
        BattleData->SetCD(skillId);
        const wh::SkillData* row = BattleData->GetSkillData(skillId);
        GroupControl* control = GroupControl::Existing();
        if (row && control) control->OnUseHeroSkill(*row, *this);
    }
    if (callback) callback(queued);
}

void NPCUnit::PlayCheer() {
    if (Character) Character->PlayCheer(true);
}

void NPCUnit::EnableNavMeshAgent() {
    if (Character) Character->EnableNavMeshAgent();
}

void NPCUnit::ChangeSpeedPer(float fraction) {
    // The fraction is taken of the base speed and not of the current one, so repeated calls do not
    // multiply: with a base of 4, 0.5 passes 2 every time.
    if (Character) Character->ChangeSpeed(Character->mBaseSpeed() * fraction);
}

void NPCUnit::OnPause(bool pause) {
    _isPasue = pause;
    if (Character && !Character->IsDead()) Character->OnPause(pause);
    if (UnitAIControler* ai = AIControler.Get()) ai->SetmEnable(!pause);
}

bool NPCUnit::CheckAddBuff(Unit* attacker, int buffId) const {
    return BuffList::CanAdd(Buffs, attacker, buffId);
}

void NPCUnit::ExitAllBuff() {
    BuffList::ExitAll(Buffs);
}

void NPCUnit::AddBuff(Unit* attacker, int buffId) {
    if (buffId == 0 || IsDead()) return;
    Unit* giver = dynamic_cast<NPCUnit*>(attacker) ? attacker : nullptr;
    std::shared_ptr<BuffBase> buff = BuffFactory::CreateBuff(std::uint32_t(buffId), giver, *this);
    // A buff can be over as soon as it is created; listing it then would leave an ended buff in
    // Buffs.
    if (!buff || buff->HasExited()) return;
    // The first application may have killed the unit, which ended its listed
    // buffs already: this one ends too instead of joining a dead unit's list.
    if (IsDead()) {
        buff->ExitBuff();
        return;
    }
    Buffs.push_back(buff);
    if (HPProItem* bar = HpPro.Get(); bar && !buff->IsPermanent()) bar->AddBuff(*buff);
}

void NPCUnit::RemoveBuff(BuffBase* buff) {
    // The list may hold the buff's last reference while the buff is ending:
    // it stays alive until its icon is gone too.
    std::shared_ptr<BuffBase> leaving;
    for (auto it = Buffs.begin(); it != Buffs.end(); ++it)
        if (it->get() == buff) {
            leaving = std::move(*it);
            Buffs.erase(it);
            break;
        }
    // The icon is taken off even when the buff was not in the list, for instance one that ended
    // before AddBuff listed it.
    if (HPProItem* bar = HpPro.Get(); bar && buff) bar->RemoveBuff(*buff);
}

void NPCUnit::Update() {
    // Buffs are not ticked while the unit is dead or frozen. BuffPass_ holds the list as the tick
    // began, so a buff that leaves through RemoveBuff can change Buffs during the pass.
    if (IsDead() || IsFreeze() || Buffs.empty()) return;
    BuffList::Tick(Buffs, BuffPass_, *this, false);
}

void NPCUnit::FixedUpdate() {
    if (IsDead() || IsFreeze() || Buffs.empty()) return;
    BuffList::Tick(Buffs, BuffPass_, *this, true);
}

void NPCUnit::ActionEvent(const EventData& event) {
    if (!event.FaceTarget || !AIControler.Get()) return;
    // A target already held is kept, and a search is made only when the handle yields none. A held
    // target that has died is not replaced here: the check below returns and the unit keeps its
    // facing.
    if (!mAttTarget.Get()) {
        Unit* closest = UnitManager::Instance().FindClosestAngleEnemy(*this);
        if (!closest || closest == this || closest->IsDead()) return;
        mAttTarget = UnitHandle(closest);
    }
    Unit* target = mAttTarget.Get();
    if (!target || target == this || target->IsDead()) return;
    if (Character) Character->FaceTo(target->GetTransform().Position());
}

void NPCUnit::Born() {
    // The old army is dropped even when there is no character. selfGroup has to be set again
    // before Activate, or the unit does not take its army's colour.
    selfGroup.Reset();
    if (!Character) return;
    Character->Born();
    const wh::Transform& t = GetTransform();
    CommonFunction::GetPEffect(10001, &GetTransform(), t.Position(), t.Rotation());
    // The head is looked up once and kept for later births; when none is found, the effect appears
    // at the unit's own position.
    if (!headTransform) {
        wh::Transform* head = Character->FindPart("Head");
        headTransform = head ? head : GetTransform().Find("Head");
    }
    const glm::vec3 at = headTransform ? headTransform->Position() : t.Position();
    FreezeEffect =
        wh::Ref<wh::SceneObject>(CommonFunction::GetPEffect(10002, &GetTransform(), at, t.Rotation()));
}

void NPCUnit::Activate() {
    if (!Character) return;
    if (const PlayerGroup* group = selfGroup.Get()) Character->ChangeColor(group->GroupColor());
    Character->Activate();
    if (wh::SceneObject* freeze = FreezeEffect.Get()) DespawnEffect(*freeze);
    FreezeEffect.Reset();
    const wh::Transform& t = GetTransform();
    CommonFunction::GetPEffect(10003, &GetTransform(), t.Position(), t.Rotation());
}

void NPCUnit::Dizziness(bool on) {
    // Two stuns and one release leave a count of 1, so the unit stays stunned. A release at 0 is
    // ignored, since a negative count would swallow the next stun.
    if (on)
        ++DizzinessHolders_;
    else if (DizzinessHolders_ > 0)
        --DizzinessHolders_;
    if (Character) Character->Dizziness(DizzinessHolders_ > 0);
}

void NPCUnit::SetInvincible(bool v) {
    if (v)
        ++InvincibleHolders_;
    else if (InvincibleHolders_ > 0)
        --InvincibleHolders_;
    _canHurt = InvincibleHolders_ > 0;
}

void NPCUnit::ChangeSpeed(float delta) {
    if (Character) Character->ChangeSpeed(delta);
}

void NPCUnit::ChangeGroup(PlayerGroup* target) {
    targetGroup = GroupHandle(target);
}

void NPCUnit::ChangeBattleState(EBattleState state) {
    _battleState = state;
    if (UnitAIControler* ai = AIControler.Get()) ai->ChangeBattleState(state);
}

void NPCUnit::Action(int skillId) {
    BattleData->SetCD(skillId);
}

void NPCUnit::DistroyUnit() {
    // The base runs first, while selfGroup still names the army; the handle is let go only
    // afterwards.
    Unit::DistroyUnit();
    selfGroup.Reset();
}

glm::vec3 NPCUnit::HPPosition() const {
    if (Character)
        if (const wh::Transform* part = Character->FindPart(wh::GlobalConst::HPPOS_NAME))
            return part->Position();
    return GetTransform().Position();
}

} // namespace game
