/*
 * Turns rows of text into table bytes and hands them to the loader in place of its usual source.
 * TestCell converts one text by column kind, TableBytes lays out whole rows by the schema, and
 * FakeDesignData keeps the results by resource path. The loader reads them on demand, so changes
 * made before a load take effect in it.
 */
#pragma once
// Builds design tables in memory for the loader tests: rows are given as
// column -> text (unnamed columns are empty), written with the same codec the
// table compiler uses, and served to the loader instead of packaged files.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ConfigScripts/ConfigLoadTool.h"
#include "game/ConfigScripts/ConfigSchema.h"
#include "game/ConfigScripts/ConfigTableCodec.h"

namespace wh::test {

using TestRow = std::map<std::string, std::string>;

// Empty text becomes 0 or false, but for a Text column it becomes an absent cell, not an empty
// string. Text that is no number throws from the std conversions.
inline ConfigCell TestCell(const std::string& text, ConfigColumnKind kind) {
    switch (kind) {
    case ConfigColumnKind::UInt: return static_cast<std::uint32_t>(text.empty() ? 0 : std::stoul(text));
    case ConfigColumnKind::Int: return static_cast<std::int32_t>(text.empty() ? 0 : std::stol(text));
    case ConfigColumnKind::Byte: return static_cast<std::uint8_t>(text.empty() ? 0 : std::stoul(text));
    case ConfigColumnKind::Float: return text.empty() ? 0.0f : std::stof(text);
    case ConfigColumnKind::Bool: return text == "1" || text == "true";
    case ConfigColumnKind::Text: return text.empty() ? ConfigCell(std::monostate{}) : ConfigCell(text);
    }
    return std::monostate{};
}

inline std::vector<std::uint8_t> TableBytes(const std::string& rowClass, const std::vector<TestRow>& rows) {
    const ConfigTableSchema* schema = ConfigSchema::Find(rowClass);
    EXPECT_NE(schema, nullptr) << rowClass;
    if (!schema) return {};
    std::vector<ConfigTableCodec::Row> out;
    for (const auto& r : rows) {
        // Without this check a misspelt column would be ignored, as the loop below looks only for
        // names the schema knows.
        for (const auto& [name, text] : r) {
            EXPECT_GE(schema->ColumnIndex(name), 0) << rowClass << " has no column " << name;
        }
        ConfigTableCodec::Row row;
        for (const auto& column : schema->Columns) {
            const auto it = r.find(column.Name);
            row.Cells.push_back(TestCell(it == r.end() ? std::string() : it->second, column.Kind));
        }
        // The first column must be of kind UInt, since it doubles as the row key. std::get throws
        // for any other kind.
        row.Key = std::get<std::uint32_t>(row.Cells[0]);
        out.push_back(std::move(row));
    }
    std::string error;
    auto bytes = ConfigTableCodec::Encode(*schema, out, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

/// Serves "Config/<Row>" from memory while it lives: every loaded table empty
/// unless Set gives it rows or raw bytes.
class FakeDesignData {
public:
    FakeDesignData() {
        for (const auto& t : ConfigSchema::Tables()) Files_[ConfigLoadTool::ResourcePath(t.RowClass)] = TableBytes(t.RowClass, {});
        // The source is global and the lambda holds this object's address. That is why the class
        // cannot be copied and the destructor removes the source; two instances must not overlap.
        ConfigLoadTool::SetBytesSource([this](const std::string& path, std::string* error)
                                           -> std::optional<std::vector<std::uint8_t>> {
            const auto it = Files_.find(path);
            if (it == Files_.end()) {
                if (error) *error = "missing";
                return std::nullopt;
            }
            return it->second;
        });
    }
    ~FakeDesignData() { ConfigLoadTool::SetBytesSource(nullptr); }
    FakeDesignData(const FakeDesignData&) = delete;
    FakeDesignData& operator=(const FakeDesignData&) = delete;

    // Replaces the whole table, so a second call for the same class does not add to the first.
    void Set(const std::string& rowClass, const std::vector<TestRow>& rows) {
        Files_[ConfigLoadTool::ResourcePath(rowClass)] = TableBytes(rowClass, rows);
    }
    void SetBytes(const std::string& rowClass, std::vector<std::uint8_t> bytes) {
        Files_[ConfigLoadTool::ResourcePath(rowClass)] = std::move(bytes);
    }
    void Remove(const std::string& rowClass) { Files_.erase(ConfigLoadTool::ResourcePath(rowClass)); }
    // Gives the stored bytes for editing in place. A name without an entry gets an empty one,
    // which is then served as zero bytes and not as missing.
    std::vector<std::uint8_t>& Bytes(const std::string& rowClass) { return Files_[ConfigLoadTool::ResourcePath(rowClass)]; }

private:
    std::map<std::string, std::vector<std::uint8_t>> Files_;
};

} // namespace wh::test
