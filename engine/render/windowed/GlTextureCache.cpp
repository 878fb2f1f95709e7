/*
 * Turns picture names into GL textures and render textures into framebuffers, and keeps both
 * between frames. A picture request goes from the map to the loader, the decoder, a vertical flip
 * and the upload, and a failure on the way to the pixels ends in a generated icon that is cached
 * like a real picture. Framebuffers are found by an id written back into the render texture, and
 * rebuilt when its version or size differs. Lookups stamp the frame they are given, and Collect
 * deletes what was not stamped for long enough. The GL context must be current, also when the
 * cache is destroyed.
 */
#include "engine/render/windowed/GlTextureCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <stb_image.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/windowed/GlGlyphCache.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAssets.h"

namespace wh {

namespace {

// The size is checked before the buffer grows, so a huge file costs no memory. A directory, an
// empty file or a read that ends early gives false.
bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > GlTextureCache::MaxFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    bytes.resize(std::size_t(size));
    return bool(in.read(bytes.data(), std::streamsize(size)));
}

bool DefaultLoader(const std::string& name, std::string& bytes) {
    const std::filesystem::path file = SpriteFile(AssetDatabase::Global().Root(), name);
    return !file.empty() && ReadFile(file, bytes);
}

// A stable colour per name (FNV-1a hash to a hue), so one missing icon looks
// the same in every run and different icons differ.
glm::vec3 NameColour(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // The hue runs over 0..6, one unit per sixth of the colour wheel. For example h % 360 = 90
    // gives hue 1.5 and x = 0.5, so rgb is (0.5, 1, 0).
    const float hue = float(h % 360u) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    glm::vec3 rgb = hue < 1 ? glm::vec3(1, x, 0)
                  : hue < 2 ? glm::vec3(x, 1, 0)
                  : hue < 3 ? glm::vec3(0, 1, x)
                  : hue < 4 ? glm::vec3(0, x, 1)
                  : hue < 5 ? glm::vec3(x, 0, 1)
                            : glm::vec3(1, 0, x);
    // Moves each channel into 0.25..0.9, so no name gives pure black or a fully saturated colour:
    // (0.5, 1, 0) becomes (0.575, 0.9, 0.25).
    return 0.25f + 0.65f * rgb;
}

// Formats without a case of their own fall back to 8-bit RGBA.
GLenum InternalFormat(RenderTextureFormat f) {
    switch (f) {
    case RenderTextureFormat::RGB24:
        return GL_RGB8;
    case RenderTextureFormat::R8:
        return GL_R8;
    case RenderTextureFormat::ARGBHalf:
        return GL_RGBA16F;
    default:
        return GL_RGBA8;
    }
}

} // namespace

GlTextureCache::GlTextureCache(GlGlyphCache& glyphs) : Glyphs_(glyphs), Loader_(DefaultLoader) {}

GlTextureCache::~GlTextureCache() {
    if (White_.Id) glDeleteTextures(1, &White_.Id);
    for (auto& [name, t] : Pictures_)
        glDeleteTextures(1, &t.Id);
    for (auto& [id, t] : Targets_)
        Release(t);
}

