#include "engine/assets/JsonText.h"

namespace wh {

std::size_t JsonText::NestingDepth(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest) deepest = depth;
            break;
        case ']':
        case '}':
            if (depth > 0) --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

bool JsonText::Parse(std::string_view text, nlohmann::ordered_json& out, std::string& reason) {
    if (NestingDepth(text) > MaxDepth) {
        reason = "nesting deeper than " + std::to_string(MaxDepth);
        return false;
    }
    try {
        out = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // nlohmann's messages read "[json.exception.parse_error.101] parse error at line 1, column 5: ..."
        std::string what = e.what();
        const auto bracket = what.find("] ");
        reason = "invalid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
        return false;
    }
    return true;
}

} // namespace wh
