/*
 * Stores pixels as one tightly packed byte array and turns it into PNG data through
 * stb_image_write. At and Set share the same index formula and bounds rule, while WritePng encodes
 * in memory first and opens the file only once there are bytes to write.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <fstream>

#include <stb_image_write.h>

namespace wh {

// Clamping comes before the allocation, so a negative side becomes 0 and gives an empty picture
// with no pixel storage.
Picture::Picture(int width, int height, int channels, glm::u8vec4 fill)
    : Width_(std::clamp(width, 0, MaxSide)), Height_(std::clamp(height, 0, MaxSide)),
      Channels_(channels == 3 ? 3 : 4) {
    Pixels_.resize(std::size_t(Width_) * std::size_t(Height_) * std::size_t(Channels_));
    for (std::size_t i = 0; i < Pixels_.size(); i += std::size_t(Channels_))
        for (int c = 0; c < Channels_; ++c)
            Pixels_[i + std::size_t(c)] = fill[c];
}

glm::u8vec4 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width_ || y >= Height_) return {0, 0, 0, 0};
    // In a picture 4 wide with 3 channels, pixel (2, 1) starts at byte (1 * 4 + 2) * 3 = 18.
    const std::size_t i = (std::size_t(y) * std::size_t(Width_) + std::size_t(x)) * std::size_t(Channels_);
    // RGB pictures store no alpha, so their pixels read as opaque.
    return {Pixels_[i], Pixels_[i + 1], Pixels_[i + 2], Channels_ == 4 ? Pixels_[i + 3] : 255};
}

void Picture::Set(int x, int y, glm::u8vec4 rgba) {
    if (x < 0 || y < 0 || x >= Width_ || y >= Height_) return;
    const std::size_t i = (std::size_t(y) * std::size_t(Width_) + std::size_t(x)) * std::size_t(Channels_);
    for (int c = 0; c < Channels_; ++c)
        Pixels_[i + std::size_t(c)] = rgba[c];
}

std::vector<std::uint8_t> Picture::EncodePng() const {
    if (Empty()) return {};
    std::vector<std::uint8_t> out;
    // The encoder hands its output to this callback, which appends to the vector passed as
    // context.
    auto append = [](void* context, void* data, int size) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        v->insert(v->end(), bytes, bytes + size);
    };
    // The last argument is the row stride in bytes; rows have no padding between them.
    if (!stbi_write_png_to_func(append, &out, Width_, Height_, Channels_, Pixels_.data(), Width_ * Channels_))
        return {};
    return out;
}

bool Picture::WritePng(const std::filesystem::path& path, std::string& error) const {
    if (Empty()) {
        error = path.string() + ": the picture is empty";
        return false;
    }
    const auto bytes = EncodePng();
    if (bytes.empty()) {
        error = path.string() + ": PNG encoding failed";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A stream that failed to open also fails this write, so one check covers both cases.
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()))) {
        error = path.string() + ": cannot be written";
        return false;
    }
    return true;
}

} // namespace wh
