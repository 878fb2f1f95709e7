#pragma once
// The battle's warnings about a part of the match that cannot run in this
// process (no spawner, no registry): said once, not every frame.
#include <string>

namespace game::BattleLog {

/// Logs a warning the first time `text` is reported in the process.
void ReportOnce(const std::string& text);

} // namespace game::BattleLog
