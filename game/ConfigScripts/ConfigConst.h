#pragma once
// Paths of the design-data pipeline. Only ConfigLoadPath is read at run time;
// the others name where the authoring pipeline keeps its files.

namespace wh {

struct ConfigConst {
    static constexpr const char* ConfigLoadPath = "Config/{0}";       ///< resource of a table, {0} = row class
    static constexpr const char* DestinationPath = "build/assets/Config/"; ///< where designc writes the tables
    static constexpr const char* ExcelPath = "assets/design/";        ///< the table sources (TSV)
    static constexpr const char* ConfigScriptPath = "game/ConfigScripts/"; ///< the row classes
    static constexpr const char* Namespace = "Assets.Config.{0}";     ///< full name of a row class
};

} // namespace wh
