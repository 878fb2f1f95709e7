#pragma once
// Holds the 42 design tables, one field per table named after its row class
// (SkillLevelData holds the SkillLevel rows), loaded once at start-up.
#include <memory>
#include <string>

#include "game/ConfigScripts/EconomyTables.h"
#include "game/ConfigScripts/EquipTables.h"
#include "game/ConfigScripts/RewardTables.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/ConfigScripts/TextTables.h"
#include "game/ConfigScripts/UnitTables.h"

namespace wh {

class ConfigManager {
public:
    static ConfigManager& Instance();

#define WH_CONFIG_MANAGER_FIELD(field, Row) std::unique_ptr<Row##Config> field;
    WH_CONFIG_TABLES(WH_CONFIG_MANAGER_FIELD)
#undef WH_CONFIG_MANAGER_FIELD

    /// Loads the tables in order, each assigned as soon as it is loaded, then
    /// builds the prayer pools. The game cannot run without its design data:
    /// on the first table that is missing, truncated or garbled, every table
    /// is dropped again, the error (naming the table and the reason) is logged
    /// and returned through `error`, and the result is false.
    bool LoadConfig(std::string* error = nullptr);
    /// True after a successful LoadConfig.
    bool Loaded() const { return Loaded_; }
    /// Drops every table.
    void Clear();

private:
    bool Loaded_ = false;
};

} // namespace wh
