/*
 * Counts and cuts UTF-8 text by finding the bytes that start a character, without decoding them.
 * The caller measures the label's width and passes it in.
 */
#include "game/ui/hud/TextFit.h"

namespace game::TextFit {

namespace {
/// A continuation byte (10xxxxxx) never starts a character.
bool StartsCharacter(unsigned char c) {
    return (c & 0xC0) != 0x80;
}
} // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if (StartsCharacter(c)) ++n;
    return n;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(static_cast<unsigned char>(text[i]))) continue;
        // The start of the first unwanted character is the cut: "aéb" with count 2 stops at byte
        // 3, so both bytes of "é" stay.
        if (seen == count) return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

std::string Shorten(std::string_view name, float preferredWidth, float maxWidth, std::size_t keep) {
    if (preferredWidth <= maxWidth) return std::string(name);
    return FirstCharacters(name, keep) + "\u2026";
}

} // namespace game::TextFit
