// WarExerciseSystem: the menu battle's own hit tests, effects, summons and
// target searches, over its units instead of the battle registry. They
// mirror the battle's forms; what differs is said where it differs.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/MathUtility.h"
#include "game/battle/SkillTargetSearch.h"
#include "game/battle/SkillUnit.h"
#include "game/battle/SkillUnitAIControler.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/UnitManager.h"
#include "game/battle/WarExerciseGroup.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/battle/WarExerciseUnit.h"
#include "game/framework/CommonFunction.h"

namespace game {

namespace {

/// The living units of a side, last first (without `skip`).
void SideCandidates(const WarExerciseGroup* side, const Unit* skip, std::vector<WarExerciseUnit*>& out) {
    // Clearing first lets a caller reuse one vector, and a missing side then gives an empty list
    // instead of old candidates.
    out.clear();
    if (!side) return;
    const std::vector<UnitHandle>& units = side->ActivateUnits();
    // The index is tested before it is lowered, so the unsigned counter ends cleanly at 0 and an
    // empty list runs no step. With three active units the order is 2, 1, 0.
    for (std::size_t i = units.size(); i-- > 0;) {
        auto* unit = static_cast<WarExerciseUnit*>(units[i].Get());
        // The handle can come back null, and a dying unit stays in the active list until its death
        // has played out, so both are filtered here.
        if (unit && unit != skip && !unit->IsDead()) out.push_back(unit);
    }
}

// Random picks draw on the cosmetic stream: the menu battle never moves the match's rules.
void PickFrom(const wh::SkillLevel& skill, const Unit& attacker, std::vector<WarExerciseUnit*>& candidates,
              std::vector<WarExerciseUnit*>& result) {
    SkillTargetSearch::PickFrom(skill, attacker, candidates, result, BattleRandom::Cosmetic());
}

} // namespace

// Picks a skill's targets by its row's SkillTarget. The result is emptied first, so a unit without
// data, an unknown skill or an unhandled target kind gives an empty list. The order matters where
// a limit applies, because the search stops at the first units that fill it.
void WarExerciseSystem::SearchTarget(const wh::SkillLevel& skill, WarExerciseUnit& attacker,
                                     std::vector<WarExerciseUnit*>& result) {
    result.clear();
    const wh::SkillData* row = attacker.BattleData ? attacker.BattleData->GetSkillData(skill.SkillID) : nullptr;
    if (!row) return;
    WarExerciseGroup* own = attacker.Side();
    // GetTargetGroup answers with the player's side for anything that is not that side, null
    // included. Without this test a unit with no side would be given enemies.
    WarExerciseGroup* other = own ? GetTargetGroup(own) : nullptr;
    std::vector<WarExerciseUnit*> candidates;
    switch (row->SkillTarget) {
    case wh::ESkillTargetEnum::All:
    case wh::ESkillTargetEnum::Range: {
        // Every unit of the menu battle, newest first, the oldest one included.
        const bool ranged = row->SkillTarget == wh::ESkillTargetEnum::Range;
        // This walks both sides and leaves out only the attacker, so allies are included. All
        // applies neither the radius nor the limit; Range applies both.
        for (std::size_t i = _units.size(); i-- > 0;) {
            WarExerciseUnit* unit = _units[i].Get();
            if (!unit || unit == &attacker || unit->IsDead()) continue;
            if (ranged && !SkillTargetSearch::InRadius(attacker, *unit, skill.UseRadius)) continue;
            result.push_back(unit);
            // The limit is asked after each addition, with the new count, so the unit just added
            // is kept.
            if (ranged && SkillTargetSearch::Limited(skill, result.size())) return;
        }
        break;
    }
    case wh::ESkillTargetEnum::EnemyRange:
        // Enemies in reach are taken in list order until the limit, with no random pick. A null
        // other side leaves the candidates empty.
        SideCandidates(other, nullptr, candidates);
        for (WarExerciseUnit* unit : candidates) {
            if (!SkillTargetSearch::InRadius(attacker, *unit, skill.UseRadius)) continue;
            result.push_back(unit);
            if (SkillTargetSearch::Limited(skill, result.size())) return;
        }
        break;
    case wh::ESkillTargetEnum::Enemy:
        // No radius is tested here, unlike EnemyRange: all living enemies go to the picker, which
        // gets the skill and the attacker to choose by.
        SideCandidates(other, nullptr, candidates);
        PickFrom(skill, attacker, candidates, result);
        break;
    case wh::ESkillTargetEnum::Self:
        result.push_back(&attacker);
        break;
    case wh::ESkillTargetEnum::Friend:
        // Friend leaves the caster out of its own candidates, while GroupAll below keeps it in.
        SideCandidates(own, &attacker, candidates);
        PickFrom(skill, attacker, candidates, result);
        break;
    case wh::ESkillTargetEnum::GroupAll:
        SideCandidates(own, nullptr, candidates);
        PickFrom(skill, attacker, candidates, result);
        break;
    default:
        break;
    }
}

// The area hit: it tests the hit rectangle against the living, visible units of the other side and
// returns whether at least one was struck. True means that Hurt was called, not that health was
// lost, since its outcome is not read here.
bool WarExerciseSystem::PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill) {
    if (!attacker || attacker->IsDead()) return false;
    const bool isSkillObject = dynamic_cast<SkillUnit*>(attacker) != nullptr;
    if (!isSkillObject && !dynamic_cast<WarExerciseUnit*>(attacker)) return false;
    const glm::vec3 centre = UnitManager::HitCentre(hit, *attacker);
    const float yaw = attacker->Orientation();
    // The caster's own buff is given before a side or a target is looked up, so it comes even when
    // the swing strikes nobody. Skill objects are left out and do not buff themselves.
    if (hit.TriggerBuff && !isSkillObject && skill) attacker->AddBuff(attacker, skill->CastSelfBuffID);
    const WarExerciseGroup* side = SideOf(attacker);
    if (!side) return false;
    // A kill hides or destroys units: walk a copy of the list.
    const std::vector<wh::Ref<WarExerciseUnit>> units = _units;
    int count = 0;
    bool hurt = false;
    for (const auto& ref : units) {
        WarExerciseUnit* unit = ref.Get();
        // The dead test is made afresh at each step, because an earlier Hurt in this same walk may
        // have killed a unit further on in the copy.
        if (!unit || unit->UnitCamp == EUnitCamp::Neutral || unit->Side() == side || unit->IsDead()) continue;
        if (!unit->GetObject().ActiveInHierarchy()) continue;
        if (!MathUtility::RectangleHitDefineCollision(centre, yaw, hit.Size, unit->GetTransform().Position(),
                                                      unit->Orientation(), unit->Size()))
            continue;
        ++count;
        // HitCount caps the units struck, and 0 or less means no cap. With HitCount 2 the third
        // unit touched raises the count to 3 and ends the walk before it is hurt.
        if (hit.HitCount > 0 && count > hit.HitCount) break;
        unit->Hurt(hit, attacker, skill);
        PlayEffect(hit.HitEffectID, unit, nullptr);
        hurt = true;
    }
    return hurt;
}

