/*
 * Finds a sprite's picture under the asset root and reads its size from the first 24 bytes. The
 * installed resolver joins the steps: it looks in a locked cache, and on a miss runs SpriteFile
 * and PngSize and stores the outcome.
 */
#include "engine/ui/SpriteAssets.h"

#include <array>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Image.h"

namespace wh {

namespace {

// Each byte goes through uint8_t first, as a signed char of 0x80 or more would spread its sign
// over the higher bits. Bytes 00 00 01 2C give 300. The caller must ensure four bytes exist at the
// offset.
std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}

} // namespace

std::optional<glm::vec2> PngSize(std::string_view bytes) {
    // Signature, then the first chunk, which must be IHDR: length 13, type,
    // width and height as big-endian 32-bit numbers.
    static constexpr std::string_view Signature{"\x89PNG\r\n\x1a\n", 8};
    // The length test must come first: substr(12, 4) throws on a view shorter than 12 bytes, and
    // the reads below reach byte 23.
    if (bytes.size() < 24 || bytes.substr(0, 8) != Signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t w = BigEndian32(bytes, 16);
    const std::uint32_t h = BigEndian32(bytes, 20);
    // The format allows up to 2^31 - 1; zero is not a picture.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return glm::vec2(float(w), float(h));
}

std::filesystem::path SpriteFile(const std::filesystem::path& root, const std::string& name) {
    std::string reason;
    if (name.empty() || !AssetDatabase::ValidatePath(name, reason)) return {};
    // The first existing file wins, so an exact name beats the same name with ".png" or under
    // "Image/".
    for (const std::string& candidate : {name, name + ".png", "Image/" + name + ".png", "Image/" + name}) {
        std::error_code ec;
        const std::filesystem::path file = root / candidate;
        // The error_code overload makes a file system error count as no file instead of throwing.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

void InstallSpriteAssets() {
    struct Cache {
        std::mutex Lock;
        std::unordered_map<std::string, std::optional<glm::vec2>> Sizes; ///< by root + '\n' + name
    };
    // Static, so the resolver can use it without a capture after this function has returned.
    static Cache cache;
    Image::SetSpriteResolver([](const std::string& name, SpriteInfo& out) {
        const std::filesystem::path root = AssetDatabase::Global().Root();
        const std::string key = root.string() + '\n' + name;
        std::optional<glm::vec2> size;
        {
            std::lock_guard<std::mutex> hold(cache.Lock);
            if (auto it = cache.Sizes.find(key); it != cache.Sizes.end()) {
                size = it->second;
            } else {
                if (const std::filesystem::path file = SpriteFile(root, name); !file.empty()) {
                    std::array<char, 24> head{};
                    std::ifstream in(file, std::ios::binary);
                    in.read(head.data(), std::streamsize(head.size()));
                    // An unreadable or short file yields fewer bytes by gcount, which PngSize
                    // rejects.
                    size = PngSize(std::string_view(head.data(), std::size_t(in.gcount())));
                }
                // Failures are remembered too, so a missing sprite is searched for once per root
                // and name.
                cache.Sizes.emplace(key, size);
            }
        }
        if (!size) return false;
        out.Name = name;
        out.Size = *size;
        out.Border = glm::vec4(0.0f);
        return true;
    });
}

} // namespace wh
