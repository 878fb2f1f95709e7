#pragma once
// A colour ramp over 0..1: keys at times with linear blending between them
// (or a step to the next key with Fixed mode). Used for colour over a
// particle's lifetime.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace wh {

struct GradientKey {
    float Time = 0;        ///< 0..1
    glm::vec4 Color{1.0f}; ///< RGBA 0..1
};

enum class GradientMode : std::uint8_t { Blend, Fixed };

class Gradient {
public:
    static constexpr std::size_t MaxKeys = 8;

    /// White, opaque, constant.
    Gradient() = default;
    static Gradient Constant(const glm::vec4& color);
    static Gradient TwoColors(const glm::vec4& start, const glm::vec4& end);

    /// Sets the keys: times are clamped to 0..1, keys sorted by time (stable),
    /// at most MaxKeys kept. No keys means constant white.
    void SetKeys(std::vector<GradientKey> keys);
    const std::vector<GradientKey>& Keys() const { return Keys_; }
    GradientMode Mode() const { return Mode_; }
    void SetMode(GradientMode mode) { Mode_ = mode; }

    /// Colour at `t` (clamped to 0..1). Before the first key: the first key's
    /// colour; after the last: the last's.
    glm::vec4 Evaluate(float t) const;

private:
    std::vector<GradientKey> Keys_;
    GradientMode Mode_ = GradientMode::Blend;
};

} // namespace wh
