#pragma once
// The mapping of a design table to the binary object-graph format, shared by
// the table compiler (Encode) and the game's loader (Decode):
//
//   Assets.Config.<Row>Config   { m_Datas, <table members, null> }
//     m_Datas: Assets.Config.ConfigRows { Keys: UInt32[], Values: object[] }
//       each value: Assets.Config.<Row> { one member per stored column }
//
// Columns are members named as in ConfigColumns.h, typed UInt32, Int32, Byte,
// Single, Boolean or string (null for an empty text). Keys and rows are
// parallel arrays in stored order; each key equals its row's ID.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/formats/NrbfGraph.h"
#include "game/ConfigScripts/ConfigSchema.h"

namespace wh {

/// One stored cell: null (an absent text) or a value of its column's kind.
using ConfigCell = std::variant<std::monostate, std::uint32_t, std::int32_t, std::uint8_t, float, bool, std::string>;

/// Reads the cells of one row object in column order; the codec has already
/// checked every cell against its column, so reads cannot fail.
class ConfigRowReader {
public:
    ConfigRowReader(const NrbfGraph& graph, const NrbfObject& row, const std::vector<int>& members)
        : Graph_(graph), Row_(row), Members_(members) {}

    void Read(std::uint32_t& out) { out = static_cast<std::uint32_t>(Next().AsUInt64().value_or(0)); }
    void Read(std::int32_t& out) { out = static_cast<std::int32_t>(Next().AsInt64().value_or(0)); }
    void Read(std::uint8_t& out) { out = static_cast<std::uint8_t>(Next().AsUInt64().value_or(0)); }
    void Read(float& out) { out = static_cast<float>(Next().AsDouble().value_or(0.0)); }
    void Read(bool& out) { out = Next().AsBool().value_or(false); }
    /// An absent text reads as the empty text.
    void Read(std::string& out);

private:
    const NrbfValue& Next() { return Row_.Values[static_cast<std::size_t>(Members_[Index_++])]; }
    const NrbfGraph& Graph_;
    const NrbfObject& Row_;
    const std::vector<int>& Members_;
    std::size_t Index_ = 0;
};

class ConfigTableCodec {
public:
    struct Row {
        std::uint32_t Key = 0;
        std::vector<ConfigCell> Cells; ///< one per schema column, in column order
    };

    /// The table's bytes; empty with `error` when a cell does not fit its column.
    static std::optional<std::vector<std::uint8_t>> Encode(const ConfigTableSchema& schema, const std::vector<Row>& rows,
                                                           std::string* error = nullptr);

    /// A decoded table: the graph and, per row in stored order, its object and
    /// the member index of each schema column.
    class Decoded {
    public:
        std::size_t RowCount() const { return Rows_.size(); }
        std::uint32_t Key(std::size_t i) const { return Rows_[i].Key; }
        ConfigRowReader Reader(std::size_t i) const {
            return ConfigRowReader(*Graph_, *Rows_[i].Object, Layouts_[Rows_[i].Layout]);
        }
        /// Every cell of row i (tests and tools).
        std::vector<ConfigCell> Cells(std::size_t i, const ConfigTableSchema& schema) const;

    private:
        friend class ConfigTableCodec;
        struct RowRef {
            std::uint32_t Key;
            const NrbfObject* Object;
            std::size_t Layout;
        };
        std::unique_ptr<NrbfGraph> Graph_;
        std::vector<RowRef> Rows_;
        std::vector<std::vector<int>> Layouts_; ///< member index per column, one per distinct row class
    };

    /// Decodes and checks a table: the format, the table and row classes, every
    /// column present with its type, keys equal to IDs. Empty with `error`
    /// naming what is wrong and where.
    static std::optional<Decoded> Decode(const ConfigTableSchema& schema, std::span<const std::uint8_t> bytes,
                                         std::string* error = nullptr);
};

} // namespace wh
