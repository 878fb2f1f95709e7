#include "game/framework/FileUtils.h"

#include "engine/formats/TextFormat.h"
#include "engine/platform/DataFolder.h"

namespace game {

std::string FileUtils::SavePath() {
    return wh::DataFolder::PersistentDataPath() + "/" + SaveFolder;
}

std::filesystem::path FileUtils::SectionPath(std::string_view name) {
    return std::filesystem::path(wh::Format(SectionFileFormat, SavePath(), std::string(name)));
}

std::filesystem::path FileUtils::BadCopyPath(std::string_view name) {
    std::filesystem::path path = SectionPath(name);
    path += BadSuffix;
    return path;
}

void FileUtils::KeepBadCopy(std::string_view name) {
    const std::filesystem::path from = SectionPath(name);
    const std::filesystem::path to = BadCopyPath(name);
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) {
        wh::Log::Error("Save section " + from.string() + " is damaged and could not be kept as " +
                       to.string() + ": " + ec.message());
        return;
    }
    wh::Log::Error("Save section " + from.string() + " is damaged; kept as " + to.string() +
                   " and the section starts afresh");
}

} // namespace game
