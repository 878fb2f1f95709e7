/*
 * Picks a target for a searching army by filtering the other armies and keeping the closest. Each
 * search has Ordered rebuild the shared Scratch lists from the armies passed in, then walks the
 * result with strict comparisons, which is what lets the search order settle ties. The forms
 * without a list hand AllGroups to the form that takes one. Because the lists are shared, what
 * Ordered returns holds only until its next call, and no search may start another while it walks
 * one.
 */
#include "game/battle/GroupAISearch.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "game/battle/ArenaZoneQuery.h"
#include "game/battle/GroupControl.h"
#include "game/battle/GroupAIRandom.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/framework/GlobalConst.h"

namespace game {

namespace {

bool Fightable(const PlayerGroup* g, const PlayerGroup& searcher) {
    return g && g != &searcher && !g->IsDie() && g->HasAtLeast(1) && g->mGroupLayer != searcher.mGroupLayer;
}

/// The sides that have a living army, in order of first appearance (into `layers`).
void AliveLayers(const std::vector<PlayerGroup*>& ordered, std::vector<int>& layers) {
    layers.clear();
    for (const PlayerGroup* g : ordered)
        if (std::find(layers.begin(), layers.end(), g->mGroupLayer) == layers.end())
            layers.push_back(g->mGroupLayer);
}

// Every army searches every frame: the working lists are kept, not made
// anew (the battle runs on the main thread only, and no search nests).
struct Scratch {
    std::vector<PlayerGroup*> Alive, Ordered, Side, Column;
    std::vector<int> Layers, Others;
};
Scratch& Buffers() {
    static Scratch s;
    return s;
}

/// InSearchOrder into the kept list.
const std::vector<PlayerGroup*>& Ordered(const std::vector<PlayerGroup*>& groups) {
    // Makes one pass over the living armies per side, so armies of sides 2, 1, 2 come out as 2, 2,
    // 1. `groups` must not be the kept Alive list itself, which is cleared before `groups` is
    // read.
    Scratch& s = Buffers();
    s.Alive.clear();
    for (PlayerGroup* g : groups)
        if (g && !g->IsDie()) s.Alive.push_back(g);
    AliveLayers(s.Alive, s.Layers);
    s.Ordered.clear();
    for (int layer : s.Layers)
        for (PlayerGroup* g : s.Alive)
            if (g->mGroupLayer == layer) s.Ordered.push_back(g);
    return s.Ordered;
}

} // namespace

std::vector<PlayerGroup*> GroupAISearch::AllGroups() {
    std::vector<PlayerGroup*> all;
    if (const GroupControl* registry = GroupControl::Existing())
        for (int layer : registry->LifePlayer())
            for (PlayerGroup* g : registry->Groups(layer))
                all.push_back(g);
    return all;
}

std::vector<PlayerGroup*> GroupAISearch::InSearchOrder(const std::vector<PlayerGroup*>& groups) {
    // Returning by value copies the kept list, so the caller's result survives later searches.
    return Ordered(groups);
}

PlayerGroup* GroupAISearch::SearchOtherGroup(const std::vector<PlayerGroup*>& groups, const PlayerGroup& chief,
                                             float range, bool ignorecombat) {
    const NPCUnit* own = chief.FlagSoldier();
    if (!own) return nullptr;
    const glm::vec3 from = own->GetTransform().Position();
    PlayerGroup* best = nullptr;
    float bestDistance = range;
    for (PlayerGroup* g : Ordered(groups)) {
        if (!Fightable(g, chief)) continue;
        const NPCUnit* flag = g->FlagSoldier();
        if (!flag) continue;
        const float d = glm::distance(from, flag->GetTransform().Position());
        // The range is exclusive: with range 10, an army at exactly 10 is passed over. An army
        // that then fails the combat test leaves bestDistance alone, so a farther one the searcher
        // can take on may still win. With a factor of 0.8 and a target of combat 100, a searcher
        // of 79 is refused and one of 81 accepted.
        if (d >= range || (best && d >= bestDistance)) continue;
        if (!ignorecombat && chief.Combat() < g->Combat() * chief.CombatBattleGroup) continue;
        best = g;
        bestDistance = d;
    }
    return best;
}

PlayerGroup* GroupAISearch::SearchOtherGroup(const PlayerGroup& chief, float range, bool ignorecombat) {
    return SearchOtherGroup(AllGroups(), chief, range, ignorecombat);
}

PlayerGroup* GroupAISearch::SearchOtherGroup(const std::vector<PlayerGroup*>& groups, const PlayerGroup& chief) {
    const ArenaZoneQuery& zone = ArenaZoneQuery::Current();
    const glm::vec3 from = chief.GetTransform().Position();
    PlayerGroup* best = nullptr;
    // Has no meaning until `best` is set: the first fightable army inside the zone is taken at
    // whatever distance, and only later ones are compared with it.
    float bestDistance = 0;
    for (PlayerGroup* g : Ordered(groups)) {
        if (!Fightable(g, chief)) continue;
        const glm::vec3 at = g->GroupTrans().Position();
        if (zone.IsOutsideTheCircle(at)) continue;
        const float d = glm::distance(from, at);
        if (best && d >= bestDistance) continue;
        best = g;
        bestDistance = d;
    }
    return best;
}

PlayerGroup* GroupAISearch::SearchOtherGroup(const PlayerGroup& chief) {
    return SearchOtherGroup(AllGroups(), chief);
}

PlayerGroup* GroupAISearch::SearchBattleGroupPVE(const std::vector<PlayerGroup*>& groups,
                                                 const PlayerGroup& group) {
    using wh::GlobalConst;
    Scratch& s = Buffers();
    const std::vector<PlayerGroup*>& ordered = Ordered(groups);
    int layer = GlobalConst::LAYER_ENEMY;
    if (group.mGroupLayer != GlobalConst::LAYER_PLAYER && group.mGroupLayer != GlobalConst::LAYER_FRIEND) {
        s.Others.clear();
        // Relies on s.Layers as the Ordered call above left it. The roll is an index into the
        // remaining sides: for a searcher of side 1 with sides 0, 2 and 3 alive, a roll of 1 means
        // side 2. The order of the sides therefore has to stay stable for a seeded match to
        // repeat.
        for (int l : s.Layers)
            if (l != group.mGroupLayer) s.Others.push_back(l);
        if (s.Others.empty()) return nullptr;
        layer = s.Others[std::size_t(GroupAIRandom::Range(0, int(s.Others.size())))];
    }
    s.Side.clear();
    s.Column.clear();
    for (PlayerGroup* g : ordered)
        if (g->mGroupLayer == layer) s.Side.push_back(g);
    // Reached by the player's and friends' armies when side 1 has no living army; they get no
    // target even if other sides are alive.
    if (s.Side.empty()) return nullptr;
    // Formation indexes 2, 7 and 12 all fall in column 2. If nobody on the side shares the
    // searcher's column, the whole side competes on distance.
    for (PlayerGroup* g : s.Side)
        if (g->embattleIdx % 5 == group.embattleIdx % 5) s.Column.push_back(g);
    const std::vector<PlayerGroup*>& candidates = s.Column.empty() ? s.Side : s.Column;
    if (candidates.size() == 1) return candidates.front();
    const glm::vec3 from = group.GetTransform().Position();
    PlayerGroup* best = nullptr;
    float bestDistance = 0;
    for (PlayerGroup* g : candidates) {
        const float d = glm::distance(from, g->GroupTrans().Position());
        if (best && d >= bestDistance) continue;
        best = g;
        bestDistance = d;
    }
    return best;
}

PlayerGroup* GroupAISearch::SearchBattleGroupPVE(const PlayerGroup& group) {
    return SearchBattleGroupPVE(AllGroups(), group);
}

} // namespace game
