#pragma once
// The group skills of one battle side: their cooldowns, the skill objects the
// side's casts have running, and which active skills it may cast on its own.
// The battle's registry of sides owns one per side, sets it up at battle
// start (OnInit), ticks it each frame and fixed step, and casts through it,
// for the player by button and for the computer sides automatically.
//
// Times are game time in seconds. A cooldown is kept as the time the skill is
// ready again, so pausing the game clock pauses every cooldown with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/ConfigScripts/OrderedMap.h"

namespace wh {
class GroupSkillData;
class GroupSkillUpgradeData;
} // namespace wh

namespace game {

class BGroupSkillBonus;
class GroupSkillBase;
class PlayerGroup;

class GroupSkillControl {
public:
    using StartCallback = std::function<void(bool started)>;
    using SkillLevels = wh::OrderedMap<std::uint32_t, std::int32_t>; ///< group skill id -> level

    GroupSkillControl() = default;
    ~GroupSkillControl();
    GroupSkillControl(const GroupSkillControl&) = delete;
    GroupSkillControl& operator=(const GroupSkillControl&) = delete;

    /// Sets the side up for a battle: clears `bonus` (a private record when
    /// null), ends every running skill, forgets every cooldown, then for each
    /// (skill, level) in order: registers the active ones with a design row
    /// for casting on their own, sets every one's start cooldown, and adds
    /// each passive one that acts in battle to the bonus record.
    void OnInit(BGroupSkillBonus* bonus, const SkillLevels* skills);

    /// The skill of `levelId` is ready `seconds` from now (at once for a
    /// negative time); nothing for id 0.
    void SetCD(std::uint32_t levelId, float seconds);
    /// Ready now; false for id 0 or a skill without a cooldown.
    bool CheckCD(std::uint32_t levelId) const;
    /// Seconds until ready, 0 once ready (and for id 0 or an unknown skill).
    float SkillCD(std::uint32_t levelId) const;
    /// 0 at the start of a cooldown to 1 when ready; 0 for id 0.
    float SkillProgress(std::uint32_t levelId) const;
    /// Brings every registered active skill's ready time `seconds` closer.
    void ReduceSkillCD(float seconds);

    /// The skill ids (not level ids) the side may cast on its own now, in
    /// registration order, given the side's groups. A trap is never among
    /// them: its cast is always refused (the player's button still tries it).
    std::vector<std::uint32_t> GetCanUseGroupSkill(const std::vector<PlayerGroup*>& groups) const;
    /// Ready, and the kind's aim exists now.
    bool CanUseGroupSkill(int attackerLayer, int targetLayer, const wh::GroupSkillUpgradeData* row) const;
    /// Casts `row` for side `attackerLayer` at side `targetLayer`. `callback`
    /// (may be empty) hears once whether it started; not at all without a row.
    void OnUseSkill(int attackerLayer, int targetLayer, BGroupSkillBonus* bonus,
                    const wh::GroupSkillUpgradeData* row, const StartCallback& callback);

    /// Keeps a started skill running on this side (null is ignored).
    void AddGroupSkill(std::shared_ptr<GroupSkillBase> skill);
    /// Takes a skill out of the running list (it was ended).
    void RemoveGroupSkill(GroupSkillBase* skill);
    /// Ticks every running skill once, in cast order; a skill ending in the
    /// pass leaves the list and the others are still ticked once.
    void OnUpdate();
    void OnFixedUpdate();

    /// The income kinds, which do nothing in battle.
    static bool IsSpecialPassiveSkill(const wh::GroupSkillUpgradeData& row);

    const std::vector<std::shared_ptr<GroupSkillBase>>& RunningSkills() const { return _groupSkills; }
    /// The registered active skills (level id -> level row), in registration order.
    const wh::OrderedMap<std::uint32_t, const wh::GroupSkillUpgradeData*>& ActiveSkills() const {
        return _allGroupSkillLevelData;
    }
    /// The cooldown length last set for a skill, or -1 without one.
    float CDLength(std::uint32_t levelId) const;

private:
    /// The kind whose cast is always refused (the trap), by its skill row or its level row.
    static bool IsNeverStartingKind(const wh::GroupSkillData& data, const wh::GroupSkillUpgradeData* const* row);
    /// Ends every running skill, the list emptied.
    void EndAll();

    wh::OrderedMap<std::uint32_t, float> GroupSkillCD; ///< level id -> game time it is ready
    wh::OrderedMap<std::uint32_t, float> CDTime;       ///< level id -> cooldown length last set
    std::vector<std::shared_ptr<GroupSkillBase>> _groupSkills;
    wh::OrderedMap<std::uint32_t, const wh::GroupSkillData*> _allGroupSkill;
    wh::OrderedMap<std::uint32_t, const wh::GroupSkillUpgradeData*> _allGroupSkillLevelData;
    std::unique_ptr<BGroupSkillBonus> PrivateBonus_; ///< the record used when OnInit is given none
};

} // namespace game
