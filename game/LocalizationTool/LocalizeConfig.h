#pragma once
// The three packaged localization assets, read from JSON:
//   "Localization/language_config": which language index to use, and how
//     the device language maps to one;
//   "Localization/text_config" and "Localization/sprite_config": ids with
//     one list of contents per language index (texts, or sprite paths).
// A missing or damaged asset reads as empty, with its path and the reason
// in the log; the game then shows keys and authored sprites.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct LocalizeConst {
    static constexpr const char* TextConfigPath = "Localization/text_config";
    static constexpr const char* SpriteConfigPath = "Localization/sprite_config";
    static constexpr const char* LanguageConfigPath = "Localization/language_config";
};

struct RTLanguageRelative {
    std::int32_t SystemLanguage = 0; ///< a device language code (wh::SystemLanguage)
    std::int32_t LanguageIndex = 0;
};

struct LanguageConfig {
    static constexpr std::size_t MaxLanguages = 64;
    std::int32_t DefaultLanguageIndex = 0;
    std::vector<std::string> LanguageList;
    bool UseSystemLanguage = false;
    std::vector<RTLanguageRelative> SystemLanguageMap;
    std::vector<std::string> UIPath; ///< authoring only

    /// Null (and `reason`) when the JSON is not a language configuration.
    static std::optional<LanguageConfig> FromJson(const nlohmann::ordered_json& j, std::string& reason);
};

struct ContentList {
    std::vector<std::string> Content; ///< parallel to the asset's IDs
};

/// Text and sprite tables share this layout.
struct TextConfigAsset {
    static constexpr std::size_t MaxEntries = 100000;
    std::vector<std::int32_t> IDs;
    std::vector<ContentList> LanguageList; ///< by language index

    static std::optional<TextConfigAsset> FromJson(const nlohmann::ordered_json& j, std::string& reason);
};
using SpriteConfigAsset = TextConfigAsset;

class LocalizationUtility {
public:
    /// Loads one of the assets above; null when missing or damaged (logged with the path).
    template <class T> static std::optional<T> LoadConfigFile(const std::string& path);
    static std::optional<LanguageConfig> LoadLanguageConfig();
    static std::vector<std::string> GetLanguageArray();
    static std::string GetLanguageName(int index);
    static int GetDefaultLanguage();
    /// "Assets/Resources/Image/a.png" gives "Image/a" and true; otherwise the path itself and false.
    static bool AssetPathToResourcesPath(const std::string& path, std::string& resPath);
};

/// "[LocalizationTool] {message}" as an error.
struct LocalizeLog {
    static void LogError(const std::string& message);
};

} // namespace game
