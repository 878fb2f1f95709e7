#pragma once
// The ids a stored cell names in another table: one rule for the table
// compiler, which refuses a source that names a missing row, and for the
// checks over the compiled tables.
#include <cstdint>
#include <string>
#include <vector>

#include "game/ConfigScripts/ConfigSchema.h"
#include "game/ConfigScripts/ConfigTableCodec.h"

namespace wh {

class ConfigReferences {
public:
    /// Ids at or below this name a unit; above it unit id * 1000 + level.
    static constexpr std::uint32_t UnitLevelFactor = 1000;

    struct Named {
        std::vector<std::uint32_t> Ids; ///< rows named, 0 (none) left out
        std::string Problem;            ///< set when the cell is not written as the reference needs
    };

    /// The rows of `ref.Table` that `cell`, a cell of column `ref.Column` of
    /// `table`, names: a number column's value, every item of a list cell, the
    /// unit of a unit-or-level id, the string of a "#<id>" text key.
    static Named Of(const ConfigTableSchema& table, const ConfigReference& ref, const ConfigCell& cell);

    /// Whether the reference applies to a row: its condition column holds the value, or it has none.
    static bool Applies(const ConfigTableSchema& table, const ConfigReference& ref,
                        const std::vector<ConfigCell>& cells);
};

} // namespace wh
