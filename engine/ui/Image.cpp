/*
 * Builds the quads and triangles of a sprite inside its rect and loads the settings that choose
 * between them. PopulateMesh picks the path: nine quads for a sliced sprite with borders, a cut
 * quad or a triangle fan for a filled one, and the base class mesh for the rest. Sprite sizes and
 * borders come through one resolver shared by all images, so it has to be installed before native
 * sizes or sliced borders can work. Positions and texture coordinates are computed together, so a
 * fill cuts the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace wh {

namespace {
// The static sits inside a function so that it is constructed on first use, even when the resolver
// is installed during static initialisation of another source file.
Image::SpriteResolver& Resolver() {
    static Image::SpriteResolver resolver;
    return resolver;
}
constexpr float Pi = 3.14159265358979f;
} // namespace

void Image::SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
}

bool Image::ResolveSprite(const std::string& name, SpriteInfo& out) {
    // Calling an empty std::function throws, so a missing resolver is answered with false, the
    // same as an unnamed sprite.
    if (name.empty() || !Resolver()) return false;
    return Resolver()(name, out);
}

void Image::SetFillAmount(float amount) {
    // The finite test comes first because std::clamp would pass NaN through; NaN and both
    // infinities become 0, so an infinite amount draws nothing.
    FillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

bool Image::SetNativeSize() {
    SpriteInfo info;
    // Writing the test as a negated >= also rejects NaN, which a plain < 0 would let through. On
    // failure the rect stays as it was.
    if (!ResolveSprite(Sprite_, info) || !(info.Size.x >= 0) || !(info.Size.y >= 0)) {
        Log::Warning("Image '" + GetObject().Name() + "': no size known for sprite '" + Sprite_ + "'");
        return false;
    }
    RectTransform& r = Rect();
    r.SetAnchors(r.AnchorMin(), r.AnchorMin()); // a native size is a fixed size
    r.SetSizeDelta(info.Size);
    return true;
}

void Image::PopulateMesh(VertexHelper& mesh) {
    SpriteInfo info;
    // A sliced image whose sprite is unknown or has no border falls through to the base mesh,
    // since nine-patch drawing would gain nothing.
    if (Type == ImageType::Sliced && ResolveSprite(Sprite_, info) && info.Border != glm::vec4(0.0f)) {
        PopulateSliced(mesh, info);
        return;
    }
    if (Type == ImageType::Filled) {
        PopulateFilled(mesh);
        return;
    }
    Graphic::PopulateMesh(mesh);
}

void Image::PopulateSliced(VertexHelper& mesh, const SpriteInfo& sprite) {
    const wh::Rect r = Rect().GetRect();
    // Borders shrink evenly when the rect is smaller than both borders.
    float left = sprite.Border.x, bottom = sprite.Border.y, right = sprite.Border.z, top = sprite.Border.w;
    // With borders of 30 and 10 in a rect 20 wide, k is 0.5 and they become 15 and 5, meeting
    // without overlap. The second test avoids a division by zero.
    if (left + right > r.Width && left + right > 0) {
        const float k = r.Width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.Height && bottom + top > 0) {
        const float k = r.Height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.X, r.X + left, r.X + r.Width - right, r.X + r.Width};
    const float ys[4] = {r.Y, r.Y + bottom, r.Y + r.Height - top, r.Y + r.Height};
    // A size of at least 1 keeps the divisions below defined when the resolver reports zero.
    const glm::vec2 size = glm::max(sprite.Size, glm::vec2(1.0f));
    // Texture cuts use the unshrunk borders, so a small rect scales the whole corner art down
    // instead of cropping it. A border of 16 in a sprite 64 wide cuts at 0.25.
    const float us[4] = {0, sprite.Border.x / size.x, 1 - sprite.Border.z / size.x, 1};
    const float vs[4] = {0, sprite.Border.y / size.y, 1 - sprite.Border.w / size.y, 1};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            mesh.AddQuad({{xs[x], ys[y], 0}, Color, {us[x], vs[y]}},
                         {{xs[x], ys[y + 1], 0}, Color, {us[x], vs[y + 1]}},
                         {{xs[x + 1], ys[y + 1], 0}, Color, {us[x + 1], vs[y + 1]}},
                         {{xs[x + 1], ys[y], 0}, Color, {us[x + 1], vs[y]}});
        }
    }
}

void Image::PopulateFilled(VertexHelper& mesh) {
    if (FillAmount_ <= 0.0f) return;
    const wh::Rect r = Rect().GetRect();
    // Takes coordinates from 0 to 1 and uses them both as the place in the rect and as the texture
    // coordinate.
    auto vert = [&](float u, float v) {
        return UIVertex{{r.X + r.Width * u, r.Y + r.Height * v, 0}, Color, {u, v}};
    };
    if (Fill == FillMethod::Horizontal || Fill == FillMethod::Vertical) {
        // The fill narrows one side of the unit square: amount 0.25 from origin 1 on the
        // horizontal axis leaves u from 0.75 to 1.
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (Fill == FillMethod::Horizontal) {
            if (FillOrigin == 1)
                u0 = 1 - FillAmount_;
            else
                u1 = FillAmount_;
        } else {
            if (FillOrigin == 1)
                v0 = 1 - FillAmount_;
            else
                v1 = FillAmount_;
        }
        mesh.AddQuad(vert(u0, v0), vert(u0, v1), vert(u1, v1), vert(u1, v0));
        return;
    }
    // Radial fills as a fan around the centre (Radial90: around a corner),
    // in steps of at most 10 degrees, clipped to the rect.
    const float sweep =
        Fill == FillMethod::Radial90 ? 0.5f * Pi : (Fill == FillMethod::Radial180 ? Pi : 2 * Pi);
    const float total = sweep * FillAmount_;
    const glm::vec2 centre = Fill == FillMethod::Radial90
                                 ? glm::vec2(0, 0)
                                 : glm::vec2(0.5f, Fill == FillMethod::Radial180 ? 0.0f : 0.5f);
    // Angles run counter-clockwise from the right, so origin 0 starts straight up, and each
    // further origin starts a quarter turn clockwise from the last.
    const float start = 0.5f * Pi - float(FillOrigin % 4) * 0.5f * Pi;
    // Rounding up keeps each step within the limit: half of a Radial90 is 45 degrees, which gives
    // 5 steps of 9 degrees.
    const int steps = std::max(1, int(std::ceil(total / (Pi / 18))));
    const float dir = FillClockwise ? -1.0f : 1.0f;
    // Finds where a ray at angle a meets the border. For Radial360 at 45 degrees both parts are
    // about 0.707, so k is about 1.414 and the point lands on the corner (1, 1). The larger of
    // sine and cosine is never near zero, so the division is sound.
    auto edge = [&](float a) {
        glm::vec2 d(std::cos(a), std::sin(a));
        // Scale the direction out to the unit square's border.
        const float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
        glm::vec2 p = centre + d * k * (Fill == FillMethod::Radial90 ? 1.0f : 0.5f);
        p = glm::clamp(p, glm::vec2(0.0f), glm::vec2(1.0f));
        return vert(p.x, p.y);
    };
    // Indices count from the vertices already in the mesh, so the fan can follow other geometry.
    // Each step joins the centre to the previous edge point (n - 2) and the new one (n - 1).
    const auto c = std::uint32_t(mesh.VertexCount());
    mesh.AddVertex(vert(centre.x, centre.y));
    mesh.AddVertex(edge(start));
    for (int i = 1; i <= steps; ++i) {
        mesh.AddVertex(edge(start + dir * total * float(i) / float(steps)));
        const auto n = std::uint32_t(mesh.VertexCount());
        mesh.AddTriangle(c, n - 2, n - 1);
    }
}

void Image::LoadFields(FieldReader& fields) {
    Graphic::LoadFields(fields);
    Sprite_ = fields.String("sprite", Sprite_);
    // "type" names the component itself in a template, so the draw mode is "imageType".
    const std::string type = fields.String("imageType", "Simple");
    // A missing field selects Simple, while an unknown name reports an error and leaves Type
    // unchanged. The fill method below follows the same pattern with Radial360.
    if (type == "Simple")
        Type = ImageType::Simple;
    else if (type == "Sliced")
        Type = ImageType::Sliced;
    else if (type == "Tiled")
        Type = ImageType::Tiled;
    else if (type == "Filled")
        Type = ImageType::Filled;
    else
        fields.Error("unknown image type '" + type + "'");
    const std::string method = fields.String("fillMethod", "Radial360");
    if (method == "Horizontal")
        Fill = FillMethod::Horizontal;
    else if (method == "Vertical")
        Fill = FillMethod::Vertical;
    else if (method == "Radial90")
        Fill = FillMethod::Radial90;
    else if (method == "Radial180")
        Fill = FillMethod::Radial180;
    else if (method == "Radial360")
        Fill = FillMethod::Radial360;
    else
        fields.Error("unknown fillMethod '" + method + "'");
    SetFillAmount(fields.Float("fillAmount", FillAmount_));
    FillOrigin = std::clamp(fields.Int("fillOrigin", FillOrigin), 0, 3);
    FillClockwise = fields.Bool("fillClockwise", FillClockwise);
    PreserveAspect = fields.Bool("preserveAspect", PreserveAspect);
    // Must come after the sprite name is read, because SetNativeSize looks up that name. The flag
    // is acted on once and not stored.
    if (fields.Bool("setNativeSize", false)) SetNativeSize();
}

} // namespace wh
