/*
 * Holds typed key-value preferences in memory and mirrors them in one JSON file. The constructor
 * loads the file; when the file or some of its entries cannot be used, it tries to keep the
 * original under a ".bad" name. Setters and deletions change only the map and mark it dirty, and
 * Save() writes a dirty map through a temporary file and a rename. One mutex guards the map and
 * the dirty flag in the public methods, while Load() and MoveAside() take no lock because they run
 * during construction.
 */
#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace wh {

namespace {

std::string Quote(std::string_view key) {
    // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
    return std::string("\"").append(key).append("\"");
}

// Reads errno at the moment of the call, so call it before anything else that may overwrite errno.
std::string Errno() {
    return std::strerror(errno);
}

// Writes all of `data` to an open descriptor, retrying short writes.
bool WriteAll(int fd, const char* data, std::size_t size) {
    // After a short write, say 600 of 1000 bytes, the pointer advances by 600 and the loop goes on
    // with the remaining 400. On a false return errno still holds the error of the failed write,
    // which the caller reports.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

// File_ is computed from Folder_, and members are initialised in declaration order, so Folder_
// must stay declared before File_.
PreferenceStore::PreferenceStore(std::filesystem::path folder)
    : Folder_(std::move(folder)), File_(Folder_ / std::string(FileName)) {
    Load();
}

void PreferenceStore::Load() {
    std::error_code error;
    const auto status = std::filesystem::status(File_, error);
    if (!std::filesystem::exists(status)) {
        LoadStatus_ = PreferenceLoad::Missing;
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        MoveAside(false, "not a regular file");
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(File_, error);
    if (error) {
        MoveAside(false, error.message());
        return;
    }
    // Checked before reading, so an oversized file is not pulled into memory.
    if (size > MaxFileBytes) {
        MoveAside(false, "file is " + std::to_string(size) + " bytes, more than the limit of " +
                             std::to_string(MaxFileBytes));
        return;
    }
    std::ifstream in(File_, std::ios::binary);
    if (!in) {
        MoveAside(false, "cannot open: " + Errno());
        return;
    }
    std::ostringstream buffer;
    // An empty file leaves an empty text, which the parser rejects below, so it is handled as
    // invalid JSON and not as a missing file.
    buffer << in.rdbuf();
    if (in.bad()) {
        MoveAside(false, "read failed: " + Errno());
        return;
    }
    const std::string text = buffer.str();

    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        MoveAside(false, std::string("not valid JSON: ") + e.what());
        return;
    }
    if (!root.is_object()) {
        MoveAside(false, std::string("the top level is ") + root.type_name() + ", not an object");
        return;
    }

    int dropped = 0;
    // The JSON type alone picks the stored type: 12 becomes an integer, 12.0 a float. Integers
    // must fit 32 bits, so 2147483647 is kept and 2147483648 dropped. A bad entry costs only
    // itself; the others still load.
    for (const auto& [key, value] : root.items()) {
        std::string problem;
        if (value.is_string()) {
            Values_[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // Unsigned values above the signed range fail the first test as well.
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
                problem = "integer out of the 32-bit range";
            else if (!value.is_number_unsigned() &&
                     (value.get<std::int64_t>() < INT32_MIN || value.get<std::int64_t>() > INT32_MAX))
                problem = "integer out of the 32-bit range";
            else
                Values_[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            // Compared as a double before the cast, since converting a value beyond the float
            // range is undefined. 1e39 is dropped here.
            const double number = value.get<double>();
            if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
                problem = "number out of the float range";
            else
                Values_[key] = static_cast<float>(number);
        } else {
            // Reached by null, booleans, arrays and nested objects.
            problem = std::string("a value of type ") + value.type_name() + " is not a preference value";
        }
        if (!problem.empty()) {
            ++dropped;
            Log::Warning("Preferences: " + File_.string() + ": dropped key " + Quote(key) + ": " + problem);
        }
    }
    LoadStatus_ = PreferenceLoad::Loaded;
    if (dropped > 0) {
        // The copy has to be made during loading, because the next Save() replaces the file
        // without the dropped entries. In copy mode MoveAside() leaves Values_ and LoadStatus_
        // alone.
        MoveAside(true, std::to_string(dropped) + " entries could not be read");
        LoadStatus_ = PreferenceLoad::Partial;
        // The kept entries are rewritten on the next Save without the dropped ones.
        Dirty_ = true;
    }
}

// With copy true the file stays in place and the loaded values are kept. With copy false the file
// is renamed away and the store ends empty with status Bad.
void PreferenceStore::MoveAside(bool copy, const std::string& reason) {
    std::filesystem::path target;
    std::error_code error;
    // Takes the first free name of ".bad", ".bad.1", ".bad.2" and so on. If all are in use, the
    // loop ends with the last one in target, and that older copy is replaced.
    for (int i = 0; i < MaxBadCopies; ++i) {
        target = File_;
        target += i == 0 ? std::string(".bad") : ".bad." + std::to_string(i);
        if (!std::filesystem::exists(target, error)) break;
    }
    if (copy)
        std::filesystem::copy_file(File_, target, std::filesystem::copy_options::overwrite_existing, error);
    else {
        // A folder cannot be replaced by rename; clear the reused slot first.
        std::filesystem::remove_all(target, error);
        // The rename sets error afresh, so only its own outcome decides which message is logged.
        std::filesystem::rename(File_, target, error);
    }
    if (error) {
        Log::Error("Preferences: cannot read " + File_.string() + ": " + reason + "; could not keep it as " +
                   target.string() + ": " + error.message());
    } else {
        // Set only when the original was really kept; after a failure the path is left as it was.
        SetAside_ = target;
        if (copy)
            Log::Error("Preferences: " + File_.string() + ": " + reason + "; the original is kept as " +
                       target.string());
        else
            Log::Error("Preferences: cannot read " + File_.string() + ": " + reason + "; kept it as " +
                       target.string() + " and started empty");
    }
    // Applies even if the rename failed: the store starts empty either way.
    if (!copy) {
        Values_.clear();
        LoadStatus_ = PreferenceLoad::Bad;
    }
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(Mutex_);
    // Replaces the old value together with its type, so a key that held an integer becomes a
    // string. The store turns dirty even if the value is the same.
    Values_.insert_or_assign(std::string(key), Value(std::string(value)));
    Dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(Mutex_);
    Values_.insert_or_assign(std::string(key), Value(value));
    Dirty_ = true;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity, so such a value could not be read back. The key keeps
    // its earlier value.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refused a non-finite float for key " + Quote(key));
        return;
    }
    std::lock_guard lock(Mutex_);
    Values_.insert_or_assign(std::string(key), Value(value));
    Dirty_ = true;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(Mutex_);
    const auto it = Values_.find(key);
    if (it == Values_.end()) return std::string(defaultValue);
    // A value of another type counts as absent and is not converted. The result is a copy made
    // under the lock, so later changes cannot affect it.
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string(defaultValue);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(Mutex_);
    const auto it = Values_.find(key);
    if (it == Values_.end()) return defaultValue;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(Mutex_);
    const auto it = Values_.find(key);
    if (it == Values_.end()) return defaultValue;
    // No conversion from integers: a key stored with SetInt(5) gives the default here.
    const auto* number = std::get_if<float>(&it->second);
    return number ? *number : defaultValue;
}

// Ignores the type, so a getter may still return its default for a key that exists.
bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(Mutex_);
    return Values_.find(key) != Values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(Mutex_);
    const auto it = Values_.find(key);
    // Deleting an absent key leaves the store clean and causes no write.
    if (it != Values_.end()) {
        Values_.erase(it);
        Dirty_ = true;
    }
}

// The file keeps its contents until Save(), which then writes an empty object.
void PreferenceStore::DeleteAll() {
    std::lock_guard lock(Mutex_);
    Values_.clear();
    Dirty_ = true;
}

bool PreferenceStore::IsDirty() const {
    std::lock_guard lock(Mutex_);
    return Dirty_;
}

std::size_t PreferenceStore::Count() const {
    std::lock_guard lock(Mutex_);
    return Values_.size();
}

bool PreferenceStore::Save() {
    // Held through the disk write, so no change can slip in between the snapshot and the clearing
    // of Dirty_; other callers wait that long.
    std::lock_guard lock(Mutex_);
    if (!Dirty_) return true;
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    // Types must survive the round trip. Going through double, 3.0f is written as 3.0 and loads as
    // a float again; written as 3 it would come back as an integer and GetFloat() would miss it.
    for (const auto& [key, value] : Values_) {
        if (const auto* text = std::get_if<std::string>(&value))
            root[key] = *text;
        else if (const auto* integer = std::get_if<std::int32_t>(&value))
            root[key] = *integer;
        else
            root[key] = static_cast<double>(std::get<float>(value));
    }
    std::string text;
    try {
        // Invalid UTF-8 in a stored text is replaced rather than failing the whole save.
        text = root.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Preferences: cannot save " + File_.string() + ": " + e.what());
        return false;
    }
    std::string reason;
    if (!WriteFile(text, reason)) {
        Log::Error("Preferences: cannot save " + File_.string() + ": " + reason);
        return false;
    }
    // Reached only after a complete write. The failure paths leave the flag set, so the next
    // Save() tries again.
    Dirty_ = false;
    return true;
}

// Writes a sibling file and renames it over File_, so a reader finds either the old contents or
// the new, never a half-written file.
bool PreferenceStore::WriteFile(const std::string& text, std::string& reason) const {
    if (!DataFolder::EnsureFolder(Folder_)) {
        reason = "the folder " + Folder_.string() + " cannot be created";
        return false;
    }
    // Placed in the same folder because rename() cannot cross file systems.
    std::filesystem::path temp = File_;
    temp += ".tmp";
    // O_TRUNC discards what an interrupted earlier save may have left under this name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = "cannot create " + temp.string() + ": " + Errno();
        return false;
    }
    bool ok = WriteAll(fd, text.data(), text.size());
    // The reason is taken before close(), which may change errno.
    if (!ok) reason = "write to " + temp.string() + " failed: " + Errno();
    // The data must reach the disk before the rename; otherwise a power loss could leave the final
    // name on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        reason = "flush of " + temp.string() + " failed: " + Errno();
    }
    // close() stands first in the condition so that the descriptor is released on failure too,
    // while ok keeps the first reason from being overwritten.
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = "close of " + temp.string() + " failed: " + Errno();
    }
    if (ok && ::rename(temp.c_str(), File_.c_str()) != 0) {
        ok = false;
        reason = "rename of " + temp.string() + " failed: " + Errno();
    }
    // At this point File_ still has its old contents, and only the temporary file needs removing.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const int dir = ::open(Folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace wh