// The single-target hit: HurtIfTouched both tests the touch and deals the hurt, and the effect
// follows only when it reports true. Unlike the area form, it does not ask whether the attacker is
// still alive.
bool WarExerciseSystem::PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill, Unit* target) {
    if (!attacker || !target || target->IsDead()) return false;
    if (!UnitManager::HurtIfTouched(hit, *attacker, skill, *target)) return false;
    PlayEffect(hit.HitEffectID, target, nullptr);
    return true;
}

void WarExerciseSystem::PlayEffect(const EffectData& effect, Unit* user) {
    // Id 0 means no effect. A dead user starts none, whereas the hit-effect form below accepts a
    // dead target, so a killing blow still shows its effect.
    if (effect.EffectID == 0 || !user || user->IsDead()) return;
    auto* unit = dynamic_cast<WarExerciseUnit*>(user);
    // Only a menu-battle unit has a Character to hand over; for other users, such as skill
    // objects, the flag is false and the character null.
    UnitManager::PlaceEffect(effect, *user, unit != nullptr, unit ? unit->Character : nullptr);
}

void WarExerciseSystem::PlayEffect(int effectId, Unit* target, wh::Transform* parent) {
    if (effectId == 0 || !target) return;
    auto* unit = dynamic_cast<WarExerciseUnit*>(target);
    UnitManager::PlaceHitEffect(effectId, *target, unit ? unit->Character : nullptr, parent);
}

void WarExerciseSystem::PlaySummon(const SummonData& summon, Unit* summoner, const wh::SkillLevel* skill) {
    // The cast gives null for a skill object, so only menu-battle units can summon here, and only
    // summons of type SkillUnit are made.
    auto* unit = dynamic_cast<WarExerciseUnit*>(summoner);
    if (summon.Type != ESummonType::SkillUnit || !unit || !skill) return;
    CreateSkillUnit(*unit, summon, *skill);
}

// EffectRefOffset and AutoSearchTarget decide how many objects are made and whether each is handed
// a target. A search that finds three units makes three objects, and one that finds none makes
// none. Only the last case, with neither setting in play, makes a single object from the summoner
// alone.
void WarExerciseSystem::CreateSkillUnit(WarExerciseUnit& summoner, const SummonData& summon,
                                        const wh::SkillLevel& skill) {
    const wh::Transform& self = summoner.GetTransform();
    auto place = [&](Unit& ref, Unit* target) {
        const bool atRef = summon.EffectRefAngle == ReferenceTrigger::Target;
        // EffectRefAngle picks whose transform supplies both the starting position and the
        // rotation: the reference unit's or the summoner's.
        const wh::Transform& from = atRef ? ref.GetTransform() : self;
        AddSkill(summoner, summon, skill, from.Position(), from.Rotation(), target);
    };
    auto eachSearched = [&](bool handTarget) {
        SearchTarget(skill, summoner, _summonTargets);
        const std::vector<WarExerciseUnit*> targets = _summonTargets; // making an object may search again
        for (WarExerciseUnit* t : targets) place(*t, handTarget ? t : nullptr);
    };
    if (summon.EffectRefOffset == ReferenceTrigger::Target) {
        if (summon.AutoSearchTarget)
            eachSearched(true);
        else if (Unit* target = summoner.mAttTarget.Get())
            place(*target, nullptr);
        else
            eachSearched(false);
        return;
    }
    if (summon.AutoSearchTarget) {
        eachSearched(true);
        return;
    }
    AddSkill(summoner, summon, skill, self.Position(), self.Rotation(), nullptr);
}

SkillUnit* WarExerciseSystem::AddSkill(WarExerciseUnit& summoner, const SummonData& summon,
                                       const wh::SkillLevel& skill, const glm::vec3& position,
                                       const glm::quat& rotation, Unit* target) {
    SkillUnit* unit = UnitManager::MakeSkillObject(summon, position, rotation);
    if (!unit) return nullptr;
    // SideOf reads a skill object's side from menuSide, and the area hit does nothing without one.
    // It is therefore set before the object is armed and begun, so that a hit made in either step
    // already knows its side.
    unit->menuSide = summoner.warExerciseGroup;
    UnitManager::ArmSkillObject(*unit, summoner, summon, skill, target);
    unit->Begin();
    return unit;
}

} // namespace game
