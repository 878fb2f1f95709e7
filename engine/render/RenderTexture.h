#pragma once
// An off-screen picture a camera draws into or a blit writes to: size,
// format, depth bits and filtering. The GL backend attaches its own objects
// through NativeHandle; the null backend only keeps the sizes. Temporary
// textures are pooled by size and format, as the blur pass asks for them
// every time it runs.
#include <cstdint>
#include <memory>
#include <string>

namespace wh {

enum class RenderTextureFormat : std::uint8_t { ARGB32, RGB24, R8, ARGBHalf, Depth };
enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };

class RenderTexture {
public:
    static constexpr int MaxSide = 16384; ///< pixels
    static constexpr std::size_t MaxPooled = 32;

    /// Sizes are clamped to 1..MaxSide.
    RenderTexture(int width, int height, int depthBits = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int Width() const { return Width_; }
    int Height() const { return Height_; }
    /// Resizing drops the backend's objects (Version changes).
    void SetSize(int width, int height);
    int DepthBits() const { return DepthBits_; }
    RenderTextureFormat Format() const { return Format_; }
    FilterMode Filter() const { return Filter_; }
    void SetFilter(FilterMode mode) { Filter_ = mode; }
    const std::string& Name() const { return Name_; }
    void SetName(std::string name) { Name_ = std::move(name); }
    /// Bumps whenever the size changes, so backends know to rebuild.
    std::uint32_t Version() const { return Version_; }

    /// Backend-owned handle (a GL framebuffer id, ...); 0 when none.
    std::uintptr_t NativeHandle = 0;

    /// A pooled texture of that size and format (a new one when none is free).
    static std::shared_ptr<RenderTexture>
    GetTemporary(int width, int height, int depthBits = 0,
                 RenderTextureFormat format = RenderTextureFormat::ARGB32);
    /// Returns a temporary texture to the pool (at most MaxPooled are kept).
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
    static std::size_t PooledCount();
    static void ClearPool();

private:
    int Width_;
    int Height_;
    int DepthBits_;
    RenderTextureFormat Format_;
    FilterMode Filter_ = FilterMode::Bilinear;
    std::string Name_;
    std::uint32_t Version_ = 1;
};

} // namespace wh
