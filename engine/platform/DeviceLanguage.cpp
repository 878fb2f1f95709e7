/*
 * Resolves a language or locale tag to a SystemLanguage value, taking the tag from an override or,
 * failing that, from the environment. Current() asks Tag() and parses the answer anew on each
 * call, so nothing is cached and a Set() or Reset() shows at the next query. The override is the
 * one piece of mutable state and sits behind a mutex; parsing works on its own copies and needs no
 * lock.
 */
#include "engine/platform/DeviceLanguage.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace wh {

namespace {

struct Named {
    std::string_view Name;
    SystemLanguage Language;
};

// Indexed by the numeric value of SystemLanguage, and FromTag casts an index back to the enum, so
// the order here must match the enum exactly: "Chinese" is at 6, "Unknown" at 42. A new language
// needs an entry in both places and a new array size.
constexpr std::array<std::string_view, 43> Names = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

// ISO 639 codes (two letters, and the three-letter ones locales also use).
constexpr Named Codes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"zho", SystemLanguage::Chinese},
    {"eng", SystemLanguage::English},      {"jpn", SystemLanguage::Japanese},
};

// Changes ASCII letters only and ignores the C locale, unlike std::tolower, so tags compare the
// same on every system. Bytes of multi-byte characters pass through unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = Lower(c);
    return out;
}

// Chinese by script or region: traditional in Taiwan, Hong Kong and Macau.
SystemLanguage ChineseVariant(const std::string& subtags) {
    std::size_t start = 0;
    // The first subtag that matches decides, so a script placed before a region wins: "hans-hk"
    // gives ChineseSimplified. The bound is <= because start may equal the size after a trailing
    // separator, which yields one empty part; the next step then passes the size and ends the
    // loop.
    while (start <= subtags.size()) {
        std::size_t end = subtags.find_first_of("_-", start);
        if (end == std::string::npos) end = subtags.size();
        const std::string_view part(subtags.data() + start, end - start);
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo")
            return SystemLanguage::ChineseTraditional;
        if (part == "hans" || part == "cn" || part == "sg" || part == "my")
            return SystemLanguage::ChineseSimplified;
        start = end + 1;
    }
    return SystemLanguage::Chinese;
}

struct LanguageState {
    std::mutex Mutex;
    std::optional<std::string> Chosen;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

bool IsNeutralLocale(std::string_view value) {
    return value.empty() || value == "C" || value == "POSIX" || value.substr(0, 2) == "C.";
}

} // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative enum value turns into a huge index here, so the single bound test below covers
    // both ends.
    const auto index = static_cast<std::size_t>(language);
    return index < Names.size() ? Names[index] : std::string_view("Unknown");
}

SystemLanguage DeviceLanguage::FromTag(std::string_view tag) {
    if (tag.size() > 64 || IsNeutralLocale(tag)) return SystemLanguage::Unknown;
    const std::string lowered = LowerText(tag);
    // Enum names are tried before codes, since a name such as "ChineseTraditional" has no
    // separator and would match no code.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (LowerText(Names[i]) == lowered) return static_cast<SystemLanguage>(i);

    // "ll[_RR][.codeset][@modifier]" or "ll[-Script][-RR]".
    std::string body = lowered.substr(0, lowered.find_first_of(".@"));
    // Traced for "zh_TW.UTF-8": lowered and cut at the dot the body is "zh_tw", so code is "zh"
    // and rest is "tw", which ChineseVariant maps to ChineseTraditional.
    const std::size_t split = body.find_first_of("_-");
    const std::string code = body.substr(0, split);
    // Without a separator split is npos, and npos + 1 would wrap to 0 and hand the whole body over
    // as subtags.
    const std::string rest = split == std::string::npos ? std::string() : body.substr(split + 1);
    for (const Named& entry : Codes) {
        if (entry.Name == code)
            return entry.Language == SystemLanguage::Chinese ? ChineseVariant(rest) : entry.Language;
    }
    return SystemLanguage::Unknown;
}

std::string DeviceLanguage::TagFromEnvironment() {
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view entries(list);
        // Neutral and empty entries are passed over: "C::de" yields "de". An entry is not checked
        // against the known codes, so "xx:de" yields "xx". A list with nothing usable falls
        // through to the variables below.
        while (!entries.empty()) {
            const std::size_t colon = entries.find(':');
            const std::string_view first = entries.substr(0, colon);
            if (!IsNeutralLocale(first)) return std::string(first);
            // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would take nothing off
            // and the last entry would repeat forever.
            if (colon == std::string_view::npos) break;
            entries.remove_prefix(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && !IsNeutralLocale(value)) return value;
    }
    return {};
}

std::string DeviceLanguage::Tag() {
    {
        // The inner scope releases the mutex before the environment is read.
        LanguageState& s = State();
        std::lock_guard lock(s.Mutex);
        if (s.Chosen) return *s.Chosen;
    }
    return TagFromEnvironment();
}

SystemLanguage DeviceLanguage::Current() {
    return FromTag(Tag());
}

void DeviceLanguage::Set(std::string_view tag) {
    LanguageState& s = State();
    std::lock_guard lock(s.Mutex);
    // An empty tag still counts as chosen: Tag() then returns "" and Current() gives Unknown until
    // Reset().
    s.Chosen = std::string(tag);
}

void DeviceLanguage::Reset() {
    LanguageState& s = State();
    std::lock_guard lock(s.Mutex);
    s.Chosen.reset();
}

} // namespace wh
