#include "game/battle/GroupAISearch.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/battle/ArenaZoneQuery.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GroupAIRandom.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/framework/GlobalConst.h"

namespace game {

namespace {

bool Fightable(const PlayerGroup* g, const PlayerGroup& searcher) {
    return g && g != &searcher && !g->IsDie() && g->HasAtLeast(1) && g->mGroupLayer != searcher.mGroupLayer;
}

/// The sides that have a living army, in order of first appearance.
std::vector<int> AliveLayers(const std::vector<PlayerGroup*>& ordered) {
    std::vector<int> layers;
    for (const PlayerGroup* g : ordered)
        if (std::find(layers.begin(), layers.end(), g->mGroupLayer) == layers.end())
            layers.push_back(g->mGroupLayer);
    return layers;
}

} // namespace

std::vector<PlayerGroup*> GroupAISearch::AllGroups() {
    if (const auto& hook = BattleHooks::Get().GetAllGroup) return hook();
    wh::World* world = wh::World::TryCurrent();
    return world ? world->FindObjectsOfType<PlayerGroup>(true) : std::vector<PlayerGroup*>{};
}

std::vector<PlayerGroup*> GroupAISearch::InSearchOrder(const std::vector<PlayerGroup*>& groups) {
    std::vector<PlayerGroup*> alive;
    for (PlayerGroup* g : groups)
        if (g && !g->IsDie()) alive.push_back(g);
    std::vector<PlayerGroup*> ordered;
    ordered.reserve(alive.size());
    for (int layer : AliveLayers(alive))
        for (PlayerGroup* g : alive)
            if (g->mGroupLayer == layer) ordered.push_back(g);
    return ordered;
}

PlayerGroup* GroupAISearch::SearchOtherGroup(const std::vector<PlayerGroup*>& groups, const PlayerGroup& chief,
                                             float range, bool ignorecombat) {
    const NPCUnit* own = chief.FlagSoldier();
    if (!own) return nullptr;
    const glm::vec3 from = own->GetTransform().Position();
    PlayerGroup* best = nullptr;
    float bestDistance = range;
    for (PlayerGroup* g : InSearchOrder(groups)) {
        if (!Fightable(g, chief)) continue;
        const NPCUnit* flag = g->FlagSoldier();
        if (!flag) continue;
        const float d = glm::distance(from, flag->GetTransform().Position());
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
    float bestDistance = 0;
    for (PlayerGroup* g : InSearchOrder(groups)) {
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
    const std::vector<PlayerGroup*> ordered = InSearchOrder(groups);
    const std::vector<int> layers = AliveLayers(ordered);
    int layer = GlobalConst::LAYER_ENEMY;
    if (group.mGroupLayer != GlobalConst::LAYER_PLAYER && group.mGroupLayer != GlobalConst::LAYER_FRIEND) {
        std::vector<int> others;
        for (int l : layers)
            if (l != group.mGroupLayer) others.push_back(l);
        if (others.empty()) return nullptr;
        layer = others[std::size_t(GroupAIRandom::Range(0, int(others.size())))];
    }
    std::vector<PlayerGroup*> side, column;
    for (PlayerGroup* g : ordered)
        if (g->mGroupLayer == layer) side.push_back(g);
    if (side.empty()) return nullptr;
    for (PlayerGroup* g : side)
        if (g->embattleIdx % 5 == group.embattleIdx % 5) column.push_back(g);
    const std::vector<PlayerGroup*>& candidates = column.empty() ? side : column;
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
