#pragma once
// The GPU side of pictures: sprites and textures by name (PNG through
// stb_image, decoded once and kept), a generated placeholder icon (a
// coloured frame and the name's first letter) for a sprite the content does
// not provide yet, with a one-time warning naming it, and the framebuffers
// behind render textures. A render texture keeps an id in its NativeHandle;
// framebuffers nobody drew into or read for a while are freed, and a texture
// whose id is gone gets a fresh (cleared) one.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/render/RenderTexture.h"

namespace wh {

class GlGlyphCache;

struct GlTexture {
    GLuint Id = 0;
    int Width = 0; ///< pixels
    int Height = 0;
    bool Placeholder = false; ///< generated because the picture was missing
};

struct GlTarget {
    GLuint Framebuffer = 0;
    GLuint Color = 0;        ///< colour texture
    GLuint DepthStencil = 0; ///< renderbuffer, 0 without depth
    int Width = 0;
    int Height = 0;
    std::uint32_t Version = 0;
    std::string Name;           ///< the render texture's name when last used
    std::int64_t LastUsed = 0;  ///< frame index
};

class GlTextureCache {
public:
    /// Reads the bytes of a picture by name; false when there is none.
    using ImageLoader = std::function<bool(const std::string& name, std::string& bytes)>;
    static constexpr int MaxSide = 8192;               ///< larger pictures are refused
    static constexpr std::uintmax_t MaxFileBytes = 64u << 20;
    static constexpr std::int64_t TargetIdleFrames = 600; ///< unused framebuffers are freed after this
    static constexpr int PlaceholderSide = 64;         ///< pixels

    explicit GlTextureCache(GlGlyphCache& glyphs);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// Default: files under the asset root, tried as "<name>", "<name>.png",
    /// "Image/<name>.png" and "Image/<name>".
    void SetLoader(ImageLoader loader) { Loader_ = std::move(loader); }

    /// A 1 x 1 white texture (graphics without a picture).
    const GlTexture& White();
    /// The picture named `name`, or its placeholder; never null for a non-empty name.
    const GlTexture* Picture(const std::string& name);
    /// Decodes PNG (or any stb_image format) bytes into RGBA; false and `error` when bad.
    static bool Decode(const std::string& bytes, std::vector<std::uint8_t>& rgba, int& width, int& height,
                       std::string& error);
    /// The placeholder icon of `name` as RGBA rows from the top.
    std::vector<std::uint8_t> PlaceholderPixels(const std::string& name);

    /// The framebuffer of `texture`, made or rebuilt to its size. Marks it used at `frame`.
    GlTarget& Target(RenderTexture& texture, std::int64_t frame);
    /// The framebuffer of a texture drawn before, or null (never creates).
    GlTarget* FindTarget(const RenderTexture* texture, std::int64_t frame);
    /// The most recent framebuffer of a render texture called `name`, or null.
    GlTarget* FindTargetByName(const std::string& name, std::int64_t frame);
    /// Frees framebuffers idle for TargetIdleFrames.
    void Collect(std::int64_t frame);
    std::size_t TargetCount() const { return Targets_.size(); }

    /// Allocates the objects of a target of that size (also used for the screen).
    static void Build(GlTarget& target, int width, int height, RenderTextureFormat format, bool depth,
                      FilterMode filter);
    static void Release(GlTarget& target);

private:
    GLuint Upload(const std::uint8_t* rgba, int width, int height);

    GlGlyphCache& Glyphs_;
    ImageLoader Loader_;
    GlTexture White_;
    std::map<std::string, GlTexture> Pictures_;
    std::set<std::string> Warned_;
    std::map<std::uintptr_t, GlTarget> Targets_; ///< by NativeHandle id
    std::uintptr_t NextId_ = 1;
};

} // namespace wh
