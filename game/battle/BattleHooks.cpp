/*
 * Keeps one shared hooks object for the process; Reset empties its callbacks but not the set of
 * texts already warned about.
 */
#include "game/battle/BattleHooks.h"

#include <set>

#include "engine/core/Log.h"

namespace game {

BattleHooks& BattleHooks::Get() {
    static BattleHooks hooks;
    return hooks;
}

void BattleHooks::ReportOnce(const std::string& text) {
    static std::set<std::string> reported;
    if (reported.insert(text).second) wh::Log::Warning(text);
}

void BattleHooks::Reset() {
    Get() = BattleHooks{};
}

} // namespace game
