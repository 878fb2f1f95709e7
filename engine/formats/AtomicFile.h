#pragma once
// Whole-file reads and writes for save data. A write goes to a temporary file
// beside the target, is flushed to the disk and then renamed over the target,
// so a crash or a full disk mid-write leaves the previous file as it was.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wh {

class AtomicFile {
public:
    static constexpr std::size_t DefaultMaxRead = std::size_t{64}
                                                  << 20; ///< bytes; a save section is far smaller

    /// Creates missing parent folders, writes `content` to "<path>.tmp", flushes
    /// and syncs it, renames it onto `path`. False (with `error`) on any failure;
    /// the old file is untouched then and the temporary file removed.
    static bool Write(const std::filesystem::path& path, std::string_view content,
                      std::string* error = nullptr);
    /// The whole file; empty (with `error`) when missing, unreadable or larger than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           std::size_t maxBytes = DefaultMaxRead,
                                           std::string* error = nullptr);
};

} // namespace wh
