#pragma once
// Parses JSON from an asset file with bounds, so a hostile or broken file is
// reported instead of exhausting the stack or memory: nesting depth is
// checked before the parser runs, and the reason names the byte offset.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wh {

class JsonText {
public:
    static constexpr std::size_t MaxDepth =
        256; ///< nested arrays/objects (node nesting of templates is bounded lower)

    /// False with `reason` set ("invalid JSON: ...", "nesting deeper than 256 at byte 12").
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& reason);
};

} // namespace wh
