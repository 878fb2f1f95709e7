#include "game/ConfigScripts/ConfigLoadTool.h"

#include <fstream>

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

std::filesystem::path& Root() {
    static std::filesystem::path root = "assets";
    return root;
}

/// The packaged resource as raw bytes: "<root>/<path>.bytes".
std::optional<std::vector<std::uint8_t>> ReadPackaged(const std::string& path, std::string* error) {
    const std::filesystem::path file = Root() / (path + ".bytes");
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        if (error) *error = "missing (" + file.generic_string() + ")";
        return std::nullopt;
    }
    if (size > MaxTableBytes) {
        if (error) *error = "too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        if (error) *error = "unreadable (" + file.generic_string() + ")";
        return std::nullopt;
    }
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

void ConfigLoadTool::SetAssetRoot(std::filesystem::path root) { Root() = std::move(root); }

const std::filesystem::path& ConfigLoadTool::AssetRoot() { return Root(); }

} // namespace wh
