/*
 * Reads from a stored cell the ids it names in another table, as the schema's reference describes.
 * Of does not look at the reference's condition, so Applies has to be asked separately with the
 * whole row. Neither checks that a named row exists.
 */
#include "game/ConfigScripts/ConfigReferences.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/ConfigScripts/ConfigParse.h"

namespace wh {
namespace {

// Brings a condition cell to one type for comparison with WhenValue. A float loses its fraction,
// and text or an empty cell counts as 0.
std::int64_t CellNumber(const ConfigCell& cell) {
    if (const auto* u = std::get_if<std::uint32_t>(&cell)) return *u;
    if (const auto* i = std::get_if<std::int32_t>(&cell)) return *i;
    if (const auto* b = std::get_if<std::uint8_t>(&cell)) return *b;
    if (const auto* f = std::get_if<float>(&cell)) return static_cast<std::int64_t>(*f);
    if (const auto* b = std::get_if<bool>(&cell)) return *b ? 1 : 0;
    return 0;
}

const ConfigListCell* ListOf(const ConfigTableSchema& table, const std::string& column) {
    for (const auto& list : table.Lists) {
        if (list.Column == column) return &list;
    }
    return nullptr;
}

} // namespace

ConfigReferences::Named ConfigReferences::Of(const ConfigTableSchema& table, const ConfigReference& ref,
                                             const ConfigCell& cell) {
    Named named;
    auto& ids = named.Ids;
    if (ref.TextKey) {
        const auto* t = std::get_if<std::string>(&cell);
        if (!t) return named; // an empty cell shows nothing
        // "#12" names row 12, while "12", "#", "#0" and "#1x" all end in the Problem text.
        const auto id = t->size() > 1 && t->front() == '#'
                            ? ConfigParse::ParseUint(std::string_view(*t).substr(1))
                            : std::nullopt;
        if (id && *id != 0)
            ids.push_back(*id);
        else
            named.Problem = "a shown text is written as #<" + ref.Table +
                            " id> so that it exists in every language, not \"" + *t + "\"";
        return named;
    }
    if (const auto* u = std::get_if<std::uint32_t>(&cell)) ids.push_back(*u);
    // Zero and negative numbers name no row; cast to unsigned, a negative one would turn into a
    // huge id.
    if (const auto* i = std::get_if<std::int32_t>(&cell); i && *i > 0)
        ids.push_back(static_cast<std::uint32_t>(*i));
    if (const auto* f = std::get_if<float>(&cell); f && *f != 0.0f) {
        // The bound is 2^32, the first value an id cannot hold. It is tested before the cast
        // because converting a float out of range is undefined. 7.0 names row 7, while 2.5 or -1
        // is a problem.
        if (*f > 0 && *f < 4294967296.0f && std::floor(*f) == *f)
            ids.push_back(static_cast<std::uint32_t>(*f));
        else
            named.Problem = "an id of " + ref.Table + " must be a whole number";
    }
    const ConfigListCell* list = ListOf(table, ref.Column);
    // Text in a column without a list entry in the schema names nothing.
    if (const auto* t = std::get_if<std::string>(&cell); t && list) {
        if (list->Format == ConfigListFormat::SkillPairs) {
            if (auto pairs = ConfigParse::ToStringList(*t, list->Separator)) {
                for (const auto& item : *pairs) {
                    // Each pair gives only its first number: "101,1;102,3" split at ';' names 101
                    // and 102.
                    const auto parts = ConfigParse::ToStringList(item, ',');
                    if (parts && !parts->empty()) {
                        if (auto id = ConfigParse::ParseUint((*parts)[0])) ids.push_back(*id);
                    }
                }
            }
        } else {
            ids = ConfigParse::ToUintList(*t, list->Separator);
        }
    }
    if (ref.OrUnitLevel) {
        // The rule the reward code follows: up to 1000 a unit id, above it unit * 1000 + level.
        for (auto& id : ids) {
            // Integer division drops the level: 12003 becomes unit 12, while 1000 itself stays
            // 1000.
            if (id > UnitLevelFactor) id /= UnitLevelFactor;
        }
    }
    ids.erase(std::remove(ids.begin(), ids.end(), 0u), ids.end()); // 0 names no row
    return named;
}

bool ConfigReferences::Applies(const ConfigTableSchema& table, const ConfigReference& ref,
                               const std::vector<ConfigCell>& cells) {
    if (ref.WhenColumn.empty()) return true;
    const int when = table.ColumnIndex(ref.WhenColumn);
    // A condition column that is unknown, or lies beyond the end of the row, means the reference
    // does not apply.
    return when >= 0 && static_cast<std::size_t>(when) < cells.size() &&
           CellNumber(cells[static_cast<std::size_t>(when)]) == ref.WhenValue;
}

} // namespace wh
