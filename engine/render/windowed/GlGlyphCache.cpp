/*
 * Turns font files into glyph rasters and packs them into GL texture pages. Get looks for a cached
 * glyph first, then loads the face, reserves a padded rectangle through Place, uploads the raster
 * and remembers the result. Rasterize uses the same faces but returns the pixels to the caller
 * without touching the atlas. A full atlas is only flagged while drawing; BeginFrame does the
 * emptying, so it must run before a frame requests glyphs.
 */
#include "engine/render/windowed/GlGlyphCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace wh {

// Info holds pointers into Data, so the bytes must stay in place and live as long as the face is
// used.
struct GlGlyphCache::Face {
    std::vector<unsigned char> Data;
    stbtt_fontinfo Info{};
};

namespace {
constexpr std::uintmax_t MaxFontBytes = 64u << 20;
constexpr int Padding = 1; ///< empty pixels around each glyph so bilinear sampling never bleeds
} // namespace

GlGlyphCache::GlGlyphCache() = default;

GlGlyphCache::~GlGlyphCache() {
    Clear();
}

// Pages and glyph entries go together because each cached glyph names a page texture. Loaded faces
// stay, so refilling the atlas needs no file reads. The GL context must be current here.
void GlGlyphCache::Clear() {
    for (Page& p : Pages_)
        glDeleteTextures(1, &p.Texture);
    Pages_.clear();
    Glyphs_.clear();
    Full_ = false;
}

void GlGlyphCache::BeginFrame() {
    if (Full_) Clear();
}

GlGlyphCache::Face* GlGlyphCache::LoadFace(const std::string& path) {
    // A null face is a remembered failure: it is returned without reading the file or logging
    // again.
    if (auto it = Faces_.find(path); it != Faces_.end()) return it->second.get();
    // Reaching the limit drops every face, remembered failures included. A Face pointer is
    // therefore valid only until the next LoadFace call.
    if (Faces_.size() >= std::size_t(MaxFonts)) Faces_.clear();
    auto face = std::make_unique<Face>();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    bool ok = bool(in);
    if (ok) {
        // The stream was opened at its end, so the position is the file size.
        const auto size = std::uintmax_t(in.tellg());
        ok = size > 0 && size <= MaxFontBytes;
        if (ok) {
            face->Data.resize(std::size_t(size));
            in.seekg(0);
            ok = bool(in.read(reinterpret_cast<char*>(face->Data.data()), std::streamsize(size)));
        }
    }
    if (ok) {
        const int offset = stbtt_GetFontOffsetForIndex(face->Data.data(), 0);
        ok = offset >= 0 && stbtt_InitFont(&face->Info, face->Data.data(), offset) != 0;
    }
    if (!ok) {
        Log::Error("text renderer: cannot read font '" + path + "'");
        face.reset();
    }
    return Faces_.emplace(path, std::move(face)).first->second.get();
}

// Reserves a w by h rectangle by filling shelves from left to right and stacking them down the
// page. A shelf is as tall as its tallest glyph.
bool GlGlyphCache::Place(int w, int h, int& page, int& x, int& y) {
    // Only the newest page is tried; space left on earlier pages is not revisited.
    for (std::size_t i = Pages_.empty() ? 0 : Pages_.size() - 1; i < Pages_.size(); ++i) {
        Page& p = Pages_[i];
        // With ShelfX at 1000, a rectangle 30 wide would end at 1030, past 1024, so a new shelf
        // opens below the current one.
        if (p.ShelfX + w > PageSide) {
            p.ShelfY += p.ShelfHeight;
            p.ShelfX = 0;
            p.ShelfHeight = 0;
        }
        if (p.ShelfY + h <= PageSide && w <= PageSide) {
            page = int(i);
            x = p.ShelfX;
            y = p.ShelfY;
            p.ShelfX += w;
            p.ShelfHeight = std::max(p.ShelfHeight, h);
            return true;
        }
    }
    // A rectangle larger than a page is refused before any page is created for it.
    if (w > PageSide || h > PageSide) return false;
    // Past MaxPages the atlas keeps growing for this frame (already queued
    // draws still use their pages) and restarts at the next one.
    if (int(Pages_.size()) >= MaxPages) Full_ = true;
    // This is the hard stop: a frame can reach twice MaxPages, 16 pages, before new glyphs fail.
    if (int(Pages_.size()) >= 2 * MaxPages) return false;
    Page p;
    glGenTextures(1, &p.Texture);
    glBindTexture(GL_TEXTURE_2D, p.Texture);
    std::vector<std::uint8_t> zero(std::size_t(PageSide) * PageSide, 0);
    for (int sy = 0; sy < SolidSide; ++sy)
        std::fill_n(&zero[std::size_t(sy) * PageSide], SolidSide, std::uint8_t(255));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, PageSide, PageSide, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The solid block takes the page's first corner; glyphs shelve after it.
    p.ShelfX = SolidSide;
    p.ShelfHeight = SolidSide;
    Pages_.push_back(p);
    // The retry starts at the page just added, which is now the last one.
    return Place(w, h, page, x, y);
}

