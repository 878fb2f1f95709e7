#pragma once
// The save sections' files: "<data folder>/GameDB/<section>.dat", each one
// line of Base64 over the AES-enciphered, pretty-printed JSON of the section
// (engine/formats SaveCodec). Every file is replaced atomically: the new text
// goes to a temporary file that is flushed and renamed over the old one, so a
// crash mid-write keeps the previous file. The folder itself is synced once
// after a batch of renames (SyncFolder), not after each file: a full save
// pays one folder sync however many sections it writes. A file that exists
// but cannot be read is kept beside it as "<section>.dat.bad" (then ".bad.1",
// ".bad.2", ...) before the caller starts that section afresh, so no damaged
// save is ever overwritten.
#include <filesystem>
#include <functional>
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
    static constexpr int MaxBadCopies = 1000; ///< ".bad" .. ".bad.999"; past that the last is reused

    /// The data folder followed by "/GameDB". Read from the data folder in
    /// force at each call, so a test or a host that moves the data folder
    /// saves where it points.
    static std::string SavePath();
    /// The file of section `name`.
    static std::filesystem::path SectionPath(std::string_view name);
    /// Where the next damaged copy of section `name` goes: the first of
    /// "<name>.dat.bad", "<name>.dat.bad.1", ... that does not exist.
    static std::filesystem::path BadCopyPath(std::string_view name);

    /// Called after every write of the save that is complete on disk (a file
    /// renamed into place, a file removed, the preferences written), with its
    /// path. Watchers (the crash tests) see the disk as a forced stop at that
    /// moment would leave it.
    static inline std::function<void(const std::filesystem::path&)> AfterWrite;

    /// The file text of `data`; empty (with `error`) when it cannot be encoded.
    template <class T> static std::optional<std::string> Encode(const T& data, std::string* error) {
        auto json = wh::JsonSave::ToJson(data, error);
        if (!json) return std::nullopt;
        return wh::SaveCodec::Encode(*json, wh::SaveCipher::Configured(), error);
    }

    /// Writes `data` to the section file `name` and syncs the folder, creating
    /// it when needed. Every failure is logged and leaves the previous file as
    /// it was; the result says whether the file now holds `data`.
    template <class T> static bool SaveFile(std::string_view name, const T& data) {
        std::string error;
        const std::filesystem::path path = SectionPath(name);
        const std::optional<std::string> text = Encode(data, &error);
        if (!text) {
            wh::Log::Error("Save " + path.string() + " failed: " + error);
            return false;
        }
        if (!WriteFile(path, *text)) return false;
        SyncFolder();
        return true;
    }
    /// Null data writes nothing.
    template <class T> static bool SaveFile(std::string_view name, const T* data) {
        return data && SaveFile(name, *data);
    }

    /// Replaces `path` atomically with `text` (the file is flushed before the
    /// rename); the folder is not synced. Failures are logged, the old file stays.
    static bool WriteFile(const std::filesystem::path& path, std::string_view text);
    /// Removes `path` when it exists; false (logged) when it cannot.
    static bool RemoveFile(const std::filesystem::path& path);
    /// Makes the renames and removals in the save folder durable; nothing to
    /// do when none happened since the last sync.
    static void SyncFolder();
    /// Writes the preferences now (logged on failure).
    static bool SavePreferences();

    /// The section in file `name`; empty when the folder or the file does not
    /// exist (silently), or when it cannot be read, deciphered or parsed into
    /// a T (logged with the path and the reason, and the file moved to the
    /// next free bad copy).
    template <class T> static std::optional<T> LoadFile(std::string_view name) {
        const std::filesystem::path path = SectionPath(name);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return std::nullopt;
        std::optional<T> section = wh::SaveCodec::LoadSection<T>(path);
        if (!section) KeepBadCopy(path, BadCopyPath(name));
        return section;
    }

    /// Moves a damaged file to `to` (logged either way).
    static void KeepBadCopy(const std::filesystem::path& from, const std::filesystem::path& to);
    /// The first free numbered bad copy of `path`.
    static std::filesystem::path FreeBadCopyOf(const std::filesystem::path& path);
};

} // namespace game