// Leaves the new texture bound on the active unit, so a caller in the middle of drawing has to
// bind its own again.
GLuint GlTextureCache::Upload(const std::uint8_t* rgba, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter below reads mipmaps; without them the texture would be incomplete and
    // could not be sampled properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

const GlTexture& GlTextureCache::White() {
    if (!White_.Id) {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        White_.Id = Upload(px, 1, 1);
        White_.Width = White_.Height = 1;
    }
    return White_;
}

// The outputs are written just on success. The size is read from the header first, so an oversized
// picture is refused before its pixels are allocated: 8192 x 8192 already takes 256 MiB as RGBA.
bool GlTextureCache::Decode(const std::string& bytes, std::vector<std::uint8_t>& rgba, int& width, int& height,
                            std::string& error) {
    if (bytes.empty() || bytes.size() > MaxFileBytes) {
        error = "empty or too large";
        return false;
    }
    int w = 0, h = 0, n = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (!stbi_info_from_memory(data, int(bytes.size()), &w, &h, &n)) {
        error = std::string("not a picture: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return false;
    }
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide) {
        error = "size " + std::to_string(w) + " x " + std::to_string(h) + " outside 1.." + std::to_string(MaxSide);
        return false;
    }
    stbi_set_flip_vertically_on_load(0);
    // The last argument asks for four channels whatever the file holds, which is why the copy
    // below counts 4 bytes per pixel and ignores n.
    stbi_uc* pixels = stbi_load_from_memory(data, int(bytes.size()), &w, &h, &n, 4);
    if (!pixels) {
        error = std::string("cannot decode: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return false;
    }
    rgba.assign(pixels, pixels + std::size_t(w) * std::size_t(h) * 4u);
    stbi_image_free(pixels);
    width = w;
    height = h;
    return true;
}

std::vector<std::uint8_t> GlTextureCache::PlaceholderPixels(const std::string& name) {
    const int side = PlaceholderSide, frame = 4;
    const glm::vec3 colour = NameColour(name);
    std::vector<std::uint8_t> px(std::size_t(side) * side * 4u);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // With a side of 64 and a frame of 4, columns and rows 0..3 and 60..63 are the border;
            // the inside gets the same colour at 35 % brightness.
            const bool edge = x < frame || y < frame || x >= side - frame || y >= side - frame;
            const glm::vec3 c = edge ? colour : colour * 0.35f;
            std::uint8_t* p = &px[(std::size_t(y) * side + std::size_t(x)) * 4u];
            p[0] = std::uint8_t(c.x * 255.0f);
            p[1] = std::uint8_t(c.y * 255.0f);
            p[2] = std::uint8_t(c.z * 255.0f);
            p[3] = 255;
        }
    // The first letter of the picture's own name (after any folders), in white.
    const std::string base = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    // "Image/sword" gives "sword" and so the letter S. A name ending in a slash has an empty last
    // part, so the whole name is used instead.
    const std::u32string chars = Font::DecodeUtf8(base.empty() ? name : base);
    if (chars.empty()) return px;
    char32_t letter = chars.front();
    if (letter >= 'a' && letter <= 'z') letter = letter - 'a' + 'A';
    std::vector<std::uint8_t> alpha;
    int w = 0, h = 0;
    // Without a glyph the icon is still usable, just a frame with no letter.
    if (!Glyphs_.Rasterize(Font::DefaultPath, 40.0f, letter, alpha, w, h)) return px;
    // Centres the glyph: one 20 pixels wide starts at column 22. A glyph larger than the icon
    // gives a negative start, which the bounds test in the loop cuts off.
    const int ox = (side - w) / 2, oy = (side - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int tx = ox + x, ty = oy + y;
            if (tx < frame || ty < frame || tx >= side - frame || ty >= side - frame) continue;
            const float a = float(alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)]) / 255.0f;
            std::uint8_t* p = &px[(std::size_t(ty) * side + std::size_t(tx)) * 4u];
            // Blends towards white by the glyph's coverage: 0 keeps the background, 255 gives full
            // white. Alpha stays 255.
            for (int c = 0; c < 3; ++c)
                p[c] = std::uint8_t(float(p[c]) * (1 - a) + 255.0f * a);
        }
    return px;
}

// The returned pointer stays valid while the cache lives, because map nodes do not move and
// pictures are not evicted. A placeholder is kept under the name too, so a file added later is not
// picked up.
const GlTexture* GlTextureCache::Picture(const std::string& name) {
    if (name.empty()) return &White();
    if (auto it = Pictures_.find(name); it != Pictures_.end()) return &it->second;
    GlTexture t;
    std::string bytes, error = "no such picture";
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    bool loaded = false;
    try {
        // Stops at the first step that fails. When the loader finds nothing, the error keeps its
        // initial text; a decoding failure replaces it.
        loaded = Loader_ && Loader_(name, bytes) && Decode(bytes, rgba, w, h, error);
    } catch (...) {
        error = "the picture loader failed";
    }
    if (!loaded) {
        if (Warned_.insert(name).second)
            Log::Warning("sprite '" + name + "': " + error + "; drawing a placeholder icon");
        rgba = PlaceholderPixels(name);
        w = h = PlaceholderSide;
        t.Placeholder = true;
    }
    // Pictures are rows from the top; GL's v runs from the bottom, so UI
    // meshes (v = 0 at the bottom) sample them the right way up after a flip.
    std::vector<std::uint8_t> flipped(rgba.size());
    const std::size_t row = std::size_t(w) * 4u;
    // Row 0 goes to row h - 1: with h = 3, rows 0, 1, 2 land in 2, 1, 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(&rgba[std::size_t(y) * row], row, &flipped[std::size_t(h - 1 - y) * row]);
    t.Id = Upload(flipped.data(), w, h);
    t.Width = w;
    t.Height = h;
    return &Pictures_.emplace(name, t).first->second;
}

