/*
 * Holds the non-template part of the JSON mapping: text in and out, plus helpers the header's
 * archives call. Incoming text passes a bracket-depth scan before the library parser sees it, and
 * a failure at either step comes back as an empty optional with a message. The date-time Read
 * reports through `reason`, to which the calling archive adds the member's path.
 */
#include "engine/formats/JsonSave.h"

#include <cctype>

namespace wh {

bool JsonSaveTraits<IsoDateTime>::Read(const OrderedJson& json, IsoDateTime& value, std::string& reason) {
    if (!json.is_string()) {
        reason = "expected a date-time string, found " + json_save_detail::KindName(json);
        return false;
    }
    // Parsed into a local first, so `value` keeps its old content when the text is rejected.
    auto parsed = IsoDateTime::Parse(json.get_ref<const std::string&>());
    if (!parsed) {
        reason.assign(1, '"')
            .append(json.get_ref<const std::string&>())
            .append("\" is not an ISO 8601 date-time");
        return false;
    }
    value = *parsed;
    return true;
}

namespace json_save_detail {

// The `float` overload of to_chars picks the digits; handing it a double would bring the long tail
// back. JsonSaveWriter rejects NaN and infinity before calling this.
double FloatForJson(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = value;
    std::from_chars(buffer, result.ptr, out);
    return out;
}

std::string KindName(const OrderedJson& json) {
    switch (json.type()) {
    case OrderedJson::value_t::null:
        return "null";
    case OrderedJson::value_t::object:
        return "an object";
    case OrderedJson::value_t::array:
        return "an array";
    case OrderedJson::value_t::string:
        return "a string";
    case OrderedJson::value_t::boolean:
        return "a boolean";
    case OrderedJson::value_t::number_integer:
    case OrderedJson::value_t::number_unsigned:
        return "an integer";
    case OrderedJson::value_t::number_float:
        return "a number with a fraction";
    default:
        return "another kind of value";
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 may
        // be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace json_save_detail

std::string JsonSave::Print(const OrderedJson& json) {
    // Replace invalid UTF-8 rather than throw: a save must never fail on one odd text.
    return json.dump(4, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<std::size_t> JsonSave::FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped byte too, so the quote in `\"` does not end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Counts before comparing, so exactly `maxDepth` levels pass: with a limit of 2, `[[[`
            // returns 2, the offset of the third bracket.
            if (++depth > maxDepth) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<OrderedJson> JsonSave::Parse(std::string_view text, std::string* error, int maxDepth) {
    if (const auto at = FindTooDeep(text, maxDepth)) {
        if (error) {
            *error = "JSON nests deeper than " + std::to_string(maxDepth) + " levels at byte " + std::to_string(*at);
        }
        return std::nullopt;
    }
    try {
        return OrderedJson::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) {
            *error = std::string("damaged JSON: ") + e.what();
        }
        return std::nullopt;
    }
}

} // namespace wh
