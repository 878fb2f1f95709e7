/*
 * Turns design tables into binary object graphs and back, checking every cell against the schema
 * in both directions. Encode checks and converts row by row, then hands the built table to the
 * writer. Decode reads the graph, resolves each row's class to a layout (the file's member index
 * for each schema column) and checks the stored values before it keeps a reference to the row.
 * Because of those checks, the row reader can later walk a layout without reporting errors. Both
 * directions stop at the first fault and return no partial table.
 */
#include "game/ConfigScripts/ConfigTableCodec.h"

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfTable.h"
#include "engine/formats/NrbfWriter.h"

namespace wh {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Converts by the type the cell holds, not by the column's kind, so Encode calls CellFits first. A
// uint32 cell meant for a Byte column would come out of here as a UInt32 value.
NrbfTable::Cell ToNrbf(const ConfigCell& cell) {
    struct Visitor {
        NrbfTable::Cell operator()(std::monostate) const { return NrbfValue::Null(); }
        NrbfTable::Cell operator()(std::uint32_t v) const { return NrbfValue::UInt32(v); }
        NrbfTable::Cell operator()(std::int32_t v) const { return NrbfValue::Int32(v); }
        NrbfTable::Cell operator()(std::uint8_t v) const { return NrbfValue::Byte(v); }
        NrbfTable::Cell operator()(float v) const { return NrbfValue::Single(v); }
        NrbfTable::Cell operator()(bool v) const { return NrbfValue::Bool(v); }
        NrbfTable::Cell operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, cell);
}

// The held type must match exactly and nothing is widened or narrowed: an int32 5 does not fit a
// UInt column. Only Text accepts an empty cell, which is written as null.
bool CellFits(const ConfigCell& cell, ConfigColumnKind kind) {
    switch (kind) {
    case ConfigColumnKind::UInt: return std::holds_alternative<std::uint32_t>(cell);
    case ConfigColumnKind::Int: return std::holds_alternative<std::int32_t>(cell);
    case ConfigColumnKind::Byte: return std::holds_alternative<std::uint8_t>(cell);
    case ConfigColumnKind::Float: return std::holds_alternative<float>(cell);
    case ConfigColumnKind::Bool: return std::holds_alternative<bool>(cell);
    case ConfigColumnKind::Text:
        return std::holds_alternative<std::string>(cell) || std::holds_alternative<std::monostate>(cell);
    }
    return false;
}

/// A value read from a member of the column's declared type; a text must be null or a string object.
bool ValueFits(const NrbfGraph& graph, const NrbfValue& value, ConfigColumnKind kind) {
    if (kind == ConfigColumnKind::Text) {
        return value.IsNull() || graph.StringOf(value).has_value();
    }
    // The stored primitive type must be the column's own. The row reader relies on this: its
    // fallback values of 0 or false would otherwise hide a mismatch.
    return value.IsPrimitive() && value.Type() == ConfigColumnMemberType(kind).Primitive;
}

} // namespace

// Next() advances even when the text is null, so the following reads stay on their columns. Null
// and empty texts both come out as an empty string here.
void ConfigRowReader::Read(std::string& out) {
    const auto text = Graph_.StringOf(Next());
    out = text ? std::string(*text) : std::string();
}

std::optional<std::vector<std::uint8_t>> ConfigTableCodec::Encode(const ConfigTableSchema& schema,
                                                                  const std::vector<Row>& rows, std::string* error) {
    NrbfTable::Builder builder(schema.TableClassFullName(), schema.RowClassFullName());
    for (const auto& column : schema.Columns) {
        builder.AddColumn(column.Name, ConfigColumnMemberType(column.Kind));
    }
    // These members are only declared, with no value given; the rows are the only data added to
    // the table.
    for (const auto& member : schema.TableMembers) {
        builder.AddTableMember(member, NrbfMemberType::AnyObject());
    }
    for (const auto& row : rows) {
        // This must come before the cell loop, which uses the row's cell index to look up schema
        // columns.
        if (row.Cells.size() != schema.Columns.size()) {
            SetError(error, schema.RowClass + " row " + std::to_string(row.Key) + ": " +
                                std::to_string(row.Cells.size()) + " cells for " +
                                std::to_string(schema.Columns.size()) + " columns");
            return std::nullopt;
        }
        std::vector<NrbfTable::Cell> cells;
        cells.reserve(row.Cells.size());
        for (std::size_t i = 0; i < row.Cells.size(); ++i) {
            if (!CellFits(row.Cells[i], schema.Columns[i].Kind)) {
                SetError(error, schema.RowClass + " row " + std::to_string(row.Key) + ", column " +
                                    schema.Columns[i].Name + ": expected " +
                                    std::string(ConfigColumnKindName(schema.Columns[i].Kind)));
                return std::nullopt;
            }
            cells.push_back(ToNrbf(row.Cells[i]));
        }
        std::string why;
        // The builder can refuse a row for reasons of its own; its message is passed on as it
        // stands.
        if (!builder.AddRow(row.Key, std::move(cells), &why)) {
            SetError(error, why);
            return std::nullopt;
        }
    }
    std::string why;
    auto bytes = NrbfWriter::Write(builder.Build(), &why);
    // On failure the optional is already empty, so the return below reports it without a separate
    // exit.
    if (!bytes) {
        SetError(error, schema.RowClass + ": " + why);
    }
    return bytes;
}

