// UnitManager: the effects, hit tests and summons the attack states ask for.
#include <cmath>
#include <string>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/MathUtility.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/SkillTargetSearch.h"
#include "game/battle/SkillUnit.h"
#include "game/battle/SkillUnitAIControler.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/UnitManager.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"

namespace game {

namespace {

/// The developer's view of an attack box; off in every build flow.
void ShowDebugBox(const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& size) {
    if (!wh::GlobalConst::DEBUG_BOUNDING_BOX_ISOPEN) return;
    wh::SceneObject* box = CommonFunction::CreateSoldier(
        std::string("Debug/") + wh::GlobalConst::RESOURCE_DEBUG_NAME_ATTACKBOX, nullptr);
    if (!box) return;
    box->GetTransform().SetPosition(centre);
    box->GetTransform().SetRotation(rotation);
    box->GetTransform().SetLocalScale(size);
}

} // namespace

// The offset is turned by the attacker's rotation, so a box authored ahead of the unit stays ahead
// of it when it turns. An unrotated attacker at (2, 0, 3) with Offset (0, 1, 2) gives the centre
// (2, 1, 5).
glm::vec3 UnitManager::HitCentre(const HitData& hit, const Unit& attacker) {
    const wh::Transform& t = attacker.GetTransform();
    return t.Position() + t.Rotation() * hit.Offset;
}

// The follow type settles two separate things: the parent handed to the effect, and whether the
// unit keeps the effect through AddEffectObj. Local gives both, World neither. Part always parents
// to the unit, but the unit keeps the effect only when it is bodied.
void UnitManager::PlaceEffect(const EffectData& effect, Unit& user, bool bodied, UnitCharacter* character) {
    wh::Transform& self = user.GetTransform();
    wh::Transform* parent = nullptr;
    glm::vec3 position = self.Position();
    glm::quat rotation = self.Rotation();
    bool attach = false;
    switch (effect.Type) {
    case EEffectFollowType::Local:
        parent = &self;
        attach = true;
        break;
    case EEffectFollowType::World:
        break;
    case EEffectFollowType::Part:
        parent = &self;
        if (bodied) {
            attach = true;
            // A part name that is not found falls back to the unit's own position and rotation
            // instead of dropping the effect.
            if (character)
                if (wh::Transform* part = character->FindPart(effect.Part)) {
                    parent = part;
                    position = part->Position();
                    rotation = part->Rotation();
                }
        }
        break;
    }
    // The offset turns with the unit even when the effect starts at a part, so a part's own
    // rotation changes how the effect is turned but not where it is moved to. An unrotated unit at
    // (10, 0, 5) with Offset (0, 1, 2) puts it at (10, 1, 7).
    position += self.Rotation() * effect.Offset;
    // Angle is added axis by axis to the Euler angles. Multiplying the quaternions instead would
    // give another result as soon as more than one axis is involved.
    rotation = wh::Transform::FromEuler(wh::Transform::ToEuler(rotation) + effect.Angle);
    wh::SceneObject* fx = CommonFunction::GetEffect(effect.EffectID, parent, position, rotation);
    if (fx && attach) user.AddEffectObj(*fx);
}

void UnitManager::PlaceHitEffect(int effectId, const Unit& target, const UnitCharacter* character,
                                 wh::Transform* parent) {
    const wh::Transform& t = target.GetTransform();
    glm::vec3 at = t.Position();
    if (character)
        if (const wh::Transform* hint = character->mHintEffectPart()) at = hint->Position();
    CommonFunction::GetEffect(effectId, parent, at, t.Rotation());
}

// Neither group nor death is checked here; the caller has to pick a living target. Both centre and
// yaw come from the attacker at the moment of the call.
bool UnitManager::HurtIfTouched(const HitData& hit, Unit& attacker, const wh::SkillLevel* skill,
                                Unit& target) {
    const glm::vec3 centre = HitCentre(hit, attacker);
    if (!MathUtility::RectangleHitDefineCollision(centre, attacker.Orientation(), hit.Size,
                                                  target.GetTransform().Position(), target.Orientation(),
                                                  target.Size()))
        return false;
    target.Hurt(hit, &attacker, skill);
    return true;
}

void UnitManager::PlayEffect(const EffectData& effect, Unit* user) {
    if (effect.EffectID == 0 || !user || user->IsDead()) return;
    auto* npc = dynamic_cast<NPCUnit*>(user);
    PlaceEffect(effect, *user, npc != nullptr, npc ? npc->Character : nullptr);
}

// Unlike the effect-record form, this one accepts a dead target, so the blow that kills still
// shows its hit effect.
void UnitManager::PlayEffect(int effectId, Unit* target, wh::Transform* parent) {
    if (effectId == 0 || !target) return;
    auto* npc = dynamic_cast<NPCUnit*>(target);
    PlaceHitEffect(effectId, *target, npc ? npc->Character : nullptr, parent);
}

bool UnitManager::PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill) {
    if (!attacker || attacker->IsDead()) return false;
    PlayerGroup* attackerGroup = attacker->selfGroup.Get();
    if (!attackerGroup) return false;
    const glm::vec3 centre = HitCentre(hit, *attacker);
    const float yaw = attacker->Orientation();
    // The buff goes to the attacker itself and comes before the walk, so it is given even when the
    // box touches nobody. A unit that has a summoner does not get it.
    if (hit.TriggerBuff && !attacker->Summoner() && skill) attacker->AddBuff(attacker, skill->CastSelfBuffID);
    const bool pvp = PlayerData::BattleIs(EGameType::PVP);
    const int layer = attackerGroup->mGroupLayer;
    // Nothing farther than the two rectangles' half-diagonals can touch the
    // box: such units are passed over before the exact test.
    const float boxReach = 0.5f * std::sqrt(hit.Size.x * hit.Size.x + hit.Size.z * hit.Size.z);

    // A kill may create units (kill credit) or recycle them: walk a snapshot.
    std::vector<UnitHandle>& units = Snapshot();
    // Raised for the length of the walk, so that a hit test started from inside Hurt fills the
    // next buffer instead of overwriting this one. Nothing between here and the decrement may
    // return early, or later walks would keep using deeper buffers.
    ++SnapshotDepth_;
    int count = 0;
    bool hurt = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        Unit* unit = units[i].Get();
        if (!unit) continue;
        PlayerGroup* group = unit->selfGroup.Get();
        // Skill objects are made Neutral, so they are passed over here. Another group on the
        // attacker's layer counts as an ally and is spared as well.
        if (!group || unit->UnitCamp == EUnitCamp::Neutral || group == attackerGroup || unit->IsDead() ||
            group->mGroupLayer == layer)
            continue;
        // In PVP a chief cannot be hit while HasAtLeast(2) holds for his group. He is skipped
        // before the count below, so he uses up none of the HitCount.
        if (pvp && group->Chief() && static_cast<Unit*>(group->Chief()) == unit && group->HasAtLeast(2))
            continue;
        const glm::vec3 at = unit->GetTransform().Position();
        const glm::vec3 bounds = unit->Size();
        // Example: a 3 by 4 box has a half-diagonal of 2.5 and a 1 by 1 unit about 0.71, so a unit
        // more than about 3.21 away on the ground plane is skipped. Height plays no part in this
        // check.
        const float reach = boxReach + 0.5f * std::sqrt(bounds.x * bounds.x + bounds.z * bounds.z);
        const float dx = at.x - centre.x, dz = at.z - centre.z;
        // Squared distances save a square root, and the small factor keeps rounding from dropping
        // a unit that just touches at a corner.
        if (dx * dx + dz * dz > reach * reach * 1.0001f) continue;
        if (!MathUtility::RectangleHitDefineCollision(centre, yaw, hit.Size, at, unit->Orientation(), bounds))
            continue;
        ++count;
        // A HitCount of 0 or less means no limit. With 3, the fourth touched unit raises count to
        // 4 and ends the walk unhurt; since the walk follows the registry, the units created first
        // are hit first, not the nearest.
        if (hit.HitCount > 0 && count > hit.HitCount) break;
        unit->Hurt(hit, attacker, skill);
        PlayEffect(hit.HitEffectID, unit, nullptr);
        hurt = true;
    }
    --SnapshotDepth_;
    // Played once per hit test, however many units were hurt.
    if (hurt && !hit.HitSoundName.empty()) PlaySound(hit.HitSoundName);
    ShowDebugBox(centre, attacker->GetTransform().Rotation(), hit.Size);
    return hurt;
}

