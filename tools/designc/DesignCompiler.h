#pragma once
// Compiles design-table sources (TSV: a header of column names, one row a
// line) into the binary tables the game loads, checking every cell against
// the table's schema and every id one table names in another.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/ConfigScripts/ConfigSchema.h"
#include "game/ConfigScripts/ConfigTableCodec.h"

namespace wh {

struct DesignDiagnostic {
    std::string File;
    int Line = 0;   ///< 1-based
    int Column = 0; ///< 1-based character position of the cell
    std::string Message;
    /// "file:line:column: error: message"
    std::string Text() const;
};

class DesignCompiler {
public:
    /// Reads one source; its file name (without ".tsv") names the table.
    /// False, with diagnostics, when it has errors.
    bool AddSource(const std::filesystem::path& file);
    /// Every ".tsv" of a folder, in name order.
    bool AddFolder(const std::filesystem::path& folder);
    /// Checks the ids the tables name in each other. Tables without a source are not checked against.
    bool CheckReferences();
    /// Writes "<outDir>/<RowClass>.bytes" for every table read; unchanged files are left alone.
    bool Write(const std::filesystem::path& outDir);

    const std::vector<DesignDiagnostic>& Diagnostics() const { return Diagnostics_; }
    std::size_t TableCount() const { return Tables_.size(); }
    /// Row classes of the tables that have no source.
    std::vector<std::string> MissingTables() const;

private:
    struct SourceRow {
        int Line = 0;
        std::vector<int> Columns; ///< character position of each schema column's cell (0: absent)
        ConfigTableCodec::Row Row;
    };
    struct Table {
        const ConfigTableSchema* Schema = nullptr;
        std::string File;
        std::vector<SourceRow> Rows;
        std::set<std::uint32_t> Keys;
    };
    void Error(const std::string& file, int line, int column, std::string message);
    bool CheckLists(const Table& table, const SourceRow& row);

    std::map<std::string, Table> Tables_; ///< by row class
    std::vector<DesignDiagnostic> Diagnostics_;
};

} // namespace wh
