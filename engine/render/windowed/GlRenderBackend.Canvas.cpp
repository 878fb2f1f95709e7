// The UI canvases: graphics in tree order, in screen pixels, with masks in
// the stencil buffer and glyphs from the glyph cache.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <array>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Material.h"
#include "engine/fx/MaterialLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/windowed/GlRenderBackend.h"

namespace wh {

namespace {

// Local points of a graphic to screen pixels: through its transform, then
// through the canvas's camera when the canvas is not an overlay.
struct ScreenMapping {
    // Read once when the mapping is made, so many points share it; a mapping kept after the object
    // moves would be stale.
    glm::mat4 LocalToWorld;
    // Borrowed, not owned. Null means world x and y are already target pixels.
    const ScreenProjection* Camera;
    // Depth is flattened to 0 because DrawCanvas's projection covers z from -1 to 1, and a real
    // depth could be clipped away.
    glm::vec3 operator()(const glm::vec3& local) const {
        const glm::vec3 world(LocalToWorld * glm::vec4(local, 1.0f));
        if (!Camera) return {world.x, world.y, 0.0f};
        const glm::vec3 s = Camera->WorldToScreenPoint(world);
        return {s.x, s.y, 0.0f};
    }
};

// The object decides which local space the points are in, the root decides the camera. DrawGraphic
// passes the root's own object to map points given in canvas space.
ScreenMapping MappingOf(const SceneObject& object, Canvas& root) {
    const ScreenProjection* camera = root.RenderMode == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : root.WorldCamera();
    return {object.GetTransform().LocalToWorld(), camera};
}

/// What the vertex colours are multiplied by: the selectable tint and the groups' alpha.
glm::vec4 Multiplier(const Graphic& g) {
    // Group alpha touches w alone: blending multiplies the colour by alpha later, so scaling rgb
    // here would fade it twice.
    glm::vec4 m = g.Tint;
    m.w *= CanvasGroup::InheritedAlpha(g.GetObject());
    return m;
}

/// The mesh's quads as (bl, tl, tr, br) vertex indices, for glyph meshes.
bool QuadCorners(const VertexHelper& mesh, std::vector<std::array<std::size_t, 4>>& out) {
    // Just the counts are compared, so vertices must come quad by quad in the expected order. 8
    // vertices with 12 indices (12 * 2 == 8 * 3) are two quads. An empty mesh passes with no
    // quads.
    const std::size_t v = mesh.VertexCount(), i = mesh.IndexCount();
    if (v % 4 == 0 && i * 2 == v * 3) {
        for (std::size_t q = 0; q < v / 4; ++q)
            out.push_back({4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 3});
        return true;
    }
    // 12 vertices with 12 indices also make two quads, with corners 0, 1, 2, 4 and 6, 7, 8, 10;
    // the skipped ones repeat tr and bl.
    if (i == v && v % 6 == 0) { // a rewritten triangle stream: (bl, tl, tr), (tr, br, bl)
        for (std::size_t q = 0; q < v / 6; ++q)
            out.push_back({6 * q, 6 * q + 1, 6 * q + 2, 6 * q + 4});
        return true;
    }
    // Quads of another layout cannot be matched to characters, and DrawText then draws nothing.
    return false;
}

/// What a UI material changes in the drawing, by its shader's name.
enum class UiLook { Plain, Gray, HoleCircle, HoleRectangle };

// Matches parts of the lower-cased shader name, and the first hit wins: a name with both "gray"
// and "circle" is Gray. No material, or no known word, is Plain.
UiLook LookOf(const Material* material) {
    if (!material) return UiLook::Plain;
    std::string shader = material->Shader();
    std::transform(shader.begin(), shader.end(), shader.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto has = [&](const char* word) { return shader.find(word) != std::string::npos; };
    if (has("gray") || has("grey") || has("desaturate")) return UiLook::Gray;
    if (has("circle")) return UiLook::HoleCircle;
    if (has("rect")) return UiLook::HoleRectangle;
    return UiLook::Plain;
}

// Lets pixels through where the stencil equals level, that is, inside every mask now open, and
// leaves the stencil unchanged. It also turns colour writes back on after a mask pass has switched
// them off.
void StencilDraw(int level) {
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace

// Sets the GL state the whole walk relies on, walks the tree from level 0, then draws what is
// still queued. WalkCanvas and FlushUi expect Unlit_ in use and the projection set here.
void GlRenderBackend::DrawCanvas(const CanvasView& view) {
    if (!view.Root) return;
    Canvas* canvas = view.Root->GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    EnsureScreen();
    BindTarget(Screen_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // glClear obeys the stencil mask and the scissor, so both are set before it. Each canvas
    // starts with an all-zero stencil.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    StencilDraw(0);
    Unlit_.Use();
    // One unit is one target pixel with the origin at the bottom left, the same space as
    // gl_FragCoord, which the hole mask compares against.
    Unlit_.Set("uMVP", glm::ortho(0.0f, float(Screen_.Width), 0.0f, float(Screen_.Height), -1.0f, 1.0f));
    Unlit_.Set("uColor", glm::vec4(1.0f));
    Unlit_.Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    WalkCanvas(*view.Root, *canvas, 0);
    // Must come before the stencil test and blending go off, or the last batch would draw without
    // them.
    FlushUi();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    // Depth writes and depth clears later in the frame do nothing while this is off.
    glDepthMask(GL_TRUE);
}

// Unrolls the indexed mesh into a plain triangle list with pixel positions and final colours, so
// lists of different graphics can simply be joined in one batch. Returns false for an empty mesh
// and then leaves out as it was, so callers must not read it.
bool GlRenderBackend::ScreenTriangles(Graphic& graphic, Canvas& root, std::vector<UIVertex>& out) {
    const VertexHelper& mesh = graphic.BuildMesh();
    if (mesh.IndexCount() == 0) return false;
    const ScreenMapping map = MappingOf(graphic.GetObject(), root);
    const glm::vec4 m = Multiplier(graphic);
    out.clear();
    out.reserve(mesh.IndexCount());
    for (std::uint32_t i : mesh.Indices()) {
        // A copy: the graphic's own mesh keeps its local positions and colours.
        UIVertex v = mesh.Vertices()[i];
        v.Position = map(v.Position);
        v.Color *= m;
        out.push_back(v);
    }
    return true;
}

// A raw image tries its render texture first, then its name: an empty name is white, and a render
// target of that name wins over a picture. Graphics of other types get plain white.
GLuint GlRenderBackend::GraphicTexture(Graphic& graphic) {
    if (auto* image = dynamic_cast<Image*>(&graphic)) return Textures_.Picture(image->Sprite())->Id;
    if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
        // A render texture never drawn into reads as cleared; one destroyed reads as none.
        if (const std::shared_ptr<RenderTexture> texture = raw->GetRenderTexture())
            return Textures_.Target(*texture, Frame_).Color;
        if (raw->Texture.empty()) return Textures_.White().Id;
        if (GlTarget* t = Textures_.FindTargetByName(raw->Texture, Frame_)) return t->Color;
        return Textures_.Picture(raw->Texture)->Id;
    }
    return Textures_.White().Id;
}

// A material set directly wins over one given by name. The pointer is borrowed, and null means no
// material.
const Material* GlRenderBackend::GraphicMaterial(const Graphic& graphic) {
    if (graphic.SharedMaterial) return graphic.SharedMaterial.get();
    if (graphic.Material.empty()) return nullptr;
    return MaterialLibrary::Global().Find(graphic.Material).get(); // the library keeps it alive
}

// Expects triangles from ScreenTriangles, already in pixels and tinted. It queues rather than
// draws, so the pixels appear at the next FlushUi.
void GlRenderBackend::DrawGraphic(Graphic& graphic, Canvas& root, const std::vector<UIVertex>& triangles) {
    const Material* material = GraphicMaterial(graphic);
    const UiLook look = LookOf(material);
    const GLuint texture = GraphicTexture(graphic);
    ++Current_.Graphics;
    if (!material) {
        QueueUi(texture, GlProgram::TextureRgba, triangles);
        return;
    }
    // The material's main colour tints the graphic, as the default UI material's does.
    std::vector<UIVertex> tinted = triangles;
    // Multiplied into the vertices instead of set as uColor, so graphics with different material
    // colours can still share a batch.
    const glm::vec4 tint = material->Color();
    for (UIVertex& v : tinted) v.Color *= tint;
    if (look == UiLook::Plain) {
        QueueUi(texture, GlProgram::TextureRgba, tinted);
        return;
    }
    if (look == UiLook::Gray) {
        QueueUi(texture, GlProgram::TextureGray, tinted);
        return;
    }
    // The hole's centre and sizes are in the canvas's own space (where the
    // tutorial measures its target); the shader compares target pixels.
    const ScreenMapping map = MappingOf(root.GetObject(), root);
    const glm::vec4 c4 = material->GetVector("_Center");
    const glm::vec3 centre(c4.x, c4.y, 0.0f);
    const glm::vec3 at = map(centre);
    // Measures a canvas length in pixels by moving the centre and mapping both ends, which takes
    // in canvas scale and camera. At scale 2 a radius of 50 becomes 100 pixels.
    const auto pixels = [&](const glm::vec3& offset) { return glm::length(map(centre + offset) - at); };
    // w tells the shader circle from rectangle; z stays 0 for a rectangle or an empty circle.
    glm::vec4 hole(at.x, at.y, 0.0f, look == UiLook::HoleCircle ? 0.0f : 1.0f);
    glm::vec2 half(0.0f);
    if (look == UiLook::HoleCircle) {
        const float r = material->GetFloat("_Radius", 0.0f);
        hole.z = r > 0.0f ? pixels({r, 0, 0}) : 0.0f;
    } else {
        const glm::vec4 size = material->GetVector("_RectangleSize");
        // Each size is measured from the centre and used as the half size, so 100 cuts a hole 200
        // pixels wide at scale 1. If either side is not positive there is no hole.
        if (size.x > 0.0f && size.y > 0.0f) half = {pixels({size.x, 0, 0}), pixels({0, size.y, 0})};
    }
    QueueUi(texture, GlProgram::TextureHole, tinted, hole, half);
}

// Uses the text mesh for placement alone: each character's quad gives size, baseline and colour,
// and a new quad is built around the glyph rastered at its on-screen pixel size. The ready-made
// triangles are therefore ignored.
void GlRenderBackend::DrawText(Text& text, Canvas& root, const std::vector<UIVertex>&) {
    const std::shared_ptr<Font> font = text.GetFont();
    if (!font || !font->HasGlyphData()) return;
    // The mesh has one quad per visible character, in layout order: every
    // character but spaces and line breaks (mesh effects repeat the set).
    std::u32string chars;
    for (const TextRun& run : text.Runs())
        for (char32_t c : run.Chars)
            if (c != ' ' && c != '\n' && c != '\r') chars.push_back(c);
    const VertexHelper& mesh = text.Mesh();
    std::vector<std::array<std::size_t, 4>> quads;
    if (chars.empty() || !QuadCorners(mesh, quads)) return;
    const ScreenMapping map = MappingOf(text.GetObject(), root);
    const glm::vec4 m = Multiplier(text);
    // Height of a quad at font size 1. With ascent 0.9 and descent -0.3 it is 1.2, so a quad 24
    // high means font size 20, with the baseline 6 above its bottom.
    const float unit = font->Ascent(1.0f) - font->Descent(1.0f);
    if (unit <= 0) return;
    // Glyphs may lie on several textures; grouping them gives one queued list per texture.
    std::map<GLuint, std::vector<UIVertex>> pages;
    const auto& vs = mesh.Vertices();
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const UIVertex &bl = vs[quads[q][0]], &tl = vs[quads[q][1]], &tr = vs[quads[q][2]];
        const float x0 = bl.Position.x, x1 = tr.Position.x, y0 = bl.Position.y, y1 = tr.Position.y;
        // Written as negated comparisons so that NaN corners are skipped along with empty quads,
        // before the divisions below.
        if (!(y1 - y0 > 0) || !(x1 - x0 > 0)) continue;
        const float size = (y1 - y0) / unit; // the run's font size in canvas units
        const glm::vec3 pbl = map(bl.Position), ptl = map(tl.Position), pbr = map(vs[quads[q][3]].Position);
        // Taken from the mapped left edge, so rotation does not matter. Size 20 at 1.5 pixels per
        // unit asks for a 30 pixel glyph.
        const float pixelsPerUnit = glm::length(ptl - pbl) / (y1 - y0);
        const int pixelSize = std::clamp(int(std::lround(size * pixelsPerUnit)), 1, GlGlyphCache::MaxPixelSize);
        GlGlyph g;
        // Effects append whole copies of the text, so the index wraps: with 5 characters, quad 7
        // is character 2. A glyph that cannot be had, or has no texture, is left out and the rest
        // still draws.
        if (!Glyphs_.Get(font->Path(), pixelSize, chars[q % chars.size()], g) || !g.Texture) continue;
        // Divides by the rounded and clamped size, so the glyph still comes out at its exact
        // layout size: 20 / 30 here. Text above the size limit is stretched, not shrunk.
        const float k = size / float(pixelSize); // canvas units per raster pixel
        const float baseline = y0 - font->Descent(size);
        // Places a canvas point from three mapped corners, following rotation and scale without
        // mapping each glyph corner. Points outside the quad work too, for glyphs that overhang
        // it.
        auto at = [&](float x, float y) {
            const float fu = (x - x0) / (x1 - x0), fv = (y - y0) / (y1 - y0);
            return pbl + (pbr - pbl) * fu + (ptl - pbl) * fv;
        };
        const float gx0 = x0 + g.Box.x * k, gx1 = x0 + g.Box.z * k;
        // The glyph box counts y downwards from the baseline while the canvas counts upwards,
        // hence the subtraction.
        const float gTop = baseline - g.Box.y * k, gBottom = baseline - g.Box.w * k;
        const glm::vec4 c = bl.Color * m;
        const UIVertex a{at(gx0, gBottom), c, {g.Uv.x, g.Uv.w}}, b{at(gx0, gTop), c, {g.Uv.x, g.Uv.y}};
        const UIVertex d{at(gx1, gTop), c, {g.Uv.z, g.Uv.y}}, e{at(gx1, gBottom), c, {g.Uv.z, g.Uv.w}};
        pages[g.Texture].insert(pages[g.Texture].end(), {a, b, d, d, e, a});
    }
    for (const auto& [texture, vertices] : pages)
        QueueUi(texture, GlProgram::TextureAlpha, vertices);
    // Counted once per text, however many textures its glyphs needed.
    ++Current_.Graphics;
}

// Joins consecutive graphics into one draw while texture and mode agree. Just the latest batch is
// ever extended, so the tree's drawing order is kept.
void GlRenderBackend::QueueUi(GLuint texture, int mode, const std::vector<UIVertex>& triangles, const glm::vec4& hole,
                              const glm::vec2& holeHalf) {
    if (triangles.empty()) return;
    if (mode == GlProgram::TextureHole) {
        // Holes differ graphic by graphic: one draw each unless the same hole repeats.
        if (!UiBatch_.empty() && (UiBatchMode_ != mode || UiBatchTexture_ != texture || UiBatchHole_ != hole ||
                                  UiBatchHoleHalf_ != holeHalf))
            FlushUi();
        // By now the batch is empty or already has this same hole, so no queued triangles change
        // theirs.
        UiBatchHole_ = hole;
        UiBatchHoleHalf_ = holeHalf;
    }
    // White RGBA and a glyph page's solid square in alpha mode give the same
    // texel (1, 1, 1, 1): plain quads next to text join the text's draw.
    const GLuint white = Textures_.White().Id;
    const glm::vec2 solid = GlGlyphCache::SolidUv();
    if (!UiBatch_.empty()) {
        // A plain quad joins a glyph batch by pointing all its corners at the solid square; the
        // batch keeps its texture and mode.
        if (texture == white && mode == GlProgram::TextureRgba && UiBatchMode_ == GlProgram::TextureAlpha) {
            const std::size_t from = UiBatch_.size();
            UiBatch_.insert(UiBatch_.end(), triangles.begin(), triangles.end());
            for (std::size_t i = from; i < UiBatch_.size(); ++i) UiBatch_[i].Uv = solid;
            return;
        }
        // The reverse case: a queued white batch is turned into a glyph batch, after which the
        // check below finds a match and does not flush.
        if (mode == GlProgram::TextureAlpha && UiBatchMode_ == GlProgram::TextureRgba && UiBatchTexture_ == white) {
            for (UIVertex& v : UiBatch_) v.Uv = solid;
            UiBatchTexture_ = texture;
            UiBatchMode_ = mode;
        }
        if (texture != UiBatchTexture_ || mode != UiBatchMode_) FlushUi();
    }
    UiBatchTexture_ = texture;
    UiBatchMode_ = mode;
    UiBatch_.insert(UiBatch_.end(), triangles.begin(), triangles.end());
}

// Sets mode and alpha clip on each flush because a stencil pass changes both in between.
void GlRenderBackend::FlushUi() {
    if (UiBatch_.empty()) return;
    Unlit_.Set("uMode", UiBatchMode_);
    Unlit_.Set("uAlphaClip", 0.0f);
    if (UiBatchMode_ == GlProgram::TextureHole) {
        Unlit_.Set("uHole", UiBatchHole_);
        Unlit_.Set("uHoleHalf", UiBatchHoleHalf_);
    }
    glBindTexture(GL_TEXTURE_2D, UiBatchTexture_);
    DrawStream(UiBatch_);
    UiBatch_.clear();
}

// Draws the object's own graphics, then its children above them. With a mask, the children are
// walked between a pass that raises the stencil inside the shape and one that lowers it again, so
// siblings drawn later find it as it was.
void GlRenderBackend::WalkCanvas(SceneObject& object, Canvas& root, int level) {
    if (!object.ActiveInHierarchy()) return;
    for (Canvas* c : object.GetComponents<Canvas>())
        if (c != &root && c->Enabled() && c->OverrideSorting) return; // drawn on its own, at its own order
    Mask* mask = nullptr;
    for (Mask* m : object.GetComponents<Mask>())
        if (m->Enabled()) {
            // The first enabled mask counts; further ones on the object are ignored.
            mask = m;
            break;
        }
    std::vector<UIVertex> triangles, maskShape;
    GLuint maskTexture = 0;
    bool first = true;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->Enabled() || !ScreenTriangles(*g, root, triangles)) continue;
        // The first enabled graphic with triangles is the mask's shape. One with an empty mesh is
        // skipped before first is cleared, so the next can take its place.
        const bool maskGraphic = mask && !mask->RectOnly && first;
        first = false;
        if (maskGraphic) {
            maskShape = triangles;
            // A text's triangles are its character quads, not glyph outlines, so with white texels
            // a text masks by whole quads.
            maskTexture = dynamic_cast<Text*>(g) ? Textures_.White().Id : GraphicTexture(*g);
        }
        // Comes after the shape is stored, so a culled or hidden mask graphic still clips the
        // children.
        if (g->Culled || (maskGraphic && !mask->ShowMaskGraphic)) continue;
        if (auto* text = dynamic_cast<Text*>(g))
            DrawText(*text, root, triangles);
        else
            DrawGraphic(*g, root, triangles);
    }
    if (mask) {
        if (maskShape.empty()) {
            // A rect mask (or a mask without a graphic) clips to its rect.
            if (auto* rt = object.GetComponent<RectTransform>()) {
                const wh::Rect r = rt->GetRect();
                const ScreenMapping map = MappingOf(object, root);
                const glm::vec4 w(1.0f);
                const UIVertex bl{map({r.X, r.Y, 0}), w, {0, 0}}, tl{map({r.X, r.Y + r.Height, 0}), w, {0, 1}};
                const UIVertex tr{map({r.X + r.Width, r.Y + r.Height, 0}), w, {1, 1}},
                    br{map({r.X + r.Width, r.Y, 0}), w, {1, 0}};
                maskShape = {bl, tl, tr, tr, br, bl};
            }
        } else {
            for (UIVertex& v : maskShape)
                v.Color = glm::vec4(1.0f); // the shape counts, not how visible the mask graphic is
        }
    }
    // No shape, such as an object without a RectTransform, means the children draw unmasked.
    const bool masking = mask && !maskShape.empty();
    // Writes the mask shape to the stencil alone. Pixels must equal ref, so one covered by two
    // overlapping triangles still changes once. From level 0, the raise makes 1 inside the shape,
    // a nested mask makes 2 where both overlap, and each lowering undoes its own step.
    auto stencilPass = [&](GLenum op, int ref) {
        FlushUi(); // what is queued draws under the stencil state it was queued in
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_EQUAL, ref, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, op);
        Unlit_.Set("uMode", GlProgram::TextureRgba);
        // Drops nearly transparent texels, so a sprite masks by its visible outline rather than
        // its full quad.
        Unlit_.Set("uAlphaClip", 0.01f);
        glBindTexture(GL_TEXTURE_2D, maskTexture ? maskTexture : Textures_.White().Id);
        DrawStream(maskShape);
        // What follows is tested against the new level: ref + 1 for the children, ref - 1 once the
        // mask closes.
        StencilDraw(op == GL_INCR ? ref + 1 : ref - 1);
    };
    if (masking) stencilPass(GL_INCR, level);
    const int inner = masking ? level + 1 : level;
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
        WalkCanvas(child->GetObject(), root, inner);
    // Needs the same shape and the inner level, which holds because each nested mask has already
    // lowered its own pixels. The flush inside draws the children's queued graphics while they are
    // still clipped.
    if (masking) stencilPass(GL_DECR, inner);
}

} // namespace wh
