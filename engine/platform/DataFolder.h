#pragma once
// The persistent data folder: where preferences, save sections, logs and the
// device stand-ins' files live. `--data-dir` sets it; otherwise it follows the
// XDG base-directory rules. Nothing is created until someone asks for it.
#include <filesystem>
#include <string>

namespace wh {

class DataFolder {
public:
    /// The folder from the environment: $XDG_DATA_HOME/warhost when that is
    /// an absolute path, else $HOME/.local/share/warhost, else the user's
    /// home from the password database, else "warhost-data" in the working
    /// folder.
    static std::filesystem::path DefaultPath();
    /// The same rule over given values (null or empty counts as unset);
    /// empty when neither is usable. Relative XDG values are ignored, as the
    /// XDG rules require.
    static std::filesystem::path DefaultPathFor(const char* xdgDataHome, const char* home);

    /// Use `path` (the `--data-dir` value); an empty path means the default.
    static void Set(const std::filesystem::path& path);
    /// The folder in force (set, else the default). Not created.
    static std::filesystem::path Path();
    /// Path() as text without a trailing separator, for "<folder>/GameDB".
    static std::string PersistentDataPath();
    /// Path() / relative.
    static std::filesystem::path Resolve(const std::filesystem::path& relative);

    /// Creates the folder and its parents when missing. False, with an
    /// error naming the path and the reason, when it cannot be made or a
    /// file stands in its place.
    static bool Ensure();
    static bool EnsureFolder(const std::filesystem::path& folder);

    /// Forget a set folder (back to the default).
    static void Reset();
};

} // namespace wh
