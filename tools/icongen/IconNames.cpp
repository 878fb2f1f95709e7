/*
 * Collects picture names into one caller-owned set and sorts a name into a kind by its wording
 * alone. AddTableNames and AddLayoutNames only insert, so they can run in either order and over
 * several folders, and a name met twice is kept once. Both stop at the first file they cannot
 * open, leaving the names gathered so far in the set. Layout values pass through SpriteName before
 * they are stored, while table cells are stored as written.
 */
#include "tools/icongen/IconNames.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/ConfigScripts/ConfigParse.h"

namespace wh::icons {
namespace {

// Empty cells are kept, so a cell's index is its column's index: "a\t\tb" gives three cells, and
// an empty line gives one empty cell.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    // The files are read in binary, so a CRLF line still ends in '\r' here. Left in place, a last
    // header cell "Icon\r" would not match "Icon".
    for (auto& c : cells)
        if (!c.empty() && c.back() == '\r') c.pop_back();
    return cells;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// substr shortens itself to what the text has, so a text shorter than the head compares unequal
// instead of throwing.
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

constexpr int HeroNPCType = 100; ///< NPCData.NPCType of a hero
constexpr const char* HeroKindPrefix = "UI_Hero_Type";

// The underscore matters: "Icon_CN" is a picture column, "IconId" is not.
bool IsPictureColumn(const std::string& column) { return column == "Icon" || StartsWith(column, "Icon_"); }

// A folder that does not exist gives an empty list, not an error. `ext` includes the dot and is
// compared exactly, case included.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, const char* ext, bool recursive) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return files;
    auto take = [&](const std::filesystem::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == ext) files.push_back(e.path());
    };
    if (recursive)
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) take(e);
    else
        for (const auto& e : std::filesystem::directory_iterator(folder, ec)) take(e);
    // Directory order is unspecified; sorting makes the first file reported as unreadable the same
    // on every run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::set<std::string> CodeNames() {
    std::set<std::string> names{"icon_gold", "icon_gem", "icon_vit", "icon_exp", "icon_special",
                                "icon_Rank_CN", "icon_Rank_EN"};
    // ColorType: None, Green, Blue, Purple, Yellow, Orange, and the heroes' frame.
    for (int colour : {0, 1, 2, 3, 4, 5, 100}) names.insert("color_" + std::to_string(colour));
    return names;
}

// Columns are found by header name separately for each file, so tables may order them as they
// like.
bool AddTableNames(const std::filesystem::path& folder, std::set<std::string>& names, std::string& error) {
    for (const auto& file : FilesUnder(folder, ".tsv", false)) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = file.generic_string() + ": cannot read";
            return false;
        }
        std::string line;
        std::vector<std::string> header;
        // The header is the first line that is not blank. header.empty() is tested before getline,
        // so no data row is consumed once the header is found.
        while (header.empty() && std::getline(in, line))
            if (line.find_first_not_of(" \t\r") != std::string::npos) header = SplitTabs(line);
        std::vector<std::size_t> pictures, colours;
        // An index equal to header.size() means the table has no such column.
        std::size_t npcType = header.size(), equipType = header.size();
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (IsPictureColumn(header[i])) pictures.push_back(i);
            if (header[i] == "ColorType") colours.push_back(i);
            if (header[i] == "NPCType") npcType = i;
            if (header[i] == "EquipType") equipType = i;
        }
        // The hero screen shows a hero's kind as the badge "UI_Hero_Type<EquipType>".
        const bool heroKinds = npcType < header.size() && equipType < header.size();
        // A table with none of these columns can add no name, so its rows are not read.
        if (pictures.empty() && colours.empty() && !heroKinds) continue;
        while (std::getline(in, line)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            const std::vector<std::string> cells = SplitTabs(line);
            // A row may have fewer cells than the header; its missing cells are passed over.
            for (std::size_t i : pictures)
                if (i < cells.size() && !ConfigParse::StringIsNull(cells[i])) names.insert(cells[i]);
            // Only a cell that parses as a number counts: 2 adds "color_2".
            for (std::size_t i : colours)
                if (i < cells.size())
                    if (auto n = ConfigParse::ParseInt(cells[i])) names.insert("color_" + std::to_string(*n));
            // Both cells must be present. An NPCType that does not parse compares unequal to
            // HeroNPCType, so that row adds no badge; a hero with EquipType 3 adds
            // "UI_Hero_Type3".
            if (heroKinds && npcType < cells.size() && equipType < cells.size())
                if (ConfigParse::ParseInt(cells[npcType]) == HeroNPCType)
                    if (auto kind = ConfigParse::ParseInt(cells[equipType]))
                        names.insert(HeroKindPrefix + std::to_string(*kind));
        }
    }
    return true;
}

