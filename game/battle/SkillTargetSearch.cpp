/*
 * Turns a skill's rows into a list of units to act on. SearchTarget clears the list, reads the
 * design row through the attacker's BattleData and dispatches to one search. Two searches scan the
 * whole unit registry; the army searches first collect candidates into one shared buffer and then
 * filter or pick from it. The individual searches append without clearing, and the ActNum limit
 * counts what the list already holds, so they need an empty list to start from.
 */
#include "game/battle/SkillTargetSearch.h"

#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/MathUtility.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitManager.h"
#include "game/battle/WarExerciseUnit.h"

namespace game {

namespace {
// One buffer serves all army searches: the next ArmyCandidates call overwrites it, so a returned
// reference must be used up before another search begins.
std::vector<NPCUnit*>& Scratch() {
    static std::vector<NPCUnit*> candidates;
    return candidates;
}
} // namespace

bool SkillTargetSearch::Limited(const wh::SkillLevel& skill, std::size_t taken) {
    // ActNum is tested first because a negative value cast to size_t would become a huge limit.
    // With ActNum 3 this turns true at the third target, so callers ask right after adding one.
    return skill.ActNum >= 1 && taken >= std::size_t(skill.ActNum);
}

bool SkillTargetSearch::InRadius(const Unit& attacker, const Unit& unit, float radius) {
    // The target's own size goes into the test along with both positions and orientations, so the
    // result can depend on its extent and not just on the distance between centres.
    const glm::vec3 size = unit.Size();
    return MathUtility::RingHitDefineCollision(attacker.GetTransform().Position(), attacker.Orientation(),
                                               0.0f, size.y, radius, unit.GetTransform().Position(),
                                               unit.Orientation(), size);
}

void SkillTargetSearch::SearchTarget(const wh::SkillLevel& skill, NPCUnit& attacker,
                                     std::vector<NPCUnit*>& result) {
    result.clear();
    const wh::SkillData* row =
        attacker.BattleData ? attacker.BattleData->GetSkillData(skill.SkillID) : nullptr;
    // The list is already empty here, so a missing row leaves no targets from an earlier cast.
    if (!row) return;
    switch (row->SkillTarget) {
    case wh::ESkillTargetEnum::All:
        SearchTargetByAll(attacker, result);
        break;
    case wh::ESkillTargetEnum::Range:
        SearchTargetByRange(skill, attacker, result);
        break;
    case wh::ESkillTargetEnum::EnemyRange:
        SearchTargetByEnemyRange(skill, attacker, result);
        break;
    case wh::ESkillTargetEnum::Enemy:
        SearchTargetByEnemy(skill, attacker, result);
        break;
    case wh::ESkillTargetEnum::Self:
        result.push_back(&attacker);
        break;
    case wh::ESkillTargetEnum::Friend:
        SearchTargetByFriend(skill, attacker, result, false);
        break;
    case wh::ESkillTargetEnum::GroupAll:
        SearchTargetByFriend(skill, attacker, result, true);
        break;
    default:
        break;
    }
}

// Neither camp, radius nor ActNum matters here: allies and neutral soldiers are taken too. The
// cast drops empty handles and registered units that are not NPCUnits, such as skill objects.
void SkillTargetSearch::SearchTargetByAll(NPCUnit& attacker, std::vector<NPCUnit*>& result) {
    const std::vector<UnitHandle>& units = UnitManager::Instance().mUnits();
    // Every registered unit is a candidate, the oldest one too.
    for (std::size_t i = units.size(); i-- > 0;) {
        auto* unit = dynamic_cast<NPCUnit*>(units[i].Get());
        if (unit && unit != &attacker && !unit->IsDead()) result.push_back(unit);
    }
}

void SkillTargetSearch::SearchTargetByRange(const wh::SkillLevel& skill, NPCUnit& attacker,
                                            std::vector<NPCUnit*>& result) {
    const std::vector<UnitHandle>& units = UnitManager::Instance().mUnits();
    for (std::size_t i = units.size(); i-- > 0;) {
        auto* unit = dynamic_cast<NPCUnit*>(units[i].Get());
        if (!unit || unit == &attacker || unit->IsDead()) continue;
        // Camp is not tested, so the attacker's own army can be hit. When ActNum cuts the list
        // short, the newest units in reach are kept, not the nearest.
        if (!InRadius(attacker, *unit, skill.UseRadius)) continue;
        result.push_back(unit);
        if (Limited(skill, result.size())) return;
    }
}

std::vector<NPCUnit*>& SkillTargetSearch::ArmyCandidates(const PlayerGroup* army, const NPCUnit* skip) {
    std::vector<NPCUnit*>& out = Scratch();
    out.clear();
    if (!army) return out;
    const std::vector<UnitHandle>& units = army->Units();
    for (std::size_t i = units.size(); i-- > 0;) {
        auto* unit = dynamic_cast<NPCUnit*>(units[i].Get());
        if (!unit || unit == skip || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) continue;
        out.push_back(unit);
    }
    return out;
}

// Unlike SearchTargetByEnemy this tests the radius even when UseRadius is 0, and it never picks at
// random. Without a target army the candidate list is empty and nothing is added.
void SkillTargetSearch::SearchTargetByEnemyRange(const wh::SkillLevel& skill, NPCUnit& attacker,
                                                 std::vector<NPCUnit*>& result) {
    for (NPCUnit* unit : ArmyCandidates(attacker.targetGroup.Get(), nullptr)) {
        if (!InRadius(attacker, *unit, skill.UseRadius)) continue;
        result.push_back(unit);
        if (Limited(skill, result.size())) return;
    }
}

template <class T>
void SkillTargetSearch::PickFrom(const wh::SkillLevel& skill, const Unit& attacker, std::vector<T*>& candidates,
                                 std::vector<T*>& result, wh::Random& stream) {
    if (skill.UseRadius > 0) {
        for (T* unit : candidates) {
            if (!InRadius(attacker, *unit, skill.UseRadius)) continue;
            result.push_back(unit);
            if (Limited(skill, result.size())) return;
        }
        return;
    }
    // From here on the radius is 0 or less and distance plays no part. Neither the radius branch
    // nor this one draws on the stream.
    if (skill.ActNum < 1) {
        result.insert(result.end(), candidates.begin(), candidates.end());
        return;
    }
    // Each pick costs one draw and leaves the list, so nobody is chosen twice: ActNum 5 with 3
    // candidates makes 3 draws and takes all 3. The erase keeps the remaining order, on which the
    // meaning of later draws depends.
    for (int n = 0; n < skill.ActNum && !candidates.empty(); ++n) {
        const int k = stream.Range(0, int(candidates.size()));
        result.push_back(candidates[std::size_t(k)]);
        candidates.erase(candidates.begin() + k);
    }
}

// The template's body lives in this source file, so a further unit type used elsewhere needs its
// own instantiation here or it won't link.
template void SkillTargetSearch::PickFrom<NPCUnit>(const wh::SkillLevel&, const Unit&, std::vector<NPCUnit*>&,
                                                   std::vector<NPCUnit*>&, wh::Random&);
template void SkillTargetSearch::PickFrom<WarExerciseUnit>(const wh::SkillLevel&, const Unit&,
                                                           std::vector<WarExerciseUnit*>&,
                                                           std::vector<WarExerciseUnit*>&, wh::Random&);

void SkillTargetSearch::SearchTargetByEnemy(const wh::SkillLevel& skill, NPCUnit& attacker,
                                            std::vector<NPCUnit*>& result) {
    PickFrom(skill, attacker, ArmyCandidates(attacker.targetGroup.Get(), nullptr), result, BattleRandom::Sim());
}

void SkillTargetSearch::SearchTargetByFriend(const wh::SkillLevel& skill, NPCUnit& attacker,
                                             std::vector<NPCUnit*>& result, bool isHaveSelf) {
    // An attacker without an army gets no targets, not even itself when isHaveSelf is true.
    PickFrom(skill, attacker, ArmyCandidates(attacker.selfGroup.Get(), isHaveSelf ? nullptr : &attacker), result,
             BattleRandom::Sim());
}

} // namespace game
