#pragma once
// Shortening a name to fit a label. Lengths count characters (UTF-8 code
// points), never bytes: a name in Chinese keeps whole characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace game::TextFit {

/// The number of characters of the UTF-8 `text`.
std::size_t CharacterCount(std::string_view text);
/// The first `count` characters of the UTF-8 `text` (all of it when shorter).
std::string FirstCharacters(std::string_view text, std::size_t count);
/// `name` when its width fits `maxWidth`, else its first `keep` characters and "…".
std::string Shorten(std::string_view name, float preferredWidth, float maxWidth, std::size_t keep);

} // namespace game::TextFit
