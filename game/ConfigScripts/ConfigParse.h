#pragma once
// Cell parsers the rows use in their after-load steps.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class ConfigParse {
public:
    /// True for an absent or empty text and for exactly "0".
    static bool StringIsNull(std::string_view text);
    /// Empty optional when StringIsNull; otherwise the items between separators,
    /// inner empty items kept, one trailing empty item dropped.
    static std::optional<std::vector<std::string>> ToStringList(std::string_view text, char separator);
    /// Every non-empty item as a decimal number, in order; always a list. An
    /// item that is not a number of the type is left out and reported through
    /// `bad` (the compiler refuses such cells, so a shipped table has none).
    static std::vector<std::int32_t> ToIntList(std::string_view text, char separator, bool* bad = nullptr);
    static std::vector<std::uint32_t> ToUintList(std::string_view text, char separator, bool* bad = nullptr);
    /// Backslash-n, then "/n", become line breaks.
    static std::string ReplaceNewLineSymbol(std::string_view text);
    /// Without the first and last character when the text starts with a double quote.
    static std::string DelQuotationMarks(std::string_view text);

    /// Whole-text decimal numbers (no sign for unsigned, no spaces); empty when out of range.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<std::uint32_t> ParseUint(std::string_view text);
};

} // namespace wh
