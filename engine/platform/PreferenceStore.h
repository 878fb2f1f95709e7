#pragma once
// Key-value preferences (texts, 32-bit integers, floats) kept as one JSON
// object in "<data folder>/prefs.json". Values change in memory; Save()
// writes the whole store atomically (temporary file, flush, rename), so a
// crash mid-write keeps the previous file. Each key holds one type: a getter
// of another type returns its default, as the phone's store does.
//
// A file that cannot be read or parsed never stops the game: the store logs
// the path and the reason, moves the file aside as "prefs.json.bad" (then
// ".bad.1" ...) so it can be recovered by hand, and starts empty. Entries of
// a kind the store does not hold are dropped with a warning, and the file as
// it was is copied aside the same way.
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace wh {

enum class PreferenceLoad : std::uint8_t {
    Missing = 0, ///< no file yet: an empty store
    Loaded = 1,  ///< read completely
    Partial = 2, ///< read, some entries dropped (the original copied aside)
    Bad = 3,     ///< unreadable or not a preference file (moved aside); an empty store
};

class PreferenceStore {
public:
    static constexpr std::string_view FileName = "prefs.json";
    static constexpr std::uintmax_t MaxFileBytes = 16u << 20; ///< larger files are treated as bad
    static constexpr int MaxBadCopies = 10;                   ///< ".bad" .. ".bad.9"; the last is reused

    /// Loads "<folder>/prefs.json" when it exists. The folder is created on the first Save.
    explicit PreferenceStore(std::filesystem::path folder);
    /// Does not save: unsaved changes are lost, as when the game is killed.
    ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    /// Non-finite values cannot be stored in the file; they are refused with a warning.
    void SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store when it changed since the last load or save. False,
    /// with an error naming the path and the reason, when the file could not
    /// be written; the previous file is then untouched and a later Save tries again.
    bool Save();

    bool IsDirty() const;
    std::size_t Count() const;
    PreferenceLoad LoadStatus() const { return LoadStatus_; }
    const std::filesystem::path& FilePath() const { return File_; }
    /// Where a bad or partial file was kept; empty when none was.
    const std::filesystem::path& SetAsidePath() const { return SetAside_; }

private:
    using Value = std::variant<std::string, std::int32_t, float>;

    void Load();
    void MoveAside(bool copy, const std::string& reason);
    bool WriteFile(const std::string& text, std::string& reason) const;

    std::filesystem::path Folder_;
    std::filesystem::path File_;
    std::filesystem::path SetAside_;
    PreferenceLoad LoadStatus_ = PreferenceLoad::Missing;
    mutable std::mutex Mutex_;
    std::map<std::string, Value, std::less<>> Values_; ///< sorted: the file is written in key order
    bool Dirty_ = false;
};

} // namespace wh
