#pragma once
// Rasterised glyphs of TrueType fonts (stb_truetype) packed into
// single-channel atlas pages, keyed by font file, pixel size and code point,
// so a label costs one raster per new glyph and one texture bind per page.
// CJK text works through the same path with the default font's face 0.
// When the pages are full, the atlas is emptied at the start of the next
// frame and refilled by what that frame draws.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace wh {

struct GlGlyph {
    GLuint Texture = 0;      ///< atlas page; 0 for a glyph without pixels (space)
    glm::vec4 Uv{0.0f};      ///< u0, v0, u1, v1 in the page
    glm::vec4 Box{0.0f};     ///< pixels from the pen on the baseline: x0, y0 (down), x1, y1 (down)
    float Advance = 0;       ///< pixels
};

class GlGlyphCache {
public:
    static constexpr int PageSide = 1024;     ///< pixels
    static constexpr int MaxPages = 8;        ///< beyond this the atlas restarts at the next frame
    static constexpr int MaxPixelSize = 256;  ///< larger text is drawn from this raster, scaled
    static constexpr int MaxFonts = 16;       ///< distinct font files kept open
    /// Every page starts with a solid square (red 255) of this side in its
    /// first corner, so untextured UI quads can share a draw with glyphs.
    static constexpr int SolidSide = 4; ///< pixels
    /// A page point inside the solid square whose bilinear sample is exactly full.
    static glm::vec2 SolidUv() { return glm::vec2(float(SolidSide / 2) / float(PageSide)); }

    GlGlyphCache();
    ~GlGlyphCache();
    GlGlyphCache(const GlGlyphCache&) = delete;
    GlGlyphCache& operator=(const GlGlyphCache&) = delete;

    /// The glyph of `codepoint` in the font file at `path` (face 0) at
    /// `pixelSize` (clamped to 1..MaxPixelSize). False when the font cannot be read.
    bool Get(const std::string& path, int pixelSize, char32_t codepoint, GlGlyph& out);
    /// Grey-level raster of one glyph (row 0 at the top), for generated icons.
    bool Rasterize(const std::string& path, float pixelHeight, char32_t codepoint, std::vector<std::uint8_t>& alpha,
                   int& width, int& height);
    /// Called at the start of a frame: restarts a full atlas.
    void BeginFrame();
    int PageCount() const { return int(Pages_.size()); }
    std::size_t GlyphCount() const { return Glyphs_.size(); }

private:
    struct Face;
    struct Page {
        GLuint Texture = 0;
        int ShelfX = 0, ShelfY = 0, ShelfHeight = 0;
    };
    Face* LoadFace(const std::string& path);
    bool Place(int w, int h, int& page, int& x, int& y);
    void Clear();

    std::map<std::string, std::unique_ptr<Face>> Faces_; ///< by path; a failed load is kept as null
    std::vector<Page> Pages_;
    std::map<std::tuple<std::string, int, char32_t>, GlGlyph> Glyphs_;
    bool Full_ = false;
};

} // namespace wh