std::optional<ConfigTableCodec::Decoded> ConfigTableCodec::Decode(const ConfigTableSchema& schema,
                                                                  std::span<const std::uint8_t> bytes,
                                                                  std::string* error) {
    auto read = NrbfReader::Read(bytes);
    if (!read.Ok()) {
        SetError(error, "not a readable object graph: " + read.Error.Message());
        return std::nullopt;
    }
    Decoded out;
    // The graph moves to the heap before any row is looked up, because Rows_ keeps plain pointers
    // to its objects. Returning or moving the Decoded then leaves the graph at the same address
    // and the pointers valid.
    out.Graph_ = std::make_unique<NrbfGraph>(std::move(*read.Graph));
    std::string why;
    auto rows = NrbfTable::Read(*out.Graph_, schema.TableClassFullName(), &why);
    if (!rows) {
        SetError(error, why);
        return std::nullopt;
    }
    const std::string rowClass = schema.RowClassFullName();
    // Runs parallel to out.Layouts_: the class at index n is the one whose member indices are in
    // Layouts_[n]. Both must grow together.
    std::vector<const NrbfClass*> layoutClasses;
    out.Rows_.reserve(rows->size());
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        const NrbfClass* cls = row.Object->Class.get();
        const std::string where = "row " + std::to_string(r + 1) + " (key " + std::to_string(row.Key) + ")";
        if (!cls || cls->Name != rowClass) {
            SetError(error, where + " is a " + (cls ? cls->Name : std::string("?")) + ", not a " + rowClass);
            return std::nullopt;
        }
        // Classes are compared by address, so the name and type lookup runs once per distinct
        // class object. If 500 rows share one class object, the first row builds layout 0 and the
        // other 499 reuse it.
        std::size_t layout = 0;
        while (layout < layoutClasses.size() && layoutClasses[layout] != cls) ++layout;
        if (layout == layoutClasses.size()) {
            std::vector<int> members;
            members.reserve(schema.Columns.size());
            for (const auto& column : schema.Columns) {
                // Columns are found by name, so the file may store them in another order or carry
                // extra members. With schema columns ID, Name and file members Name, ID, the
                // layout becomes {1, 0}.
                const int index = cls->MemberIndex(column.Name);
                if (index < 0) {
                    SetError(error, rowClass + " has no column " + column.Name);
                    return std::nullopt;
                }
                if (!(cls->MemberTypes[static_cast<std::size_t>(index)] == ConfigColumnMemberType(column.Kind))) {
                    SetError(error, "column " + column.Name + " is not stored as " +
                                        std::string(ConfigColumnKindName(column.Kind)));
                    return std::nullopt;
                }
                members.push_back(index);
            }
            layoutClasses.push_back(cls);
            out.Layouts_.push_back(std::move(members));
        }
        // Taken only after the push_back above, which may move the layouts and would leave an
        // earlier reference dangling.
        const auto& members = out.Layouts_[layout];
        // The layout's indices come from the class's member list, so a row with fewer values than
        // members would be read past its end below.
        if (row.Object->Values.size() != cls->MemberNames.size()) {
            SetError(error, where + " has " + std::to_string(row.Object->Values.size()) + " values for " +
                                std::to_string(cls->MemberNames.size()) + " members");
            return std::nullopt;
        }
        for (std::size_t c = 0; c < schema.Columns.size(); ++c) {
            const auto& value = row.Object->Values[static_cast<std::size_t>(members[c])];
            if (!ValueFits(*out.Graph_, value, schema.Columns[c].Kind)) {
                SetError(error, where + ", column " + schema.Columns[c].Name + ": the value is not a " +
                                    std::string(ConfigColumnKindName(schema.Columns[c].Kind)));
                return std::nullopt;
            }
        }
        // Column 0 is the ID the row's Key() returns; the dictionary key must agree with it.
        const auto id = row.Object->Values[static_cast<std::size_t>(members[0])].AsUInt64();
        // Keys are compared only when the first column is a UInt; for another kind the check is
        // skipped. An ID that cannot be read as a number is shown as 0 in the message.
        if (schema.Columns[0].Kind == ConfigColumnKind::UInt && (!id || *id != row.Key)) {
            SetError(error, where + ": the key differs from the row's ID " + std::to_string(id.value_or(0)));
            return std::nullopt;
        }
        // The layout is kept as an index, which stays valid while later rows add layouts.
        out.Rows_.push_back({row.Key, row.Object, layout});
    }
    return out;
}

// Uses the same reader as the game, but keeps a null text apart from an empty one, which the
// reader alone would merge.
std::vector<ConfigCell> ConfigTableCodec::Decoded::Cells(std::size_t i, const ConfigTableSchema& schema) const {
    std::vector<ConfigCell> cells;
    ConfigRowReader reader = Reader(i);
    for (const auto& column : schema.Columns) {
        switch (column.Kind) {
        case ConfigColumnKind::UInt: { std::uint32_t v; reader.Read(v); cells.emplace_back(v); break; }
        case ConfigColumnKind::Int: { std::int32_t v; reader.Read(v); cells.emplace_back(v); break; }
        case ConfigColumnKind::Byte: { std::uint8_t v; reader.Read(v); cells.emplace_back(v); break; }
        case ConfigColumnKind::Float: { float v; reader.Read(v); cells.emplace_back(v); break; }
        case ConfigColumnKind::Bool: { bool v; reader.Read(v); cells.emplace_back(v); break; }
        case ConfigColumnKind::Text: {
            // Each pass appends exactly one cell, so cells.size() is the index of the current
            // column. The raw value is looked up directly to see whether the text is null.
            const auto& value = Rows_[i].Object->Values[static_cast<std::size_t>(Layouts_[Rows_[i].Layout][cells.size()])];
            const auto text = Graph_->StringOf(value);
            std::string skipped;
            // The text is read and dropped only to move the reader past this column; without it
            // every later column would read its predecessor's value.
            reader.Read(skipped);
            if (text) cells.emplace_back(std::string(*text)); else cells.emplace_back(std::monostate{});
            break;
        }
        }
    }
    return cells;
}

} // namespace wh
