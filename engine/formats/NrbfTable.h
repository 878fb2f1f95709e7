#pragma once
// The design-table layout on top of the object-graph format, shared by the
// table compiler (which builds it) and the loader (which reads it back):
//
//   root  <TableClass>         { m_Datas: <RowsClass>, extra table members (null) }
//   rows  <RowsClass>          { Keys: UInt32[], Values: object[] }  (parallel, stored order)
//   row   <RowClass>           { one member per column }
//
// Rows are separate objects the Values array references, so the first row is
// written with full metadata and every later one by class id. Repeated texts
// are one string object referenced from each cell that holds them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/formats/NrbfGraph.h"

namespace wh {

class NrbfTable {
public:
    static constexpr std::string_view RowsMember = "m_Datas";
    static constexpr std::string_view DefaultRowsClass = "Assets.Config.ConfigRows";
    static constexpr std::string_view DefaultLibrary = "Warhost.Design";

    struct Row {
        std::uint32_t Key = 0;
        const NrbfObject* Object = nullptr; ///< class object owned by the graph
    };

    /// Rows of a table graph in stored order. Fails (with `error`) when the
    /// root is not of `tableClass` (empty: any), the rows object is malformed,
    /// a key repeats or a row is not a class object.
    static std::optional<std::vector<Row>> Read(const NrbfGraph& graph, std::string_view tableClass,
                                                std::string* error = nullptr);

    /// Reads one member of a row into `out`. A member the row does not have
    /// leaves `out` unchanged and succeeds (columns added later keep their
    /// defaults); a value that does not fit the target fails with `error`
    /// naming the member. Integers of any width convert when the value fits;
    /// a null text reads as empty (or as no value for the optional form).
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member, bool& out,
                      std::string* error = nullptr);
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member,
                      std::uint8_t& out, std::string* error = nullptr);
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member,
                      std::int32_t& out, std::string* error = nullptr);
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member,
                      std::uint32_t& out, std::string* error = nullptr);
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member,
                      std::int64_t& out, std::string* error = nullptr);
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member, float& out,
                      std::string* error = nullptr);
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member, double& out,
                      std::string* error = nullptr);
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member,
                      std::string& out, std::string* error = nullptr);
    static bool Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member,
                      std::optional<std::string>& out, std::string* error = nullptr);

    /// A cell: a primitive or null NrbfValue, or a text.
    using Cell = std::variant<NrbfValue, std::string>;

    class Builder {
    public:
        Builder(std::string tableClass, std::string rowClass,
                std::string library = std::string(DefaultLibrary));

        void AddColumn(std::string name, NrbfMemberType type);
        /// A member of the table object besides m_Datas; stored as null.
        void AddTableMember(std::string name, NrbfMemberType type);
        /// Adds a row; cells in column order. False (with `error`) for a repeated
        /// key (the first row keeps it), a wrong cell count or a cell whose kind
        /// does not fit its column.
        bool AddRow(std::uint32_t key, std::vector<Cell> cells, std::string* error = nullptr);
        std::size_t RowCount() const { return Keys_.size(); }

        NrbfGraph Build() const;

    private:
        std::string TableClass_;
        std::string RowClass_;
        std::string Library_;
        std::vector<std::string> ColumnNames_;
        std::vector<NrbfMemberType> ColumnTypes_;
        std::vector<std::string> ExtraNames_;
        std::vector<NrbfMemberType> ExtraTypes_;
        std::vector<std::uint32_t> Keys_;
        std::vector<std::vector<Cell>> Rows_;
    };
};

} // namespace wh
