/*
 * Carries a cast skill from its build to its end, whatever its kind. Binding fixes the row, the
 * aim and the cast place, loading copies the effect timeline, and entering stamps the time the
 * timeline is measured from. The tick on the skill's effect clock shows due entries before the
 * kind's own step. Ending returns the effects and last of all leaves the side's control, which may
 * destroy the object.
 */
#include "game/skills/GroupSkillBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/MathUtility.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GamePools.h"
#include "game/framework/PoolMember.h"
#include "game/framework/SoundManager.h"
#include "game/skills/GroupSkillControl.h"

namespace game {

// Must run before LoadData, which reads the row and the aim set here. Only the row's address is
// kept, so the row has to outlive the skill.
void GroupSkillBase::Bind(const wh::GroupSkillUpgradeData& row, GroupSkillTarget target, int attackerLayer,
                          int targetLayer) {
    mSkillLevelData = &row;
    _target = std::move(target);
    _attackerLayer = attackerLayer;
    _targetLayer = targetLayer;
    // The cast place is kept so that effects bound to it, and area tests,
    // still have a place once the aimed unit has died.
    _castPosition = _target.Position();
    _castRotation = _target.Rotation();
}

void GroupSkillBase::LoadData() {
    _effectData.clear();
    if (!mSkillLevelData || wh::ConfigParse::StringIsNull(mSkillLevelData->EffectTypeID)) return;
    const auto config = GroupSkillEffectConfig::Load(mSkillLevelData->EffectTypeID);
    if (!wh::ConfigParse::StringIsNull(mSkillLevelData->Sound) && _target.Exists())
        if (SoundManager* sound = SoundManager::Existing())
            sound->PlayerSound(mSkillLevelData->Sound, _target.Position(), 1.0f, 1.0f);
    if (!config) return;
    for (const GroupSkillEffectData& entry : config->Datas) {
        _effectData.push_back(entry);
        // Each cast plays its whole timeline, whatever an earlier copy did.
        _effectData.back().Summoned = false;
    }
}

// The offset turns with the reference: at (10, 0, 5) turned 90 degrees about Y, an Offset of (0,
// 0, 2) lands at (12, 0, 5).
glm::vec3 GroupSkillBase::PlacePosition(const GroupSkillEffectData& entry, const glm::vec3& refPosition,
                                        const glm::quat& refRotation) {
    return refPosition + refRotation * entry.Offset;
}

// Angles are added axis by axis rather than composed as rotations, so entry.Angle must be in the
// unit and axis order that ToEuler returns.
glm::quat GroupSkillBase::PlaceRotation(const GroupSkillEffectData& entry, const glm::quat& refRotation) {
    return wh::Transform::FromEuler(wh::Transform::ToEuler(refRotation) + entry.Angle);
}

std::vector<NPCUnit*> GroupSkillBase::UnitsInRange(const glm::vec3& centre, float radius, int attackerLayer,
                                                   RangeSide side) {
    std::vector<NPCUnit*> found;
    UnitsInRange(centre, radius, attackerLayer, side, found);
    return found;
}

void GroupSkillBase::UnitsInRange(const glm::vec3& centre, float radius, int attackerLayer, RangeSide side,
                                  std::vector<NPCUnit*>& found) {
    found.clear();
    const auto& units = UnitManager::Instance().mUnits();
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        auto* unit = dynamic_cast<NPCUnit*>(it->Get());
        if (!unit || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) continue;
        const PlayerGroup* group = unit->selfGroup.Get();
        if (!group) continue;
        const bool own = group->mGroupLayer == attackerLayer;
        // Every layer other than the caster's counts as an enemy; the target layer is not asked.
        // With attackerLayer 8, a unit on layer 9 has own = false and is kept for Enemies, skipped
        // for Own.
        if (own != (side == RangeSide::Own)) continue;
        const glm::vec3 size = unit->Size();
        // The ring's height is the unit's own, so only the flat distance decides.
        if (MathUtility::RingHitDefineCollision(centre, 0.0f, 0.0f, size.y, radius,
                                                unit->GetTransform().Position(), unit->Orientation(), size))
            found.push_back(unit);
    }
}

