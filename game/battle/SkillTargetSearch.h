#pragma once
// Who a skill acts on when it reaches several units: a buff skill gives each
// target its buffs, a summon with automatic targeting puts a skill object on
// each. The skill's design row names the kind of search (SkillTarget); its
// level row gives the radius (UseRadius) and the most targets (ActNum, 0 or
// less: no limit).
//
// Registry scans go from the newest unit to the oldest, the oldest included;
// army scans go from the army's last unit to its first. Random picks draw on
// the match's rule stream. The searches reuse their buffers: nothing is
// allocated per call once the buffers have grown to the battle's size.
#include <cstddef>
#include <vector>

namespace wh {
class Random;
class SkillLevel;
} // namespace wh

namespace game {

class NPCUnit;
class PlayerGroup;
class Unit;

class SkillTargetSearch {
public:
    /// Fills `result` (cleared first) with the targets of `skill` cast by
    /// `attacker`. Nothing when the attacker lacks the skill's design row.
    static void SearchTarget(const wh::SkillLevel& skill, NPCUnit& attacker, std::vector<NPCUnit*>& result);

    static void SearchTargetByAll(NPCUnit& attacker, std::vector<NPCUnit*>& result);
    static void SearchTargetByRange(const wh::SkillLevel& skill, NPCUnit& attacker,
                                    std::vector<NPCUnit*>& result);
    static void SearchTargetByEnemyRange(const wh::SkillLevel& skill, NPCUnit& attacker,
                                         std::vector<NPCUnit*>& result);
    static void SearchTargetByEnemy(const wh::SkillLevel& skill, NPCUnit& attacker,
                                    std::vector<NPCUnit*>& result);
    static void SearchTargetByFriend(const wh::SkillLevel& skill, NPCUnit& attacker,
                                     std::vector<NPCUnit*>& result, bool isHaveSelf);

    /// The ring test of a search: `unit` lies within `radius` of the attacker.
    static bool InRadius(const Unit& attacker, const Unit& unit, float radius);
    /// True once `taken` targets reach the skill's ActNum (never for ActNum 0 or less).
    static bool Limited(const wh::SkillLevel& skill, std::size_t taken);
    /// From a side's candidates: by radius (in order, up to ActNum), or every
    /// candidate (ActNum 0 or less), or ActNum random picks drawn on `stream`,
    /// each candidate at most once (picks leave `candidates`). For the
    /// battle's units and the menu battle's.
    template <class T>
    static void PickFrom(const wh::SkillLevel& skill, const Unit& attacker, std::vector<T*>& candidates,
                         std::vector<T*>& result, wh::Random& stream);

private:
    /// The living, non-neutral units of `army`, last first (without `skip`).
    static std::vector<NPCUnit*>& ArmyCandidates(const PlayerGroup* army, const NPCUnit* skip);
};

} // namespace game
