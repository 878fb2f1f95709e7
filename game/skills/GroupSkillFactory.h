#pragma once
// Builds the behaviour of a group skill from its level row. This part holds
// the passive kinds (GroupSkillPassive): each adds its row's Value / 1000 to
// one scale of the bonus record it is created with, at once, and keeps
// nothing afterwards. The active kinds (cast in battle) are built by the
// second form: the aim of the kind is looked up on the battle's sides, and
// the kind's class is made by the maker registered for its type
// (GroupSkillFactory.Active.cpp; the ten kinds of GroupSkillActive.h are
// registered from the start).
#include <cstdint>
#include <functional>
#include <memory>

#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ConfigScripts/OrderedMap.h"
#include "game/skills/GroupSkillSides.h"

namespace wh {
class GroupSkillUpgradeData;
}

namespace game {

class BGroupSkillBonus;
class GroupSkillBase;

class GroupSkillFactory {
public:
    GroupSkillFactory() = delete;

    /// Applies a passive level row to `bonus`; a null row, or a row of a kind
    /// that is not passive, changes nothing. Returns whether it applied.
    static bool CreateGroupSkill(BGroupSkillBonus& bonus, const wh::GroupSkillUpgradeData* skillLevelData);

    /// Whether `type` is one of the passive kinds 9 to 14 and 17 to 20.
    static bool IsPassive(wh::GroupSkillType type);
    /// The income kinds (12, 13, 17 to 20): read by the revenue and idle-income
    /// screens from the player's record, never applied in battle.
    static bool IsSpecialPassiveSkill(const wh::GroupSkillUpgradeData& row);

    /// A battle side's record: cleared, then every (skill id, level) of the
    /// side's army whose level row is a passive (Buff) row of a kind that acts
    /// in battle (9, 10, 11, 14) adds its fraction. Pairs without a level row
    /// are skipped.
    static void FillBattleBonus(BGroupSkillBonus& bonus,
                                const wh::OrderedMap<std::uint32_t, std::int32_t>& skills);

    // ---- active kinds (GroupSkillFactory.Active.cpp)

    using StartCallback = std::function<void(bool started)>;
    /// Builds and starts one active kind against its aim; reports the started
    /// flag through the callback exactly once (GroupSkillBase::Create does).
    using ActiveMaker = std::function<std::shared_ptr<GroupSkillBase>(
        const wh::GroupSkillUpgradeData& row, const GroupSkillTarget& target, int attackerLayer,
        int targetLayer, const StartCallback& callback)>;

    /// Casts `row` for side `attackerLayer`: nothing, and no callback, without
    /// a row; otherwise builds the kind when the side's cooldown is ready and
    /// its aim exists, then tells `callback` (may be empty) whether it
    /// started. The passive kinds 9 to 14 add their value to `bonus` again
    /// and start without an object. Returns the skill when it started.
    static std::shared_ptr<GroupSkillBase> CreateGroupSkill(int attackerLayer, int targetLayer,
                                                            BGroupSkillBonus* bonus,
                                                            const wh::GroupSkillUpgradeData* skillLevelData,
                                                            const StartCallback& callback);
    /// What a kind of `type` cast by side `attackerLayer` at side `targetLayer`
    /// would aim at now; none when it has no aim (also for kinds that need none).
    static GroupSkillTarget FindTarget(wh::GroupSkillType type, int attackerLayer, int targetLayer);
    /// Whether a kind of `type` could be aimed now: kinds 9 to 15 need no aim,
    /// 17 and up (and unknown kinds) never can.
    static bool HasAim(wh::GroupSkillType type, int attackerLayer, int targetLayer);

    /// Builds `type` with `maker` from now on (an empty maker: the type has no class).
    static void RegisterActive(wh::GroupSkillType type, ActiveMaker maker);
    /// Back to the built-in makers of the ten active kinds (tests, a new session).
    static void ResetActive();
};

} // namespace game
