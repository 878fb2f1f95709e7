#pragma once
// Field-type description of every design table: its row class, table class,
// stored columns and kinds (from ConfigColumns.h), the members its table
// object adds, the list formats of its text cells and the ids it names in
// other tables. The table compiler checks sources against it and writes the
// binary tables from it; the loader checks the binary tables against it.
// Depends on nothing of the game, so the compiler links it alone.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/NrbfGraph.h"

namespace wh {

enum class ConfigColumnKind : std::uint8_t { UInt, Int, Byte, Float, Bool, Text };

/// "UInt", "Int", ...
std::string_view ConfigColumnKindName(ConfigColumnKind kind);
/// How a column is stored: UInt32, Int32, Byte, Single, Boolean or a string.
NrbfMemberType ConfigColumnMemberType(ConfigColumnKind kind);

struct ConfigColumn {
    std::string Name;
    ConfigColumnKind Kind = ConfigColumnKind::Text;
};

/// How a text cell is read as a list after loading.
enum class ConfigListFormat : std::uint8_t {
    UIntList,   ///< unsigned numbers separated by Separator
    IntList,    ///< signed numbers separated by Separator
    SkillPairs, ///< "id,level" pairs separated by Separator; ids unique in one cell
};

struct ConfigListCell {
    std::string Column;
    ConfigListFormat Format = ConfigListFormat::UIntList;
    char Separator = ',';
};

/// A cell that names a row of another table (or its own). The value 0 never
/// names a row. A list cell names one row per item (for SkillPairs: the ids).
/// With a condition, the cell names a row only on rows whose WhenColumn holds
/// WhenValue (reward cells whose id means something by the reward kind).
/// A hero reward or a level's boss may name a unit with its level, as unit
/// id * 1000 + level; such a cell names the unit (OrUnitLevel). A text cell of
/// a single-language column may name a localized constant string as "#<id>"
/// (TextKey).
struct ConfigReference {
    std::string Column;
    std::string Table; ///< row class of the named table
    std::string WhenColumn;
    std::int64_t WhenValue = 0;
    bool OrUnitLevel = false; ///< ids above 1000 name unit id / 1000
    bool TextKey = false;     ///< the cell is "#<id>" and must be one
};

struct ConfigTableSchema {
    std::string RowClass;   ///< "SkillLevel"; also the resource name "Config/SkillLevel"
    std::string TableClass; ///< "SkillLevelConfig"
    std::vector<ConfigColumn> Columns;
    std::vector<std::string> TableMembers; ///< members of the table object besides the rows, empty in the file
    std::vector<ConfigListCell> Lists;
    std::vector<ConfigReference> References;

    /// "Assets.Config.<RowClass>" and "Assets.Config.<TableClass>": the class names in the file.
    std::string RowClassFullName() const;
    std::string TableClassFullName() const;
    /// Index of a column, or -1.
    int ColumnIndex(std::string_view name) const;
};

class ConfigSchema {
public:
    /// The 42 loaded tables, in load order.
    static std::span<const ConfigTableSchema> Tables();
    /// A loaded table or the developer sample TestConfigData by row class; null when unknown.
    static const ConfigTableSchema* Find(std::string_view rowClass);
    /// The developer sample table (not loaded by the game).
    static const ConfigTableSchema& TestTable();

    static constexpr std::string_view Namespace = "Assets.Config.";
};

} // namespace wh