// The target is already chosen, so group, layer and HitCount are not consulted. Effect and sound
// follow only when the box really touches.
bool UnitManager::PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill, Unit* target) {
    if (!attacker || !target || target->IsDead()) return false;
    if (!HurtIfTouched(hit, *attacker, skill, *target)) return false;
    PlayEffect(hit.HitEffectID, target, nullptr);
    if (!hit.HitSoundName.empty()) PlaySound(hit.HitSoundName);
    return true;
}

void UnitManager::PlaySummon(const SummonData& summon, Unit* summoner, const wh::SkillLevel* skill) {
    if (summon.Type != ESummonType::SkillUnit || !summoner || !skill) return;
    CreateSkillUnit(*summoner, summon, *skill);
}

// EffectRefOffset and AutoSearchTarget choose which units the objects are made for; EffectRefAngle
// then chooses in `place` where each one stands. Three units found by an automatic summon whose
// angle reference is not Target therefore give three objects at the summoner, each with its own
// target.
void UnitManager::CreateSkillUnit(Unit& summoner, const SummonData& summon, const wh::SkillLevel& skill) {
    auto* attacker = dynamic_cast<NPCUnit*>(&summoner);
    const wh::Transform& self = summoner.GetTransform();
    // One object for a reference unit: the angle reference decides where it
    // stands and how it turns (at the unit, or at the summoner).
    auto place = [&](Unit& ref, Unit* target) {
        const bool atRef = summon.EffectRefAngle == ReferenceTrigger::Target;
        const wh::Transform& from = atRef ? ref.GetTransform() : self;
        AddSkill(summoner, summon, skill, from.Position(), from.Rotation(), target);
    };
    auto eachSearched = [&](bool handTarget) {
        // The search needs an NPCUnit as its origin, so for another kind of summoner the searching
        // branches make nothing.
        if (!attacker) return;
        // The search buffer is copied: making an object may start another summon.
        SkillTargetSearch::SearchTarget(skill, *attacker, SummonTargets_);
        const std::vector<NPCUnit*> targets = SummonTargets_;
        for (NPCUnit* t : targets)
            place(*t, handTarget ? t : nullptr);
    };
    if (summon.EffectRefOffset == ReferenceTrigger::Target) {
        if (summon.AutoSearchTarget) {
            eachSearched(true);
        } else if (Unit* target = attacker ? attacker->mAttTarget.Get() : nullptr) {
            place(*target, target);
        } else {
            // The found units serve only as places here. No target is handed on, so each object
            // keeps whatever target Init gave it.
            eachSearched(false);
        }
        return;
    }
    if (summon.AutoSearchTarget) {
        eachSearched(true);
        return;
    }
    // Neither reference unit nor search: a single object at the summoner, turned like it, with no
    // target handed on.
    AddSkill(summoner, summon, skill, self.Position(), self.Rotation(), nullptr);
}

