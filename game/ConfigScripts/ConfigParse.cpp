/*
 * Turns the text of table cells into lists, numbers and display text. The number lists are built
 * on ToStringList and the whole-text number parsers, so a bad item is skipped and flagged without
 * ending the parse.
 */
#include "game/ConfigScripts/ConfigParse.h"

#include <charconv>

namespace wh {

// Only the exact text "0" counts as null: as a list it gives no items rather than one zero, while
// "0,1" still gives both numbers.
bool ConfigParse::StringIsNull(std::string_view text) { return text.empty() || text == "0"; }

std::optional<std::vector<std::string>> ConfigParse::ToStringList(std::string_view text, char separator) {
    if (StringIsNull(text)) return std::nullopt;
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            items.emplace_back(text.substr(start));
            break;
        }
        items.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // Only one trailing item goes: "1,2," gives 1 and 2, but "1,," keeps one empty item after the
    // 1.
    if (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

std::optional<std::int32_t> ConfigParse::ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" would pass as 12 without the
    // end test; a value out of range comes back through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> ConfigParse::ParseUint(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::int32_t> ConfigParse::ToIntList(std::string_view text, char separator, bool* bad) {
    std::vector<std::int32_t> out;
    const auto items = ToStringList(text, separator);
    if (!items) return out;
    for (const auto& item : *items) {
        // Empty items are dropped without setting bad, so "1,,3" gives two numbers and an index in
        // the result need not match the position in the cell.
        if (item.empty()) continue;
        if (auto v = ParseInt(item)) {
            out.push_back(*v);
        } else if (bad) {
            *bad = true;
        }
    }
    return out;
}

std::vector<std::uint32_t> ConfigParse::ToUintList(std::string_view text, char separator, bool* bad) {
    std::vector<std::uint32_t> out;
    const auto items = ToStringList(text, separator);
    if (!items) return out;
    for (const auto& item : *items) {
        if (item.empty()) continue;
        if (auto v = ParseUint(item)) {
            out.push_back(*v);
        } else if (bad) {
            *bad = true;
        }
    }
    return out;
}

std::string ConfigParse::ReplaceNewLineSymbol(std::string_view text) {
    auto replace = [](std::string s, std::string_view mark) {
        std::string out;
        out.reserve(s.size());
        std::size_t start = 0;
        while (true) {
            const std::size_t at = s.find(mark, start);
            if (at == std::string::npos) break;
            out.append(s, start, at - start);
            out.push_back('\n');
            start = at + mark.size();
        }
        out.append(s, start, std::string::npos);
        return out;
    };
    // A line break made by the first pass cannot match the second mark, so nothing is replaced
    // twice.
    return replace(replace(std::string(text), "\\n"), "/n");
}

std::string ConfigParse::DelQuotationMarks(std::string_view text) {
    if (!text.empty() && text.front() == '"') {
        // A text that opens with a quote closes with one; a lone quote gives the empty text.
        return text.size() >= 2 ? std::string(text.substr(1, text.size() - 2)) : std::string();
    }
    return std::string(text);
}

} // namespace wh