// Frees what the target held before, so it serves for the first build and for a resize. On return
// the new framebuffer is bound and the scissor test is off; callers must set up their own state
// again.
void GlTextureCache::Build(GlTarget& t, int width, int height, RenderTextureFormat format, bool depth,
                           FilterMode filter) {
    Release(t);
    t.Width = width;
    t.Height = height;
    glGenTextures(1, &t.Color);
    glBindTexture(GL_TEXTURE_2D, t.Color);
    const GLenum internal = InternalFormat(format);
    // No pixels are passed, so the contents are undefined until the clear at the end. Format and
    // type must still be a pair that GL accepts for the internal format.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), width, height, 0, internal == GL_R8 ? GL_RED : GL_RGBA,
                 internal == GL_RGBA16F ? GL_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    // Neither filter uses mipmaps, since this texture has a single level.
    const GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.Color, 0);
    if (depth) {
        // Stencil too: masks draw through it, whatever the target.
        glGenRenderbuffers(1, &t.DepthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, t.DepthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.DepthStencil);
    }
    // An incomplete framebuffer is logged and the target keeps its objects; the caller is not
    // told.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render texture " + std::to_string(width) + " x " + std::to_string(height) +
                   ": framebuffer incomplete (" + std::to_string(status) + ")");
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glClearStencil(0);
    // A scissor box left on by earlier drawing would limit the clear to part of the target.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0u));
}

// The ids go back to 0, so a second call deletes nothing and Target sees that it has to build
// again.
void GlTextureCache::Release(GlTarget& t) {
    if (t.Framebuffer) glDeleteFramebuffers(1, &t.Framebuffer);
    if (t.Color) glDeleteTextures(1, &t.Color);
    if (t.DepthStencil) glDeleteRenderbuffers(1, &t.DepthStencil);
    t.Framebuffer = t.Color = t.DepthStencil = 0;
}

GlTarget& GlTextureCache::Target(RenderTexture& texture, std::int64_t frame) {
    auto it = Targets_.find(texture.NativeHandle);
    // Handle 0 means the texture never had a target. Ids start at 1 and are not reused, so a
    // handle left over from a collected target misses the map and gets a new id instead of another
    // texture's framebuffer.
    if (texture.NativeHandle == 0 || it == Targets_.end()) {
        texture.NativeHandle = NextId_++;
        it = Targets_.emplace(texture.NativeHandle, GlTarget{}).first;
    }
    GlTarget& t = it->second;
    // A new entry has framebuffer 0 and always builds. A later change of version or size builds
    // again under the same id, and the old contents are lost.
    if (!t.Framebuffer || t.Version != texture.Version() || t.Width != texture.Width() ||
        t.Height != texture.Height()) {
        Build(t, texture.Width(), texture.Height(), texture.Format(), texture.DepthBits() > 0, texture.Filter());
        t.Version = texture.Version();
    }
    t.Name = texture.Name();
    t.LastUsed = frame;
    return t;
}

// Reading counts as use: the stamp keeps a target alive that is sampled but no longer drawn into.
GlTarget* GlTextureCache::FindTarget(const RenderTexture* texture, std::int64_t frame) {
    if (!texture || texture->NativeHandle == 0) return nullptr;
    auto it = Targets_.find(texture->NativeHandle);
    if (it == Targets_.end()) return nullptr;
    it->second.LastUsed = frame;
    return &it->second;
}

GlTarget* GlTextureCache::FindTargetByName(const std::string& name, std::int64_t frame) {
    GlTarget* best = nullptr;
    for (auto& [id, t] : Targets_)
        if (!name.empty() && t.Name == name) best = &t; // ids rise, so the last match is the newest
    if (best) best->LastUsed = frame;
    return best;
}

void GlTextureCache::Collect(std::int64_t frame) {
    for (auto it = Targets_.begin(); it != Targets_.end();) {
        // A target last used at frame 100 survives through frame 700 and is freed at 701.
        // References to it from earlier lookups dangle after that.
        if (frame - it->second.LastUsed > TargetIdleFrames) {
            Release(it->second);
            it = Targets_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace wh
