#pragma once
// A CPU-side picture (RGB or RGBA, 8 bits a channel, rows from the top),
// what a screen or render-texture read-back gives, and its PNG writer.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wh {

class Picture {
public:
    static constexpr int MaxSide = 16384;

    Picture() = default;
    /// Sizes clamped to 0..MaxSide; channels 3 or 4 (others become 4); filled with `fill`.
    Picture(int width, int height, int channels = 4, glm::u8vec4 fill = {0, 0, 0, 255});

    int Width() const { return Width_; }
    int Height() const { return Height_; }
    int Channels() const { return Channels_; }
    bool Empty() const { return Width_ == 0 || Height_ == 0; }
    const std::vector<std::uint8_t>& Pixels() const { return Pixels_; }
    std::vector<std::uint8_t>& Pixels() { return Pixels_; }
    /// The pixel at (x, y) from the top-left; transparent black outside.
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 rgba);

    /// Writes a PNG; false and `error` (naming the path) on failure.
    bool WritePng(const std::filesystem::path& path, std::string& error) const;
    /// PNG bytes (empty for an empty picture).
    std::vector<std::uint8_t> EncodePng() const;

private:
    int Width_ = 0;
    int Height_ = 0;
    int Channels_ = 4;
    std::vector<std::uint8_t> Pixels_;
};

} // namespace wh
