#include "engine/formats/Base64.h"

#include <openssl/evp.h>

#include <limits>

namespace wh {

std::string Base64::Encode(const std::uint8_t* data, std::size_t size) {
    std::string out;
    if (size == 0) {
        return out;
    }
    // EVP_EncodeBlock takes an int length; feed it in whole groups of 3 bytes.
    constexpr std::size_t Chunk = 3 * (1u << 20);
    out.resize((size + 2) / 3 * 4);
    std::size_t written = 0;
    for (std::size_t done = 0; done < size; done += Chunk) {
        const std::size_t n = std::min(Chunk, size - done);
        written += static_cast<std::size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(out.data() + written), data + done, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<std::vector<std::uint8_t>> {
        if (error) {
            *error = "bad Base64: " + std::move(reason);
        }
        return std::nullopt;
    };
    if (text.size() % 4 != 0) {
        return fail("length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return fail("text too long");
    }
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '+' || c == '/';
        if (alphabet) {
            if (padding > 0) {
                return fail("data after padding at character " + std::to_string(i));
            }
            continue;
        }
        if (c == '=' && i + 2 >= text.size()) {
            ++padding;
            continue;
        }
        if (c == '=') {
            return fail("padding '=' inside the text at character " + std::to_string(i));
        }
        return fail("character " + std::to_string(i) + " is outside the alphabet");
    }
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    if (text.empty()) {
        return out;
    }
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) {
        return fail("decoder rejected the text");
    }
    // EVP_DecodeBlock counts the bytes the '=' padding stands for; they are not data.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

} // namespace wh