void GroupSkillBase::PlayEffect(GroupSkillEffectData& entry) {
    if (entry.ID == 0) return;
    // The aim's place is read when the entry is shown, not at the cast, so a late entry appears
    // where the aim stands by then.
    const bool follow = entry.EffectRefTrigger == ReferenceTrigger::Attacker && _target.Exists();
    const glm::vec3 refPosition = follow ? _target.Position() : _castPosition;
    const glm::quat refRotation = follow ? _target.Rotation() : _castRotation;
    wh::SceneObject* fx = CommonFunction::GetGroupEffect(
        entry.ID, nullptr, PlacePosition(entry, refPosition, refRotation), PlaceRotation(entry, refRotation));
    if (fx) _effects.emplace_back(fx);
}

void GroupSkillBase::Enter() {
    _time = wh::Time::GameTime();
}

void GroupSkillBase::Execute() {
    // Counts from now, not from the time that was due, so delays add up: with Interval 0.5, a run
    // at 10.03 makes the next one due at 10.53, not 10.5.
    _gapTime = wh::Time::GameTime() + (mSkillLevelData ? mSkillLevelData->Interval : 0.0f);
}

void GroupSkillBase::Exit() {
    ClearEffect();
    _effectData.clear();
}

void GroupSkillBase::UpdateEffect() {
    const float elapsed = wh::Time::GameTime() - _time;
    for (GroupSkillEffectData& entry : _effectData) {
        // The comparison is strict: an entry with SummonTime 0 waits until game time has moved
        // past Enter. Summoned is set before the entry plays, so later ticks skip it even if no
        // effect came back.
        if (entry.Summoned || !(entry.SummonTime < elapsed)) continue;
        entry.Summoned = true;
        PlayEffect(entry);
    }
}

void GroupSkillBase::ClearEffect() {
    GamePools* pools = GamePools::Existing();
    for (wh::Ref<wh::SceneObject>& ref : _effects) {
        wh::SceneObject* fx = ref.Get();
        if (!fx || !pools) continue;
        // An effect that went back to its pool on its own timer is not ours any more.
        const PoolMember* member = fx->GetComponent<PoolMember>();
        if (member && member->IsPooled) continue;
        pools->Despawn(*fx);
    }
    _effects.clear();
}

std::size_t GroupSkillBase::LiveEffectCount() const {
    std::size_t n = 0;
    for (const wh::Ref<wh::SceneObject>& ref : _effects) {
        const wh::SceneObject* fx = ref.Get();
        if (!fx) continue;
        const PoolMember* member = fx->GetComponent<PoolMember>();
        if (!member || !member->IsPooled) ++n;
    }
    return n;
}

// The effect clock only decides which tick plays the timeline; OnUpdate and OnFixedUpdate are both
// called for every running kind.
void GroupSkillBase::TickUpdate() {
    if (Ended_) return;
    if (mEffectClock == EffectClock::Frame) UpdateEffect();
    if (!Ended_) OnUpdate();
}

void GroupSkillBase::TickFixedUpdate() {
    if (Ended_) return;
    if (mEffectClock == EffectClock::FixedStep) UpdateEffect();
    if (!Ended_) OnFixedUpdate();
}

void GroupSkillBase::End() {
    if (Ended_) return;
    // Set before Exit, so an End reached again from inside Exit or the removal returns at once.
    Ended_ = true;
    Exit();
    // Removal may drop the last reference to this skill, so the link is cut first and no member
    // may be touched after the call.
    if (GroupSkillControl* owner = Owner_) {
        Owner_ = nullptr;
        owner->RemoveGroupSkill(this);
    }
}

} // namespace game
