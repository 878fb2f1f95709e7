/*
 * Picks the folder that persistent files go to and creates it on request. A path stored by Set
 * wins; while that is empty, Path works out the default anew on each call. PersistentDataPath,
 * Resolve and Ensure all start from Path, so they follow a later Set or Reset at once. The stored
 * path is shared by the whole process and guarded by a mutex.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace wh {

namespace {

struct FolderState {
    std::mutex Mutex;
    std::filesystem::path Chosen; ///< empty: the default
};

FolderState& State() {
    static FolderState state;
    return state;
}

bool Usable(const char* value) {
    return value != nullptr && value[0] != '\0';
}

std::filesystem::path HomeFromPasswordDatabase() {
    // The strings in entry point into this buffer, so pw_dir has to be copied into a path before
    // the function returns.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A zero return with a null result means the user has no entry, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    if (!Usable(found->pw_dir)) return {};
    return std::filesystem::path(found->pw_dir);
}

} // namespace

std::filesystem::path DataFolder::DefaultPathFor(const char* xdgDataHome, const char* home) {
    if (Usable(xdgDataHome)) {
        std::filesystem::path xdg(xdgDataHome);
        if (xdg.is_absolute()) return xdg / "warhost";
    }
    if (Usable(home)) return std::filesystem::path(home) / ".local" / "share" / "warhost";
    return {};
}

std::filesystem::path DataFolder::DefaultPath() {
    std::filesystem::path path = DefaultPathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!path.empty()) return path;
    const std::filesystem::path home = HomeFromPasswordDatabase();
    // Passing null for the XDG value leaves only the home rule, which appends the same subfolders.
    if (!home.empty()) return DefaultPathFor(nullptr, home.c_str());
    return std::filesystem::path("warhost-data");
}

void DataFolder::Set(const std::filesystem::path& path) {
    FolderState& s = State();
    std::lock_guard lock(s.Mutex);
    s.Chosen = path;
}

std::filesystem::path DataFolder::Path() {
    {
        FolderState& s = State();
        std::lock_guard lock(s.Mutex);
        // The copy is made under the lock; the environment is read after its release.
        if (!s.Chosen.empty()) return s.Chosen;
    }
    return DefaultPath();
}

std::string DataFolder::PersistentDataPath() {
    std::string text = Path().string();
    // Stopping at one character keeps the root "/" intact, while "/data//" becomes "/data".
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& relative) {
    return Path() / relative;
}

bool DataFolder::Ensure() {
    return EnsureFolder(Path());
}

bool DataFolder::EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    // On success this also clears the error that is_directory may have left for a missing path.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Data folder: cannot create " + folder.string() + ": " + error.message());
        return false;
    }
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Error("Data folder: " + folder.string() + " is not a folder");
        return false;
    }
    return true;
}

void DataFolder::Reset() {
    Set({});
}

} // namespace wh
