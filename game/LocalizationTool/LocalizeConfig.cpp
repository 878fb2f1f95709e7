/*
 * Turns JSON assets into checked structs and answers small questions about the language list.
 * LoadConfigFile fetches an asset, lets the type's FromJson parse it, unloads it and logs any
 * reason for failure. The parsers treat an absent key as fine and keep its default, while a value
 * of the wrong kind rejects the whole asset, so a caller never gets a half-filled result. Nothing
 * is cached: each query about the languages loads the configuration again.
 */
#include "game/LocalizationTool/LocalizeConfig.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Appends to `out` while it checks, so a failure midway leaves the earlier texts in it. That does
// no harm here because the callers discard the whole object on false. The size is tested before
// anything is copied.
bool ReadStrings(const nlohmann::ordered_json& j, const char* key, std::size_t max,
                 std::vector<std::string>& out, std::string& reason) {
    if (!j.contains(key)) return true;
    const auto& a = j[key];
    if (!a.is_array() || a.size() > max) {
        reason = std::string("\"") + key + "\" must be a list of at most " + std::to_string(max) + " texts";
        return false;
    }
    for (const auto& v : a) {
        if (!v.is_string()) {
            reason = std::string("\"") + key + "\" holds a value that is not a text";
            return false;
        }
        out.push_back(v.get<std::string>());
    }
    return true;
}

bool ReadInt(const nlohmann::ordered_json& j, const char* key, std::int32_t& out, std::string& reason) {
    if (!j.contains(key)) return true;
    const auto& v = j[key];
    // The range is tested on the 64-bit value before it is narrowed: 3000000000 is a whole number
    // but lies above 2147483647, so it is refused and does not wrap to a negative one. 1.0 is
    // refused as well, since the JSON library stores it as a floating-point number.
    if (!v.is_number_integer() || v.get<std::int64_t>() < INT32_MIN || v.get<std::int64_t>() > INT32_MAX) {
        reason = std::string("\"") + key + "\" must be a whole number";
        return false;
    }
    out = std::int32_t(v.get<std::int64_t>());
    return true;
}

} // namespace