bool GlGlyphCache::Get(const std::string& path, int pixelSize, char32_t codepoint, GlGlyph& out) {
    // The clamped size goes into the key, so requests for 300 and 256 pixels share one entry.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const auto key = std::make_tuple(path, pixelSize, codepoint);
    if (auto it = Glyphs_.find(key); it != Glyphs_.end()) {
        out = it->second;
        return true;
    }
    Face* face = LoadFace(path);
    if (!face) return false;
    // Sizes here measure the em square, whereas Rasterize scales by the font's ascent-to-descent
    // height.
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->Info, float(pixelSize));
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&face->Info, int(codepoint), &advance, &lsb);
    GlGlyph g;
    g.Advance = float(advance) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face->Info, int(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // A glyph without pixels, such as a space, skips the atlas but is still cached with its
    // advance and texture 0.
    if (w > 0 && h > 0) {
        int page = 0, px = 0, py = 0;
        // Nothing is cached on this path, so the glyph can be tried again once the atlas has
        // restarted.
        if (!Place(w + 2 * Padding, h + 2 * Padding, page, px, py)) return false;
        std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h));
        stbtt_MakeCodepointBitmap(&face->Info, pixels.data(), w, h, w, scale, scale, int(codepoint));
        glBindTexture(GL_TEXTURE_2D, Pages_[std::size_t(page)].Texture);
        // Rows are w single bytes with no padding, while GL's default alignment expects rows to
        // start on 4-byte boundaries.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, px + Padding, py + Padding, w, h, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        g.Texture = Pages_[std::size_t(page)].Texture;
        // Row 0 of the raster is uploaded at the page's v = py, so v grows downwards in the glyph.
        const float s = 1.0f / float(PageSide);
        // The rectangle leaves out the padding: a glyph 10 wide placed at px = 4 spans u from
        // 5/1024 to 15/1024.
        g.Uv = {float(px + Padding) * s, float(py + Padding) * s, float(px + Padding + w) * s,
                float(py + Padding + h) * s};
        g.Box = {float(x0), float(y0), float(x1), float(y1)};
    }
    Glyphs_.emplace(key, g);
    out = g;
    return true;
}

bool GlGlyphCache::Rasterize(const std::string& path, float pixelHeight, char32_t codepoint,
                             std::vector<std::uint8_t>& alpha, int& width, int& height) {
    Face* face = LoadFace(path);
    if (!face) return false;
    const float scale = stbtt_ScaleForPixelHeight(&face->Info, std::clamp(pixelHeight, 1.0f, float(MaxPixelSize)));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face->Info, int(codepoint), scale, scale, &x0, &y0, &x1, &y1);
    width = x1 - x0;
    height = y1 - y0;
    // A blank glyph returns false as well, with width and height already overwritten but alpha
    // untouched.
    if (width <= 0 || height <= 0) return false;
    alpha.assign(std::size_t(width) * std::size_t(height), 0);
    stbtt_MakeCodepointBitmap(&face->Info, alpha.data(), width, height, width, scale, scale, int(codepoint));
    return true;
}

} // namespace wh
