#include "game/battle/BattleHooks.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerGroup.h"

namespace game {

BattleHooks& BattleHooks::Get() {
    static BattleHooks hooks;
    return hooks;
}

void BattleHooks::ReportOnce(const std::string& text) {
    static std::set<std::string> reported;
    if (reported.insert(text).second) wh::Log::Warning(text);
}

std::vector<PlayerGroup*> BattleHooks::AllGroups() {
    if (const auto& hook = Get().GetAllGroup) return hook();
    wh::World* world = wh::World::TryCurrent();
    return world ? world->FindObjectsOfType<PlayerGroup>(true) : std::vector<PlayerGroup*>{};
}

PlayerGroup* BattleHooks::LocalGroup() {
    if (const auto& hook = Get().GetLocalPlayer) return hook();
    for (PlayerGroup* g : AllGroups())
        if (g && g->Manual) return g;
    return nullptr;
}

void BattleHooks::Reset() {
    Get() = BattleHooks{};
}

} // namespace game
