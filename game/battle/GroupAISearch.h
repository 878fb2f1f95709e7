#pragma once
// The searches an army's AI makes for another army to fight: the nearest
// enemy within a range (with or without the combat test), the nearest enemy
// inside the safe zone, and a level army's target. They walk the battle's
// armies side by side: sides in the order they were registered (the order in
// which their first army appears in the list), each side's armies in list
// order; dead armies and sides without a living army are skipped. Every
// "nearest" keeps the first one met on equal distances.
//
// Each search comes in two forms: over an explicit list of armies, and over
// the battle registry's armies (GroupControl: its living sides in
// registration order, each side's living armies in order).
#include <vector>

namespace game {

class PlayerGroup;

class GroupAISearch {
public:
    /// The registry's living armies, side by side; none without a registry.
    static std::vector<PlayerGroup*> AllGroups();

    /// The nearest enemy army whose flag soldier is closer than `range` to
    /// the searcher's flag soldier; unless `ignorecombat`, only an army the
    /// searcher can take on (its combat >= the other's x CombatBattleGroup).
    static PlayerGroup* SearchOtherGroup(const std::vector<PlayerGroup*>& groups, const PlayerGroup& chief,
                                         float range, bool ignorecombat);
    static PlayerGroup* SearchOtherGroup(const PlayerGroup& chief, float range, bool ignorecombat);

    /// The enemy army inside the safe zone nearest to the searcher (between
    /// the armies' own transforms), however far.
    static PlayerGroup* SearchOtherGroup(const std::vector<PlayerGroup*>& groups, const PlayerGroup& chief);
    static PlayerGroup* SearchOtherGroup(const PlayerGroup& chief);

    /// A level army's target: the player's and the friends' armies go for
    /// side 1; every other army for a side drawn at random among the other
    /// living sides. Among that side's armies those in the same formation
    /// column (formation index modulo 5) are preferred; the nearest wins.
    static PlayerGroup* SearchBattleGroupPVE(const std::vector<PlayerGroup*>& groups, const PlayerGroup& group);
    static PlayerGroup* SearchBattleGroupPVE(const PlayerGroup& group);

    /// The living armies in search order (see above): sides by first
    /// appearance, armies in list order.
    static std::vector<PlayerGroup*> InSearchOrder(const std::vector<PlayerGroup*>& groups);
};

} // namespace game
