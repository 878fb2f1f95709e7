#pragma once
// The game's preference calls, over one PreferenceStore. The host opens it
// on the data folder at start-up and closes it (saving) on quit; a call made
// before that opens the store in DataFolder::Path() on first use. Tests open
// a store in a temporary folder and "restart" by opening it again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/PreferenceStore.h"

namespace wh {

class Preferences {
public:
    /// Replaces the store in use with one loaded from `folder`. The store it
    /// replaces is dropped without saving (call Save or Close first to keep it).
    static void Open(const std::filesystem::path& folder);
    /// Saves (see Save) and drops the store; the quit path calls this.
    /// Returns Save's result (true when nothing was open).
    static bool Close();
    static bool IsOpen();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes pending changes atomically; false (and logged) on failure.
    static bool Save();

    /// Where the store in use keeps its file (opens it when needed).
    static std::filesystem::path FilePath();
};

} // namespace wh