// "Image/x.png" loses six characters in front and four behind, leaving "x". "Image/sub/x" still
// holds a slash after the prefix is gone, so it gives an empty name.
std::string SpriteName(std::string_view value) {
    if (StartsWith(value, "Image/")) value.remove_prefix(6);
    if (value.size() > 4 && value.substr(value.size() - 4) == ".png") value.remove_suffix(4);
    if (value.empty() || Contains(value, "/")) return {};
    return std::string(value);
}

// Scans the raw text instead of parsing the JSON, so nesting does not matter. The key is searched
// with its quotes, which keeps "spriteName" from matching.
bool AddLayoutNames(const std::filesystem::path& folder, std::set<std::string>& names, std::string& error) {
    for (const auto& file : FilesUnder(folder, ".json", true)) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = file.generic_string() + ": cannot read";
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        // Every `"sprite" : "<value>"`, wherever it sits in the layout.
        static constexpr std::string_view key = "\"sprite\"";
        for (std::size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + 1)) {
            std::size_t i = s.find_first_not_of(" \t\r\n", at + key.size());
            // Without a colon behind it, "sprite" is a value and not a field name.
            if (i == std::string::npos || s[i] != ':') continue;
            i = s.find_first_not_of(" \t\r\n", i + 1);
            // A value that is not a string, such as null, names no picture.
            if (i == std::string::npos || s[i] != '"') continue;
            const std::size_t end = s.find('"', i + 1);
            // With no closing quote left in the text, no later field can be complete either.
            if (end == std::string::npos) break;
            if (std::string name = SpriteName(std::string_view(s).substr(i + 1, end - i - 1)); !name.empty())
                names.insert(name);
        }
    }
    return true;
}

// Matching is case-sensitive, hence separate rules for "rank" and "Rank". Order decides overlaps:
// "store_gold" is a Coin because "gold" is tried before "store_".
IconKind KindOf(std::string_view name) {
    struct Rule {
        std::string_view Part;
        IconKind Kind;
        bool Prefix;
    };
    // First match wins, so the specific wordings come before the general ones.
    static constexpr Rule rules[] = {
        {"color_", IconKind::Frame, true},  {"UI_Hero_Type", IconKind::Shield, true},
        {"gold", IconKind::Coin, false},
        {"gem", IconKind::Gem, false},      {"vit", IconKind::Bolt, false},
        {"head_", IconKind::Portrait, true}, {"hero", IconKind::Portrait, false},
        {"equip", IconKind::Sword, false},  {"skill", IconKind::Scroll, false},
        {"card_", IconKind::Card, true},    {"buff_", IconKind::Shield, true},
        {"rank", IconKind::Star, false},    {"Rank", IconKind::Star, false},
        {"exp", IconKind::Star, false},     {"chapter_", IconKind::Flag, true},
        {"level_", IconKind::Flag, true},   {"task_", IconKind::Check, true},
        {"unlock", IconKind::Lock, false},  {"daily_", IconKind::Clock, true},
        {"sign_", IconKind::Chest, true},   {"special", IconKind::Chest, false},
        {"chest", IconKind::Chest, false},  {"box", IconKind::Chest, false},
        {"gift", IconKind::Gift, false},    {"store_", IconKind::Gift, true},
    };
    // A prefix rule must match at the start of the name, the others anywhere in it.
    for (const Rule& r : rules)
        if (r.Prefix ? StartsWith(name, r.Part) : Contains(name, r.Part)) return r.Kind;
    return IconKind::Orb;
}

} // namespace wh::icons
