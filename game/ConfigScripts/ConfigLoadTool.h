#pragma once
// Loads one design table: the bytes of "Config/<RowClass>", decoded and
// checked against the table's schema, rows read in stored order, then the
// table's after-load step. Failures name the resource and the reason.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/ConfigScripts/ConfigBase.h"
#include "game/ConfigScripts/ConfigSchema.h"
#include "game/ConfigScripts/ConfigTableCodec.h"

namespace wh {

class ConfigLoadTool {
public:
    /// Raw bytes of a packaged resource ("Config/NPCData"); empty with `error` when it cannot be read.
    using BytesSource = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& path, std::string* error)>;

    /// "Config/<rowClass>".
    static std::string ResourcePath(std::string_view rowClass);
    /// The bytes of a resource, from the source set below or else from the asset root.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path, std::string* error);
    /// Replaces where bytes come from (tests); an empty function restores the default.
    static void SetBytesSource(BytesSource source);
    /// Root of the runtime asset tree the default source reads "<path>.bytes" from (the engine's asset database).
    static void SetAssetRoot(std::filesystem::path root);
    static const std::filesystem::path& AssetRoot();

    /// The loaded and prepared table T of rows F; null with `error` on failure.
    template <class T, class F>
    static std::unique_ptr<T> LoadConfig(std::string* error = nullptr) {
        const std::string path = ResourcePath(F::RowClassName);
        std::string why;
        auto bytes = LoadBytes(path, &why);
        if (!bytes) {
            SetError(error, path + ": " + why);
            return nullptr;
        }
        return LoadConfig<T, F>(std::span<const std::uint8_t>(*bytes), error);
    }

    /// The same from bytes already read.
    template <class T, class F>
    static std::unique_ptr<T> LoadConfig(std::span<const std::uint8_t> bytes, std::string* error = nullptr) {
        const std::string path = ResourcePath(F::RowClassName);
        const ConfigTableSchema* schema = ConfigSchema::Find(F::RowClassName);
        if (!schema) {
            SetError(error, path + ": no such table");
            return nullptr;
        }
        std::string why;
        auto decoded = ConfigTableCodec::Decode(*schema, bytes, &why);
        if (!decoded) {
            SetError(error, path + ": " + why);
            return nullptr;
        }
        auto table = std::make_unique<T>();
        for (std::size_t i = 0; i < decoded->RowCount(); ++i) {
            auto row = std::make_unique<F>();
            ConfigRowReader reader = decoded->Reader(i);
            row->ReadColumns(reader);
            table->AddData(std::move(row));
        }
        ConfigDataBase::TakeBadCells();
        table->DeserializeDataMember();
        const auto bad = ConfigDataBase::TakeBadCells();
        if (!bad.empty()) {
            SetError(error, path + ": " + bad.front() +
                                (bad.size() > 1 ? " (and " + std::to_string(bad.size() - 1) + " more)" : ""));
            return nullptr;
        }
        return table;
    }

private:
    static void SetError(std::string* error, std::string text) {
        if (error) *error = std::move(text);
    }
};

} // namespace wh
