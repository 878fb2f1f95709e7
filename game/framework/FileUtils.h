#pragma once
// The save sections' files: "<data folder>/GameDB/<section>.dat", each one
// line of Base64 over the AES-enciphered, pretty-printed JSON of the section
// (engine/formats SaveCodec). Writes are atomic: the new text goes to a
// temporary file that is flushed and renamed over the old one, so a crash
// mid-write keeps the previous save. A file that exists but cannot be read
// is kept beside it as "<section>.dat.bad" before the caller starts that
// section afresh, so a damaged save never silently destroys the only copy.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/formats/SaveCodec.h"

namespace game {

class FileUtils {
public:
    static constexpr const char* SaveFolder = "GameDB";
    static constexpr const char* SectionFileFormat = "{0}/{1}.dat"; ///< {0} SavePath, {1} section name
    static constexpr const char* BadSuffix = ".bad";

    /// The data folder followed by "/GameDB". Read from the data folder in
    /// force at each call, so a test or a host that moves the data folder
    /// saves where it points.
    static std::string SavePath();
    /// The file of section `name`.
    static std::filesystem::path SectionPath(std::string_view name);
    /// Where a damaged section file is kept.
    static std::filesystem::path BadCopyPath(std::string_view name);

    /// Writes `data` to the section file `name`, creating the folder when
    /// needed. Every failure is logged and leaves the previous file as it was;
    /// the result says whether the file now holds `data`.
    template <class T> static bool SaveFile(std::string_view name, const T& data) {
        return wh::SaveCodec::SaveSection(SectionPath(name), data);
    }
    /// Null data writes nothing.
    template <class T> static bool SaveFile(std::string_view name, const T* data) {
        return data && SaveFile(name, *data);
    }

    /// The section in file `name`; empty when the folder or the file does not
    /// exist (silently), or when it cannot be read, deciphered or parsed into
    /// a T (logged with the path and the reason, and the file moved to
    /// "<name>.dat.bad").
    template <class T> static std::optional<T> LoadFile(std::string_view name) {
        const std::filesystem::path path = SectionPath(name);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return std::nullopt;
        std::optional<T> section = wh::SaveCodec::LoadSection<T>(path);
        if (!section) KeepBadCopy(name);
        return section;
    }

private:
    static void KeepBadCopy(std::string_view name);
};

} // namespace game
