/*
 * Turns section names into paths and changes the files there through a write, flush and rename
 * sequence. Renames and removals set a shared flag, FolderChanged, which SyncFolder uses to decide
 * whether the folder needs an fsync. WriteFile and RemoveFile leave that sync to their caller, so
 * several changes can share one, while KeepBadCopy syncs at once. AfterWrite, when set, hears of
 * each completed write or removal.
 */
#include "game/framework/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/formats/TextFormat.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

namespace game {

namespace {

// Reads errno as it stands, so call it before anything else that can change errno.
std::string Errno() {
    return std::strerror(errno);
}

/// A rename or removal in the save folder is not durable until the folder is synced.
bool FolderChanged = false;

void Written(const std::filesystem::path& path) {
    if (FileUtils::AfterWrite) FileUtils::AfterWrite(path);
}

} // namespace

std::string FileUtils::SavePath() {
    return wh::DataFolder::PersistentDataPath() + "/" + SaveFolder;
}

std::filesystem::path FileUtils::SectionPath(std::string_view name) {
    return std::filesystem::path(wh::Format(SectionFileFormat, SavePath(), std::string(name)));
}

std::filesystem::path FileUtils::BadCopyPath(std::string_view name) {
    return FreeBadCopyOf(SectionPath(name));
}

// With "a.dat.bad" and "a.dat.bad.1" present, i reaches 2 and the result is "a.dat.bad.2". If
// every slot is taken the loop runs out and returns the last one, ending in ".bad.999".
std::filesystem::path FileUtils::FreeBadCopyOf(const std::filesystem::path& path) {
    std::filesystem::path target;
    std::error_code ec;
    for (int i = 0; i < MaxBadCopies; ++i) {
        // Each try starts again from the plain path, or the suffixes would pile up.
        target = path;
        target += i == 0 ? std::string(BadSuffix) : std::string(BadSuffix) + "." + std::to_string(i);
        if (!std::filesystem::exists(target, ec)) break;
    }
    return target;
}

void FileUtils::KeepBadCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    // Clears the way for the rename when the slot is taken; on a free slot it does nothing.
    std::filesystem::remove_all(to, ec); // only the last slot is ever reused
    std::filesystem::rename(from, to, ec);
    if (ec) {
        wh::Log::Error("Save file " + from.string() + " is damaged and could not be kept as " + to.string() +
                       ": " + ec.message());
        return;
    }
    FolderChanged = true;
    SyncFolder();
    wh::Log::Error("Save file " + from.string() + " is damaged; kept as " + to.string() +
                   " and its data starts afresh");
}

bool FileUtils::WriteFile(const std::filesystem::path& path, std::string_view text) {
    auto fail = [&](const std::string& reason) {
        wh::Log::Error("Save " + path.string() + " failed: " + reason);
        return false;
    };
    std::error_code ec;
    const auto parent = path.parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
        if (ec) return fail("cannot create folder: " + ec.message());
    }
    std::filesystem::path temp = path;
    // The temporary file sits beside its target, because a rename replaces atomically only within
    // one file system.
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(temp.string() + ": cannot create: " + Errno());
    auto abandon = [&](const std::string& what) {
        // The reason is built before close and unlink, which could overwrite errno.
        const std::string reason = temp.string() + ": " + what + ": " + Errno();
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(reason);
    };
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text: if 6 of 10 bytes go out, done becomes 6 and the
        // next turn sends the last 4.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same piece is
            // tried again.
            if (errno == EINTR) continue;
            return abandon("write failed");
        }
        done += static_cast<std::size_t>(n);
    }
    // The content is on the disk before the name points at it, so a stop at
    // any moment leaves the old file or the whole new one.
    if (::fdatasync(fd) != 0) return abandon("flush failed");
    // A failed close is not sent through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return fail(temp.string() + ": close failed: " + Errno());
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = "cannot replace: " + Errno();
        ::unlink(temp.c_str());
        return fail(reason);
    }
    FolderChanged = true;
    Written(path);
    return true;
}

bool FileUtils::RemoveFile(const std::filesystem::path& path) {
    std::error_code ec;
    // A file that is already absent counts as success, without a folder change or an AfterWrite
    // call.
    if (!std::filesystem::exists(path, ec)) return true;
    if (!std::filesystem::remove(path, ec)) {
        wh::Log::Error("Save: cannot remove " + path.string() + ": " + ec.message());
        return false;
    }
    FolderChanged = true;
    Written(path);
    return true;
}

void FileUtils::SyncFolder() {
    if (!FolderChanged) return; // a save that wrote nothing costs no sync
    const int dir = ::open(SavePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // FolderChanged stays set here, so a later call tries again.
    if (dir < 0) return; // nothing saved yet
    ::fsync(dir);
    ::close(dir);
    FolderChanged = false;
}

bool FileUtils::SavePreferences() {
    const bool ok = wh::Preferences::Save();
    if (ok) Written(wh::Preferences::FilePath());
    return ok;
}

} // namespace game
