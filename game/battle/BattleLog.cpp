/*
 * Remembers every reported text until the process ends, so repeats log nothing.
 */
#include "game/battle/BattleLog.h"

#include <set>

#include "engine/core/Log.h"

namespace game::BattleLog {

void ReportOnce(const std::string& text) {
    static std::set<std::string> reported;
    if (reported.insert(text).second) wh::Log::Warning(text);
}

} // namespace game::BattleLog