// DefaultLanguageIndex is not compared with the length of LanguageList. An index without a list of
// contents shows up later, as empty tables in the manager.
std::optional<LanguageConfig> LanguageConfig::FromJson(const nlohmann::ordered_json& j, std::string& reason) {
    if (!j.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    LanguageConfig c;
    if (!ReadInt(j, "DefaultLanguageIndex", c.DefaultLanguageIndex, reason)) return std::nullopt;
    if (!ReadStrings(j, "LanguageList", MaxLanguages, c.LanguageList, reason)) return std::nullopt;
    if (!ReadStrings(j, "UIPath", TextConfigAsset::MaxEntries, c.UIPath, reason)) return std::nullopt;
    if (j.contains("UseSystemLanguage")) {
        if (!j["UseSystemLanguage"].is_boolean()) {
            reason = "\"UseSystemLanguage\" must be true or false";
            return std::nullopt;
        }
        c.UseSystemLanguage = j["UseSystemLanguage"].get<bool>();
    }
    if (j.contains("SystemLanguageMap")) {
        const auto& map = j["SystemLanguageMap"];
        if (!map.is_array() || map.size() > 256) {
            reason = "\"SystemLanguageMap\" must be a list of at most 256 entries";
            return std::nullopt;
        }
        for (const auto& e : map) {
            // A member that is absent stays 0, so an entry {} maps device code 0 to language index
            // 0.
            RTLanguageRelative r;
            if (!e.is_object() || !ReadInt(e, "SystemLanguage", r.SystemLanguage, reason) ||
                !ReadInt(e, "LanguageIndex", r.LanguageIndex, reason)) {
                // ReadInt has already given its own reason for a bad member, so an empty one means
                // the entry was no object. This relies on `reason` being empty when the function
                // is called.
                if (reason.empty()) reason = "a \"SystemLanguageMap\" entry is not an object";
                return std::nullopt;
            }
            c.SystemLanguageMap.push_back(r);
        }
    }
    return c;
}

// The lengths of "IDs" and of each "Content" are not compared here; the code that fills the tables
// copes with a short list.
std::optional<TextConfigAsset> TextConfigAsset::FromJson(const nlohmann::ordered_json& j,
                                                         std::string& reason) {
    if (!j.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    TextConfigAsset c;
    if (j.contains("IDs")) {
        const auto& ids = j["IDs"];
        if (!ids.is_array() || ids.size() > MaxEntries) {
            reason = "\"IDs\" must be a list of at most " + std::to_string(MaxEntries) + " ids";
            return std::nullopt;
        }
        for (const auto& v : ids) {
            if (!v.is_number_integer() || v.get<std::int64_t>() < INT32_MIN ||
                v.get<std::int64_t>() > INT32_MAX) {
                reason = "\"IDs\" holds a value that is not a whole number";
                return std::nullopt;
            }
            c.IDs.push_back(std::int32_t(v.get<std::int64_t>()));
        }
    }
    if (j.contains("LanguageList")) {
        const auto& langs = j["LanguageList"];
        if (!langs.is_array() || langs.size() > LanguageConfig::MaxLanguages) {
            reason = "\"LanguageList\" must be a list of at most " +
                     std::to_string(LanguageConfig::MaxLanguages) + " languages";
            return std::nullopt;
        }
        for (const auto& l : langs) {
            // An entry without "Content" still takes its place as an empty list. Skipping it would
            // shift the later entries, whose position is their language index.
            ContentList list;
            if (!l.is_object() || !ReadStrings(l, "Content", MaxEntries, list.Content, reason)) {
                if (reason.empty()) reason = "a \"LanguageList\" entry is not an object";
                return std::nullopt;
            }
            c.LanguageList.push_back(std::move(list));
        }
    }
    return c;
}

// The body is visible in this source file alone, so it serves just the types instantiated below
// it.
template <class T> std::optional<T> LocalizationUtility::LoadConfigFile(const std::string& path) {
    auto asset = wh::AssetDatabase::Global().Load<wh::JsonAsset>(path);
    if (!asset) {
        LocalizeLog::LogError(path + ": cannot be read (" + wh::AssetDatabase::Global().LastError() + ")");
        return std::nullopt;
    }
    std::string reason;
    // The parser copies every value out of the JSON, so the result stays valid after the asset is
    // unloaded. The unload comes before the success test and thus happens for damaged assets too.
    auto config = T::FromJson(asset->Json, reason);
    // The tables keep what they need; the asset itself is not kept.
    wh::AssetDatabase::Global().Unload(wh::JsonAsset::Kind, path);
    if (!config) LocalizeLog::LogError(path + ": " + reason);
    return config;
}

// Other sources see just the declaration, so a further config type needs its own line here or it
// fails to link. SpriteConfigAsset is an alias of TextConfigAsset, and the second instantiation
// covers both.
template std::optional<LanguageConfig>
LocalizationUtility::LoadConfigFile<LanguageConfig>(const std::string&);
template std::optional<TextConfigAsset>
LocalizationUtility::LoadConfigFile<TextConfigAsset>(const std::string&);

std::optional<LanguageConfig> LocalizationUtility::LoadLanguageConfig() {
    return LoadConfigFile<LanguageConfig>(LocalizeConst::LanguageConfigPath);
}

std::vector<std::string> LocalizationUtility::GetLanguageArray() {
    auto config = LoadLanguageConfig();
    return config ? config->LanguageList : std::vector<std::string>{};
}

// An index below 0 or past the list gives an empty name, the same answer as when the configuration
// cannot be loaded.
std::string LocalizationUtility::GetLanguageName(int index) {
    const auto names = GetLanguageArray();
    return index >= 0 && std::size_t(index) < names.size() ? names[std::size_t(index)] : std::string();
}

int LocalizationUtility::GetDefaultLanguage() {
    auto config = LoadLanguageConfig();
    return config ? config->DefaultLanguageIndex : 0;
}

// The marker includes its leading slash, so "Resources/a.png" does not match and comes back
// unchanged with false.
bool LocalizationUtility::AssetPathToResourcesPath(const std::string& path, std::string& resPath) {
    static constexpr std::string_view marker = "/Resources/";
    const std::size_t at = path.find(marker);
    if (at == std::string::npos) {
        resPath = path;
        return false;
    }
    const std::size_t start = at + marker.size();
    const std::size_t dot = path.rfind('.');
    // The last dot counts as the start of an extension when it lies behind the marker. In
    // "Assets/Resources/Image/a.png" start is 17 and the dot is at 24, which leaves the 7
    // characters "Image/a". In "a.b/Resources/Font/x" the dot at 1 lies before start 14, so
    // "Font/x" is kept whole.
    resPath = path.substr(start, dot != std::string::npos && dot > start ? dot - start : std::string::npos);
    return true;
}

void LocalizeLog::LogError(const std::string& message) {
    wh::Log::Error("[LocalizationTool] " + message);
}

} // namespace game
