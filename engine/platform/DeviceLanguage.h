#pragma once
// The device language as the phone reports it: an enum whose numbers are the
// device codes that localization configs store (Chinese 6, Chinese
// Simplified 40, Chinese Traditional 41), plus the raw tag it came from. On
// the desktop it comes from the locale environment or `--language`.
#include <cstdint>
#include <string>
#include <string_view>

namespace wh {

enum class SystemLanguage : std::int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

std::string_view SystemLanguageName(SystemLanguage language);

class DeviceLanguage {
public:
    /// Maps a locale or language tag: "zh_TW.UTF-8" and "zh-Hant" give
    /// ChineseTraditional, "zh_CN" and "zh-Hans" ChineseSimplified, a bare
    /// "zh" Chinese, "en_US" English, "pt_BR@x" Portuguese. An enum name
    /// ("ChineseTraditional", any case) names itself. "C", "POSIX" and
    /// anything unrecognised give Unknown.
    static SystemLanguage FromTag(std::string_view tag);

    /// The tag the environment gives: the first entry of LANGUAGE (a
    /// colon-separated list), else LC_ALL, else LC_MESSAGES, else LANG;
    /// empty values and "C"/"POSIX" are skipped. Empty when none is set.
    static std::string TagFromEnvironment();

    /// The language in force: the one Set() chose, else the environment's.
    static SystemLanguage Current();
    /// The raw tag Current() came from ("" when none).
    static std::string Tag();

    /// `--language` and tests: use this tag instead of the environment.
    static void Set(std::string_view tag);
    /// Back to the environment.
    static void Reset();
};

} // namespace wh
