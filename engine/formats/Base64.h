#pragma once
// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks),
// strict on input: a save file with a stray character is damaged, not "mostly
// readable".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class Base64 {
public:
    static std::string Encode(const std::uint8_t* data, std::size_t size);
    static std::string Encode(std::string_view bytes) {
        return Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    /// Empty (with `error`) for a length that is not a multiple of 4, a
    /// character outside the alphabet, or "=" anywhere but the last two places.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text,
                                                           std::string* error = nullptr);
};

} // namespace wh
