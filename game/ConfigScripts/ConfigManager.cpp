/*
 * Owns the one process-wide set of design tables and fills it all or nothing. A load empties the
 * fields, fills them in the order of WH_CONFIG_TABLES and empties them again on a failure.
 */
#include "game/ConfigScripts/ConfigManager.h"

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigLoadTool.h"

namespace wh {

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

void ConfigManager::Clear() {
#define WH_CONFIG_MANAGER_CLEAR(field, Row) field.reset();
    WH_CONFIG_TABLES(WH_CONFIG_MANAGER_CLEAR)
#undef WH_CONFIG_MANAGER_CLEAR
    Loaded_ = false;
}

bool ConfigManager::LoadConfig(std::string* error) {
    // Also ends the life of the rows of an earlier load, so no pointer to a row may be kept across
    // a reload.
    Clear();
    std::string why;
    // Each table is assigned before the next loads: the army table's
    // after-load step reads the army-unit table through this manager.
#define WH_CONFIG_MANAGER_LOAD(field, Row)                                                                       \
    field = ConfigLoadTool::LoadConfig<::wh::Row##Config, ::wh::Row>(&why);                                                  \
    if (!field) {                                                                                                \
        Clear();                                                                                                 \
        Log::Error("design data: " + why);                                                                       \
        if (error) *error = why;                                                                                 \
        return false;                                                                                            \
    }
    // Expands to one load and check per table; past this line no field is null, which the prayer
    // step below relies on.
    WH_CONFIG_TABLES(WH_CONFIG_MANAGER_LOAD)
#undef WH_CONFIG_MANAGER_LOAD
    WelfarePrayData->InitPrayData();
    Loaded_ = true;
    return true;
}

} // namespace wh