SkillUnit* UnitManager::MakeSkillObject(const SummonData& summon, const glm::vec3& position,
                                        const glm::quat& rotation) {
    if (summon.ID == 0) return nullptr;
    const glm::vec3 at = position + rotation * summon.Offset;
    const glm::quat turn = wh::Transform::FromEuler(wh::Transform::ToEuler(rotation) + summon.Angle);
    wh::SceneObject* model = CommonFunction::GetEffect(summon.ID, nullptr, at, turn);
    if (!model) return nullptr;
    // An effect object that already carries these components keeps them, so repeated use does not
    // stack a second unit or AI on it.
    SkillUnit* unit = model->GetOrAddComponent<SkillUnit>();
    model->GetOrAddComponent<SkillUnitAIControler>();
    // Starts a new life before anything takes a handle, so handles left from an earlier use of
    // this object read as none.
    unit->NewLife();
    unit->UnitCamp = EUnitCamp::Neutral;
    return unit;
}

// Init has to come before the target is set, so that a target handed in wins over one chosen by
// Init. The AI is attached last, when skill, summoner and target are in place.
void UnitManager::ArmSkillObject(SkillUnit& unit, Unit& summoner, const SummonData& summon,
                                 const wh::SkillLevel& skill, Unit* target) {
    unit.Init(skill, &summoner, summon);
    // Each object of an automatic summon homes on the unit it was made for,
    // not every one on the summoner's single attack target.
    if (target) unit.mTarget = UnitHandle(target);
    unit.SetAIControler(unit.GetObject().GetComponent<SkillUnitAIControler>());
}

SkillUnit* UnitManager::AddSkill(Unit& summoner, const SummonData& summon, const wh::SkillLevel& skill,
                                 const glm::vec3& position, const glm::quat& rotation, Unit* target) {
    SkillUnit* unit = MakeSkillObject(summon, position, rotation);
    if (!unit) return nullptr;
    // Both groups are copied before arming and Begin, so the object already has its side when its
    // skill starts. Its camp stays Neutral, which keeps it from being hit itself.
    unit->selfGroup = summoner.selfGroup;
    unit->targetGroup = summoner.targetGroup;
    ArmSkillObject(*unit, summoner, summon, skill, target);
    // Listed before Begin, so whatever Begin sets off already finds the object in the registry.
    Register(*unit);
    unit->Begin();
    return unit;
}

} // namespace game
