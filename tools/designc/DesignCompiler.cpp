/*
 * Compiles tab-separated design sources into binary tables, checking them against the schema on
 * the way. AddSource parses one file and stores its table in Tables_ only if the whole file is
 * free of errors. CheckReferences then looks up ids across the stored tables, so it belongs after
 * the last source is added, and Write encodes what is stored. Problems do not stop the run at the
 * first one: they gather in Diagnostics_ with file, line and column, and the methods report
 * success through their results.
 */
#include "tools/designc/DesignCompiler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "game/ConfigScripts/ConfigParse.h"
#include "game/ConfigScripts/ConfigReferences.h"

namespace wh {
namespace {

constexpr std::uintmax_t MaxSourceBytes = 32u << 20; // a source far larger than any table is a mistake

struct Cell {
    std::string Text;
    int Column = 1;
};

/// Character position (UTF-8 code points, 1-based) of byte offset `at` in `line`.
int CharColumn(const std::string& line, std::size_t at) {
    // Continuation bytes in UTF-8 have the top bits 10 and are not counted. In a line holding é, a
    // tab and b, the b sits at byte offset 3 but gets column 3, because é takes two bytes and
    // counts once.
    int column = 1;
    for (std::size_t i = 0; i < at && i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

// Keeps empty cells, since position decides which column a cell belongs to. Two tabs between a and
// b give three cells at columns 1, 3 and 4, and a trailing tab gives an empty last cell. The
// result holds at least one cell, even for an empty line.
std::vector<Cell> SplitLine(const std::string& line) {
    std::vector<Cell> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::size_t end = tab == std::string::npos ? line.size() : tab;
        cells.push_back({line.substr(start, end - start), CharColumn(line, start)});
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

bool Blank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

/// The cell as a value of its column's kind; empty numbers read as 0, empty texts as absent.
bool ParseCell(const std::string& text, ConfigColumnKind kind, ConfigCell& out, std::string& why) {
    if (text.empty()) {
        // Each default has the exact type of its kind, because later code picks the variant
        // alternative by type, as the key lookup does with the unsigned 32-bit one.
        switch (kind) {
        case ConfigColumnKind::UInt: out = std::uint32_t{0}; return true;
        case ConfigColumnKind::Int: out = std::int32_t{0}; return true;
        case ConfigColumnKind::Byte: out = std::uint8_t{0}; return true;
        case ConfigColumnKind::Float: out = 0.0f; return true;
        case ConfigColumnKind::Bool: out = false; return true;
        case ConfigColumnKind::Text: out = std::monostate{}; return true;
        }
    }
    switch (kind) {
    case ConfigColumnKind::UInt:
        if (auto v = ConfigParse::ParseUint(text)) { out = *v; return true; }
        why = "\"" + text + "\" is not an unsigned 32-bit number";
        return false;
    case ConfigColumnKind::Int:
        if (auto v = ConfigParse::ParseInt(text)) { out = *v; return true; }
        why = "\"" + text + "\" is not a signed 32-bit number";
        return false;
    case ConfigColumnKind::Byte:
        // Parsed as a full unsigned number first, so 256 is refused instead of wrapping to 0.
        if (auto v = ConfigParse::ParseUint(text); v && *v <= 255) { out = static_cast<std::uint8_t>(*v); return true; }
        why = "\"" + text + "\" is not a number from 0 to 255";
        return false;
    case ConfigColumnKind::Float: {
        float v = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars stops at the first character it cannot use, so the end must be reached or
        // 1.5x would pass as 1.5. It also accepts inf and nan, which the finite test turns away.
        if (ec == std::errc() && end == text.data() + text.size() && std::isfinite(v)) { out = v; return true; }
        why = "\"" + text + "\" is not a finite number";
        return false;
    }
    case ConfigColumnKind::Bool: {
        std::string lower = text;
        // The parameter is unsigned char because tolower is undefined for negative values, which
        // bytes above 127 can be in a plain char.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == "1" || lower == "true") { out = true; return true; }
        if (lower == "0" || lower == "false") { out = false; return true; }
        why = "\"" + text + "\" is not 0, 1, true or false";
        return false;
    }
    case ConfigColumnKind::Text: out = text; return true;
    }
    return false;
}

} // namespace

std::string DesignDiagnostic::Text() const {
    return File + ":" + std::to_string(Line) + ":" + std::to_string(Column) + ": error: " + Message;
}

void DesignCompiler::Error(const std::string& file, int line, int column, std::string message) {
    Diagnostics_.push_back({file, line, column, std::move(message)});
}

bool DesignCompiler::AddFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return true; // a folder without sources adds none
    std::vector<std::filesystem::path> files;
    // Looks at the folder itself and does not descend into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the order of the diagnostics, and which of two
    // sources for one table wins, repeatable.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // The call stands before ok on purpose: the other way round, the first failure would
    // short-circuit and the remaining files would go unchecked.
    for (const auto& file : files) ok = AddSource(file) && ok;
    return ok;
}

bool DesignCompiler::AddSource(const std::filesystem::path& path) {
    const std::string file = path.generic_string();
    // Diagnostics_ is shared by all sources, so comparing against this count tells whether this
    // file added errors, whatever earlier files did.
    const std::size_t before = Diagnostics_.size();
    // The file name without its extension selects the schema, so the name has to match a row class
    // exactly.
    const std::string rowClass = path.stem().string();
    const ConfigTableSchema* schema = ConfigSchema::Find(rowClass);
    if (!schema) {
        Error(file, 1, 1, "no design table is named " + rowClass);
        return false;
    }
    if (auto it = Tables_.find(rowClass); it != Tables_.end()) {
        Error(file, 1, 1, "table " + rowClass + " already comes from " + it->second.File);
        return false;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before anything is read into memory. A file of exactly the limit,
    // 33554432 bytes, is still accepted.
    if (ec || size > MaxSourceBytes) {
        Error(file, 1, 1, ec ? "cannot read the file" : "the file is larger than any table can be");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string content = buffer.str();
    // A leading UTF-8 byte order mark would otherwise become part of the first header name, or
    // hide the # of a comment on the first line.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);

    Table table;
    table.Schema = schema;
    table.File = file;
    std::vector<int> columnOf; // source column index -> schema column index
    bool haveHeader = false;
    int lineNo = 0;
    std::size_t pos = 0;
    // The bound is inclusive so that the text after the last newline is read too. A file ending in
    // a newline yields one more empty line, which is skipped as blank.
    while (pos <= content.size()) {
        std::size_t nl = content.find('\n', pos);
        if (nl == std::string::npos) nl = content.size();
        std::string line = content.substr(pos, nl - pos);
        pos = nl + 1;
        // Counted before blank and comment lines are skipped, so reported numbers match the file
        // as an editor shows it.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank is true for an empty line, which keeps front from being called on one. A line of
        // nothing but tabs also counts as blank, not as a row without an ID.
        if (Blank(line) || line.front() == '#') {
            if (pos > content.size()) break;
            continue;
        }
        const auto cells = SplitLine(line);
        if (!haveHeader) {
            haveHeader = true;
            std::vector<bool> seen(schema->Columns.size(), false);
            for (const auto& cell : cells) {
                const int index = schema->ColumnIndex(cell.Text);
                if (index < 0) {
                    Error(file, lineNo, cell.Column, rowClass + " has no column \"" + cell.Text + "\"");
                } else if (seen[static_cast<std::size_t>(index)]) {
                    Error(file, lineNo, cell.Column, "column \"" + cell.Text + "\" appears twice");
                } else {
                    seen[static_cast<std::size_t>(index)] = true;
                }
                // An unknown name is stored as -1 to keep the positions aligned. That value never
                // becomes an index, because any header error returns before rows are read.
                columnOf.push_back(index);
            }
            for (std::size_t c = 0; c < seen.size(); ++c) {
                if (!seen[c]) Error(file, lineNo, 1, "the header lacks column \"" + schema->Columns[c].Name + "\"");
            }
            // Past this point columnOf maps every schema column exactly once, in whatever order
            // the source lists them. If the schema has ID then Name and the header says Name then
            // ID, it holds 1, 0.
            if (Diagnostics_.size() != before) return false; // rows cannot be read without a sound header
            continue;
        }
        // A tab after the last cell of a full row makes an extra empty cell and is refused here.
        if (cells.size() > columnOf.size()) {
            Error(file, lineNo, cells[columnOf.size()].Column,
                  "the row has " + std::to_string(cells.size()) + " cells for " + std::to_string(columnOf.size()) +
                      " columns");
            continue;
        }
        SourceRow row;
        row.Line = lineNo;
        row.Columns.assign(schema->Columns.size(), 0);
        row.Row.Cells.resize(schema->Columns.size());
        bool rowOk = true;
        for (std::size_t c = 0; c < columnOf.size(); ++c) {
            const auto index = static_cast<std::size_t>(columnOf[c]);
            // A short row is filled up with empty cells. Their column is where a cell would start
            // had one more tab been typed: for 7, a tab and ab, which is four characters, that is
            // column 6.
            const Cell cell = c < cells.size() ? cells[c] : Cell{"", CharColumn(line, line.size()) + 1};
            row.Columns[index] = cell.Column;
            std::string why;
            if (!ParseCell(cell.Text, schema->Columns[index].Kind, row.Row.Cells[index], why)) {
                Error(file, lineNo, cell.Column, "column " + schema->Columns[index].Name + ": " + why);
                rowOk = false;
            } else if (index == 0 && cell.Text.empty()) {
                Error(file, lineNo, cell.Column, "the row has no ID");
                rowOk = false;
            }
        }
        if (!rowOk) continue;
        // Relies on the schema's first column being of the UInt kind; std::get throws for another
        // alternative.
        row.Row.Key = std::get<std::uint32_t>(row.Row.Cells[0]);
        // Runs before the key is claimed, so a row refused for its lists does not also make a
        // later row with the same ID look like a duplicate.
        if (!CheckLists(table, row)) continue;
        if (!table.Keys.insert(row.Row.Key).second) {
            int first = 0;
            // A key enters Keys only when its row goes on to Rows, so the earlier line is found
            // here.
            for (const auto& r : table.Rows) {
                if (r.Row.Key == row.Row.Key) first = r.Line;
            }
            Error(file, lineNo, row.Columns[0],
                  "ID " + std::to_string(row.Row.Key) + " is already used on line " + std::to_string(first));
            continue;
        }
        table.Rows.push_back(std::move(row));
        if (pos > content.size()) break;
    }
    if (!haveHeader) Error(file, 1, 1, "the file has no header line");
    // All or nothing: one bad row keeps the whole table out of Tables_. Rows after it were still
    // read, so a single run reports as many problems as it can.
    if (Diagnostics_.size() != before) return false;
    Tables_.emplace(rowClass, std::move(table));
    return true;
}

// Checks the items inside text cells that the schema declares as lists. The cell itself stays
// stored as text; nothing parsed here is kept.
bool DesignCompiler::CheckLists(const Table& table, const SourceRow& row) {
    bool ok = true;
    for (const auto& list : table.Schema->Lists) {
        const int index = table.Schema->ColumnIndex(list.Column);
        if (index < 0) continue;
        const auto* text = std::get_if<std::string>(&row.Row.Cells[static_cast<std::size_t>(index)]);
        // An empty text cell was stored as absent and holds no list to check.
        if (!text) continue;
        const int column = row.Columns[static_cast<std::size_t>(index)];
        const auto items = ConfigParse::ToStringList(*text, list.Separator);
        if (!items) continue;
        // Starts afresh for each list cell, so the same skill may appear in different rows.
        std::set<std::uint32_t> ids;
        for (const auto& item : *items) {
            if (item.empty()) continue;
            bool good = true;
            if (list.Format == ConfigListFormat::UIntList) {
                good = ConfigParse::ParseUint(item).has_value();
            } else if (list.Format == ConfigListFormat::IntList) {
                good = ConfigParse::ParseInt(item).has_value();
            } else {
                const auto parts = ConfigParse::ToStringList(item, ',');
                // The size is tested before the parts are indexed. The id must be unsigned, while
                // the level may be negative.
                good = parts && parts->size() == 2 && ConfigParse::ParseUint((*parts)[0]) &&
                       ConfigParse::ParseInt((*parts)[1]);
                // Compares parsed ids, not text: the items 5,1 and 5,2 in one list clash on 5
                // although their levels differ.
                if (good && !ids.insert(*ConfigParse::ParseUint((*parts)[0])).second) {
                    Error(table.File, row.Line, column, "column " + list.Column + ": skill " + (*parts)[0] +
                                                            " appears twice");
                    ok = false;
                    continue;
                }
            }
            if (!good) {
                const std::string expected = list.Format == ConfigListFormat::SkillPairs ? "an id,level pair"
                                             : list.Format == ConfigListFormat::UIntList ? "an unsigned number"
                                                                                          : "a number";
                Error(table.File, row.Line, column,
                      "column " + list.Column + ": item \"" + item + "\" is not " + expected);
                ok = false;
            }
        }
    }
    return ok;
}

bool DesignCompiler::CheckReferences() {
    const std::size_t before = Diagnostics_.size();
    for (const auto& [name, table] : Tables_) {
        for (const auto& ref : table.Schema->References) {
            // Without a target the ids go unchecked, but a cell whose reference cannot be read is
            // still reported below.
            const auto target = Tables_.find(ref.Table); // a table without a source is not checked
            const int index = table.Schema->ColumnIndex(ref.Column);
            if (index < 0) continue;
            const auto column = static_cast<std::size_t>(index);
            for (const auto& row : table.Rows) {
                // Some references hold only for certain rows, which is decided from the row's
                // other cells, so the whole row is passed.
                if (!ConfigReferences::Applies(*table.Schema, ref, row.Row.Cells)) continue;
                const auto named = ConfigReferences::Of(*table.Schema, ref, row.Row.Cells[column]);
                if (!named.Problem.empty()) {
                    Error(table.File, row.Line, row.Columns[column],
                          "column " + ref.Column + ": " + named.Problem);
                }
                for (std::uint32_t id : named.Ids) {
                    if (target != Tables_.end() && !target->second.Keys.count(id)) {
                        Error(table.File, row.Line, row.Columns[column],
                              "column " + ref.Column + ": " + ref.Table + " has no row " +
                                  std::to_string(id));
                    }
                }
            }
        }
    }
    // Speaks only for this call: errors left from adding sources do not make it false.
    return Diagnostics_.size() == before;
}

bool DesignCompiler::Write(const std::filesystem::path& outDir) {
    std::error_code ec;
    // The result is not tested here, since a folder that could not be made shows up as a failed
    // write for each table.
    std::filesystem::create_directories(outDir, ec);
    bool ok = true;
    for (const auto& [name, table] : Tables_) {
        std::vector<ConfigTableCodec::Row> rows;
        rows.reserve(table.Rows.size());
        for (const auto& row : table.Rows) rows.push_back(row.Row);
        std::string why;
        auto bytes = ConfigTableCodec::Encode(*table.Schema, rows, &why);
        if (!bytes) {
            Error(table.File, 1, 1, why);
            ok = false;
            // One table that fails does not hold back the others, so a false result can still
            // leave new files behind.
            continue;
        }
        const auto out = outDir / (name + ".bytes");
        {
            std::ifstream old(out, std::ios::binary);
            std::vector<char> existing((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
            // A missing file leaves the stream in a failed state, which counts as changed. The
            // bytes are cast because plain char may be signed, and 0xFF would then compare as -1
            // against 255.
            if (old && existing.size() == bytes->size() &&
                std::equal(existing.begin(), existing.end(), bytes->begin(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
                continue; // unchanged: keep the file's time so nothing downstream rebuilds
            }
        }
        // The table is written beside its target and then renamed over it, so a reader does not
        // meet a half-written table under the final name. The inner block closes the stream before
        // the rename.
        const auto temp = out.string() + ".tmp";
        {
            std::ofstream file(temp, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
            if (!file) {
                Error(out.generic_string(), 1, 1, "cannot write the table");
                ok = false;
                continue;
            }
        }
        std::filesystem::rename(temp, out, ec);
        if (ec) {
            Error(out.generic_string(), 1, 1, "cannot write the table: " + ec.message());
            ok = false;
        }
    }
    return ok;
}

// Lists schema tables without an accepted source, in schema order. A table whose source had errors
// counts as missing too, because it never reached Tables_.
std::vector<std::string> DesignCompiler::MissingTables() const {
    std::vector<std::string> missing;
    for (const auto& t : ConfigSchema::Tables()) {
        if (!Tables_.count(t.RowClass)) missing.push_back(t.RowClass);
    }
    return missing;
}

} // namespace wh
