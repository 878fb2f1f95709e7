/*
 * Turns JSON text into a document or a one-line reason, checking nesting depth before the parser
 * runs. Both failure paths return before anything is assigned, so a caller's output value keeps
 * what it held.
 */
#include "engine/assets/JsonText.h"

#include "engine/formats/JsonSave.h"

namespace wh {

bool JsonText::Parse(std::string_view text, nlohmann::ordered_json& out, std::string& reason) {
    if (const auto at = JsonSave::FindTooDeep(text, int(MaxDepth))) {
        reason = "nesting deeper than " + std::to_string(MaxDepth) + " at byte " + std::to_string(*at);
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
