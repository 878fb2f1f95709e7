#include "game/ConfigScripts/ConfigLoadTool.h"

#include "engine/assets/AssetDatabase.h"

#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigConst.h"

namespace wh {
namespace {

/// A table is a few hundred kilobytes at most; anything far larger is not one.
constexpr std::uintmax_t MaxTableBytes = 64u << 20;

ConfigLoadTool::BytesSource& Source() {
    static ConfigLoadTool::BytesSource source;
    return source;
}

/// The packaged resource as raw bytes, read through the engine's asset
/// database and not kept in its cache (a table is read once).
std::optional<std::vector<std::uint8_t>> ReadPackaged(const std::string& path, std::string* error) {
    AssetDatabase& assets = AssetDatabase::Global();
    const auto file = assets.Resolve(BytesAsset::Kind, path);
    std::error_code ec;
    if (!file.empty() && std::filesystem::file_size(file, ec) > MaxTableBytes) {
        if (error) *error = "too large (" + file.generic_string() + ")";
        return std::nullopt;
    }
    auto asset = assets.Load<BytesAsset>(path);
    if (!asset) {
        if (error) *error = "missing or unreadable (" + assets.LastError() + ")";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes = std::move(asset->Bytes);
    assets.Unload(BytesAsset::Kind, path);
    return bytes;
}

} // namespace

std::string ConfigLoadTool::ResourcePath(std::string_view rowClass) {
    return Format(ConfigConst::ConfigLoadPath, std::string(rowClass));
}

std::optional<std::vector<std::uint8_t>> ConfigLoadTool::LoadBytes(const std::string& path, std::string* error) {
    if (Source()) return Source()(path, error);
    return ReadPackaged(path, error);
}

void ConfigLoadTool::SetBytesSource(BytesSource source) { Source() = std::move(source); }

void ConfigLoadTool::SetAssetRoot(std::filesystem::path root) { AssetDatabase::Global().SetRoot(std::move(root)); }

const std::filesystem::path& ConfigLoadTool::AssetRoot() { return AssetDatabase::Global().Root(); }

} // namespace wh
