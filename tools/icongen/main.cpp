// icongen: draws every picture the game names that no committed picture and
// no localized title (labelgen) provides, into the runtime asset tree's Image/.
//   icongen --output DIR [--tables DIR]... [--layouts DIR]... [--committed DIR]... [--stamp FILE]
// Item icons are a glyph of their kind on a rounded square whose colour is
// the kind's, shifted a little by the name so neighbours differ; quality
// frames ("color_<n>") are a coloured border around a transparent middle.
// The output depends on the names only; files are rewritten only when their
// bytes change.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "tools/icongen/IconNames.h"
#include "tools/labelgen/LabelCatalogue.h"

namespace fs = std::filesystem;
using wh::icons::IconKind;

namespace {

// Width and height in pixels of every picture drawn here.
constexpr int Side = 128;
constexpr int Samples = 4; // per axis, for smooth edges

// Channels run from 0 to 1; Paint turns them into bytes.
struct Rgb {
    float R, G, B;
};

// Takes 0xRRGGBB: 0xF6C842 gives R = 246/255, about .965.
Rgb Hex(std::uint32_t c) { return {float((c >> 16) & 255) / 255.f, float((c >> 8) & 255) / 255.f, float(c & 255) / 255.f}; }
// Brightening is capped at 1 per channel, so a channel already near full stops there while the
// others go on rising.
Rgb Scale(Rgb c, float k) { return {std::min(1.f, c.R * k), std::min(1.f, c.G * k), std::min(1.f, c.B * k)}; }

// A stable hash (FNV-1a), so the pictures are the same on every machine.
std::uint32_t Hash(const std::string& s) {
    // The arithmetic is on 32 unsigned bits and wraps by definition. Reading the characters as
    // unsigned char keeps names with bytes above 127 from hashing differently where char is
    // signed.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Shifts a colour's hue by `turn` (a fraction of the colour wheel).
Rgb Rotate(Rgb c, float turn) {
    // Turns the colour about the grey axis (1,1,1) of the RGB cube. Each matrix row sums to 1, so
    // greys stay as they are; a turn of 1/3 takes pure red to pure green.
    const float a = turn * 6.2831853f, cs = std::cos(a), sn = std::sin(a);
    const float k = 1.f / 3.f, r = std::sqrt(k);
    // A strongly saturated colour can leave the 0..1 cube when turned, so each channel is brought
    // back into range.
    auto ch = [&](float x) { return std::clamp(x, 0.f, 1.f); };
    const float m00 = cs + (1 - cs) * k, m01 = k * (1 - cs) - r * sn, m02 = k * (1 - cs) + r * sn;
    const float m10 = k * (1 - cs) + r * sn, m11 = cs + k * (1 - cs), m12 = k * (1 - cs) - r * sn;
    const float m20 = k * (1 - cs) - r * sn, m21 = k * (1 - cs) + r * sn, m22 = cs + k * (1 - cs);
    return {ch(c.R * m00 + c.G * m01 + c.B * m02), ch(c.R * m10 + c.G * m11 + c.B * m12),
            ch(c.R * m20 + c.G * m21 + c.B * m22)};
}

// Shapes in unit coordinates (0..1 across, y down): true inside.
using Shape = std::function<bool(float, float)>;

// Clamps the point into the rectangle shrunk by r and accepts it within r of that spot, which
// rounds only the corners. r = 0 gives a plain rectangle. r must not exceed half the shorter side,
// because std::clamp needs its low bound not above its high one.
bool InRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }
// rx and ry are divisors and must not be zero.
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    return ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry) <= 1.f;
}
// Within `w` of the segment (ax, ay)-(bx, by).
bool InCapsule(float x, float y, float ax, float ay, float bx, float by, float w) {
    const float dx = bx - ax, dy = by - ay;
    // t is where the point projects onto the segment, 0 at a and 1 at b. Clamping it makes the
    // ends round caps. The two ends must differ, or the division is by zero.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    const float px = ax + t * dx - x, py = ay + t * dy - y;
    return px * px + py * py <= w * w;
}
// Even-odd rule: `in` flips for each edge crossed by a ray going right from the point, so an odd
// count means inside. The outline closes itself, since j starts at the last point. An edge counts
// only when its ends lie on different sides of y, which skips horizontal edges and so keeps the
// divisor from being zero.
bool InPolygon(float x, float y, const std::vector<std::array<float, 2>>& p) {
    bool in = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i][1] > y) != (p[j][1] > y) &&
            x < (p[j][0] - p[i][0]) * (y - p[i][1]) / (p[j][1] - p[i][1]) + p[i][0])
            in = !in;
    return in;
}
// Ten points, alternating outer and inner, 36 degrees apart. The first angle is -90 degrees, which
// points up because y grows downward: centre (.5, .53) with outer .33 puts the first tip at (.5,
// .2).
std::vector<std::array<float, 2>> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<std::array<float, 2>> p;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + float(i) * 3.1415927f / 5.f, r = i % 2 ? inner : outer;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// One flat-coloured part of a glyph. A later layer covers the earlier ones where they overlap.
struct Layer {
    Shape Inside;
    Rgb Colour;
};

// The glyph of a kind, as layers painted in order over the background.
std::vector<Layer> Glyph(IconKind kind) {
    // The order of the layers in each list below is the painting order, so backgrounds come first
    // and details last.
    const Rgb white = Hex(0xFFFFFF), ink = Hex(0x2A2230), gold = Hex(0xF6C842), dark = Hex(0xB07A18);
    switch (kind) {
    case IconKind::Coin:
        // The gold disc is .05 smaller in radius than the dark one beneath it, which leaves a dark
        // rim.
        return {{[](float x, float y) { return InCircle(x, y, .5f, .5f, .32f); }, dark},
                {[](float x, float y) { return InCircle(x, y, .5f, .5f, .27f); }, gold},
                {[](float x, float y) { return InRoundRect(x, y, .455f, .33f, .545f, .67f, .04f); }, dark}};
    case IconKind::Gem: {
        // The point lists are captured by value because the lambdas are returned and outlive these
        // locals.
        const std::vector<std::array<float, 2>> outline{{.32f, .3f}, {.68f, .3f}, {.8f, .44f}, {.5f, .8f}, {.2f, .44f}};
        const std::vector<std::array<float, 2>> facet{{.38f, .44f}, {.62f, .44f}, {.5f, .74f}};
        return {{[outline](float x, float y) { return InPolygon(x, y, outline); }, Hex(0x7FE9FF)},
                {[](float x, float y) { return y < .44f && InPolygon(x, y, {{.32f, .3f}, {.68f, .3f}, {.8f, .44f}, {.2f, .44f}}); },
                 Hex(0xC8F7FF)},
                {[facet](float x, float y) { return InPolygon(x, y, facet); }, Hex(0x3FB6E0)}};
    }
    case IconKind::Bolt: {
        const std::vector<std::array<float, 2>> bolt{{.58f, .16f}, {.28f, .55f}, {.48f, .55f}, {.4f, .86f}, {.74f, .42f}, {.53f, .42f}};
        return {{[bolt](float x, float y) { return InPolygon(x, y, bolt); }, Hex(0xFFE14A)}};
    }
    // The shoulders are the upper half of an ellipse centred at y = .8; the y test cuts off the
    // lower half.
    case IconKind::Portrait:
        return {{[](float x, float y) { return InCircle(x, y, .5f, .38f, .15f); }, white},
                {[](float x, float y) { return y < .8f && InEllipse(x, y, .5f, .8f, .3f, .24f); }, white}};
    // Blade, then cross-guard, then grip; the guard is painted over the lower end of the blade.
    case IconKind::Sword:
        return {{[](float x, float y) { return InCapsule(x, y, .7f, .22f, .42f, .58f, .05f); }, Hex(0xE8EEF5)},
                {[](float x, float y) { return InCapsule(x, y, .3f, .5f, .52f, .72f, .035f); }, gold},
                {[](float x, float y) { return InCapsule(x, y, .41f, .61f, .27f, .79f, .035f); }, Hex(0x7A4A22)}};
    case IconKind::Scroll:
        return {{[](float x, float y) { return InRoundRect(x, y, .27f, .24f, .73f, .76f, .03f); }, Hex(0xF3E3B5)},
                {[](float x, float y) { return InRoundRect(x, y, .22f, .2f, .78f, .28f, .04f) || InRoundRect(x, y, .22f, .72f, .78f, .8f, .04f); },
                 Hex(0xB88A4A)},
                {[](float x, float y) {
                     // Three lines of writing, each .035 high, given by their top edges.
                     for (float ly : {.38f, .48f, .58f})
                         if (InRoundRect(x, y, .34f, ly, .66f, ly + .035f, .01f)) return true;
                     return false;
                 },
                 Hex(0x8A6A3A)}};
    case IconKind::Card:
        return {{[](float x, float y) { return InRoundRect(x, y, .3f, .2f, .7f, .8f, .05f); }, white},
                {[](float x, float y) { return InRoundRect(x, y, .34f, .25f, .66f, .75f, .03f); }, Hex(0x4A6FD0)},
                {[](float x, float y) { return InPolygon(x, y, {{.5f, .38f}, {.6f, .5f}, {.5f, .62f}, {.4f, .5f}}); }, white}};
    case IconKind::Shield:
        return {{[](float x, float y) {
                     // A rectangle down to y = .5 and a triangle below it. Both are .27 to .73
                     // wide at the seam, so the outline runs on without a step.
                     return (y < .5f && InRoundRect(x, y, .27f, .2f, .73f, .5f, .04f)) ||
                            (y >= .5f && InPolygon(x, y, {{.27f, .5f}, {.73f, .5f}, {.5f, .82f}}));
                 },
                 Hex(0xE8EEF5)},
                {[](float x, float y) { return InCapsule(x, y, .5f, .28f, .5f, .66f, .04f) || InCapsule(x, y, .37f, .42f, .63f, .42f, .04f); },
                 Hex(0xC03A3A)}};
    case IconKind::Star: {
        // Computed once here and copied into the lambda, as the test runs for every sample point.
        const auto star = StarPoints(.5f, .53f, .33f, .14f);
        return {{[star](float x, float y) { return InPolygon(x, y, star); }, gold}};
    }
    case IconKind::Flag:
        return {{[](float x, float y) { return InRoundRect(x, y, .3f, .18f, .35f, .84f, .02f); }, Hex(0x6B4A2A)},
                {[](float x, float y) { return InPolygon(x, y, {{.35f, .2f}, {.76f, .34f}, {.35f, .5f}}); }, Hex(0xE0463A)}};
    case IconKind::Check:
        // The two strokes share the point (.44, .68), so their round caps merge into one smooth
        // corner.
        return {{[](float x, float y) { return InCapsule(x, y, .28f, .52f, .44f, .68f, .07f) || InCapsule(x, y, .44f, .68f, .74f, .32f, .07f); },
                 white}};
    case IconKind::Lock:
        // The shackle is a disc with a smaller disc taken out, cut at y = .4. The bar in the next
        // layer carries its right side down; the body comes after both and covers where they meet.
        return {{[](float x, float y) { return InCircle(x, y, .58f, .36f, .15f) && !InCircle(x, y, .58f, .36f, .09f) && y < .4f; }, Hex(0xD8DEE6)},
                {[](float x, float y) { return InRoundRect(x, y, .67f, .36f, .73f, .48f, .0f); }, Hex(0xD8DEE6)},
                {[](float x, float y) { return InRoundRect(x, y, .26f, .46f, .62f, .78f, .05f); }, gold},
                {[](float x, float y) { return InCircle(x, y, .44f, .59f, .04f) || InRoundRect(x, y, .425f, .59f, .455f, .7f, .0f); }, ink}};
    case IconKind::Clock:
        return {{[](float x, float y) { return InCircle(x, y, .5f, .5f, .31f); }, white},
                {[](float x, float y) { return InCapsule(x, y, .5f, .5f, .5f, .3f, .03f) || InCapsule(x, y, .5f, .5f, .65f, .58f, .03f); }, ink}};
    case IconKind::Chest:
        // The lid is a rounded box cut flat at y = .5. The body, the gold band and the clasp are
        // then painted over the seam in that order.
        return {{[](float x, float y) { return InRoundRect(x, y, .22f, .28f, .78f, .5f, .1f) && y < .5f; }, Hex(0xA0602A)},
                {[](float x, float y) { return InRoundRect(x, y, .22f, .48f, .78f, .78f, .03f); }, Hex(0x8A4E20)},
                {[](float x, float y) { return InRoundRect(x, y, .22f, .47f, .78f, .52f, .0f); }, gold},
                {[](float x, float y) { return InRoundRect(x, y, .45f, .44f, .55f, .6f, .02f); }, gold}};
    case IconKind::Gift:
        return {{[](float x, float y) { return InRoundRect(x, y, .25f, .38f, .75f, .8f, .03f); }, Hex(0xE0463A)},
                {[](float x, float y) { return InRoundRect(x, y, .22f, .34f, .78f, .46f, .03f); }, Hex(0xF05A4E)},
                {[](float x, float y) { return InRoundRect(x, y, .46f, .34f, .54f, .8f, .0f); }, gold},
                {[](float x, float y) { return InEllipse(x, y, .41f, .28f, .09f, .06f) || InEllipse(x, y, .59f, .28f, .09f, .06f); }, gold}};
    // Orb uses the plain sphere below. Frame has no glyph of its own, since main sends that kind
    // to DrawFrame.
    case IconKind::Orb:
    case IconKind::Frame:
        break;
    }
    return {{[](float x, float y) { return InCircle(x, y, .5f, .5f, .28f); }, Hex(0xDCE6F0)},
            {[](float x, float y) { return InCircle(x, y, .44f, .44f, .1f); }, white}};
}

// The background colour of each kind.
Rgb KindColour(IconKind kind) {
    // A new IconKind without a case here takes the default colour, which is also the one Orb uses.
    switch (kind) {
    case IconKind::Coin: return Hex(0x8A5A1E);
    case IconKind::Gem: return Hex(0x2C4A8A);
    case IconKind::Bolt: return Hex(0x2E7A3A);
    case IconKind::Portrait: return Hex(0x5A4A8A);
    case IconKind::Sword: return Hex(0x7A2E2E);
    case IconKind::Scroll: return Hex(0x2E5A7A);
    case IconKind::Card: return Hex(0x3A3A6A);
    case IconKind::Shield: return Hex(0x4A6A3A);
    case IconKind::Star: return Hex(0x6A2E6A);
    case IconKind::Flag: return Hex(0x3A6A6A);
    case IconKind::Check: return Hex(0x2E8A5A);
    case IconKind::Lock: return Hex(0x4A4A5A);
    case IconKind::Clock: return Hex(0xC07A2E);
    case IconKind::Chest: return Hex(0x3A5A2E);
    case IconKind::Gift: return Hex(0x2E6A8A);
    default: return Hex(0x5A6A7A);
    }
}

// The frame colour of a quality: none, green, blue, purple, yellow, orange, hero.
Rgb FrameColour(int colour) {
    // A number outside the list gets a hue picked by its hash, in steps of one degree, so the same
    // number has the same colour in every run.
    switch (colour) {
    case 0: return Hex(0xA0A4AA);
    case 1: return Hex(0x5ACB5A);
    case 2: return Hex(0x4A90E8);
    case 3: return Hex(0xA65AE0);
    case 4: return Hex(0xF0CC3A);
    case 5: return Hex(0xF08A2A);
    case 100: return Hex(0xE8463A);
    default: return Rotate(Hex(0xE85A5A), float(Hash(std::to_string(colour)) % 360) / 360.f);
    }
}

// Paints with `Samples`x`Samples` coverage per pixel; `colourAt` gives the
// colour and opacity of a sample point, or a negative opacity for nothing.
wh::Picture Paint(const std::function<std::array<float, 4>(float, float)>& colourAt) {
    // Starts fully transparent, so the pixels passed over below need no write.
    wh::Picture pic(Side, Side, 4, {0, 0, 0, 0});
    for (int py = 0; py < Side; ++py)
        for (int px = 0; px < Side; ++px) {
            // Samples sit in the middle of their sub-cells, and the result is in the shapes' 0..1
            // units: for pixel 0, sample 0 it is (.5 / 4) / 128, about .001.
            auto at = [&](int sx, int sy) {
                return colourAt((float(px) + (float(sx) + .5f) / Samples) / Side,
                                (float(py) + (float(sy) + .5f) / Samples) / Side);
            };
            auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
            // Inside a flat area the corner samples agree: no edge to smooth.
            const auto first = at(0, 0);
            // The comparison is exact, so a pixel on a gradient takes the full average below. A
            // shape must be larger than a pixel, 1/128 of the side, to be sure of touching a
            // corner sample.
            if (first == at(Samples - 1, 0) && first == at(0, Samples - 1) && first == at(Samples - 1, Samples - 1)) {
                if (first[3] > 0) pic.Set(px, py, {byte(first[0]), byte(first[1]), byte(first[2]), byte(first[3])});
                continue;
            }
            // Colours are summed weighted by opacity, so that transparent samples do not darken
            // the edges. With 8 of 16 samples opaque red, r and a are both 8: the pixel comes out
            // pure red at half opacity.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const auto c = at(sx, sy);
                    if (c[3] <= 0) continue;
                    r += c[0] * c[3], g += c[1] * c[3], b += c[2] * c[3], a += c[3];
                }
            // With no visible sample there is nothing to draw, and the division by a below would
            // be by zero.
            if (a <= 0) continue;
            // Dividing by a takes the weights out of the colour again, while the opacity is
            // averaged over all 16 samples.
            pic.Set(px, py, {byte(r / a), byte(g / a), byte(b / a), byte(a / float(Samples * Samples))});
        }
    return pic;
}

// The rounded rectangles are nested and tested from the outside in, so the first one a point falls
// outside of decides its ring: dark from .02 to .04, the quality's colour to .09, a lighter line
// at .8 opacity to .11, and nothing further in.
wh::Picture DrawFrame(int colour) {
    const Rgb c = FrameColour(colour), edge = Scale(c, .6f), light = Scale(c, 1.35f);
    return Paint([&](float x, float y) -> std::array<float, 4> {
        if (!InRoundRect(x, y, .02f, .02f, .98f, .98f, .12f)) return {0, 0, 0, 0};
        if (!InRoundRect(x, y, .04f, .04f, .96f, .96f, .1f)) return {edge.R, edge.G, edge.B, 1};
        if (!InRoundRect(x, y, .09f, .09f, .91f, .91f, .06f)) return {c.R, c.G, c.B, 1};
        if (!InRoundRect(x, y, .11f, .11f, .89f, .89f, .05f)) return {light.R, light.G, light.B, .8f};
        return {0, 0, 0, 0};
    });
}

wh::Picture DrawIcon(const std::string& name, IconKind kind) {
    const std::uint32_t h = Hash(name);
    // The hash remainder is 0 to 60, so the hue moves by -30 to +30 degrees: a remainder of 45
    // turns it by 15. Only the name enters, so an icon does not change when others are added.
    const Rgb base = Rotate(KindColour(kind), (float(h % 61) - 30.f) / 360.f);
    const Rgb top = Scale(base, 1.3f), edge = Scale(base, .55f);
    const std::vector<Layer> glyph = Glyph(kind);
    return Paint([&](float x, float y) -> std::array<float, 4> {
        // Outside the square is transparent; the band between this rectangle and the next is the
        // dark border, .04 wide.
        if (!InRoundRect(x, y, .04f, .04f, .96f, .96f, .16f)) return {0, 0, 0, 0};
        if (!InRoundRect(x, y, .08f, .08f, .92f, .92f, .13f)) return {edge.R, edge.G, edge.B, 1};
        // Fades from the lighter top colour at y = 0 to the base at y = .5, halfway at y = .25,
        // and stays at the base below that.
        Rgb c = y < .5f ? Rgb{top.R + (base.R - top.R) * y * 2, top.G + (base.G - top.G) * y * 2, top.B + (base.B - top.B) * y * 2}
                        : base;
        // A soft shadow under the glyph keeps it readable on any background.
        for (const Layer& l : glyph)
            if (l.Inside(x - .02f, y - .025f)) c = Scale(base, .5f);
        // Runs after the shadow pass, so no layer's shadow falls on the glyph itself. There is no
        // early exit: the last layer holding the point sets the colour.
        for (const Layer& l : glyph)
            if (l.Inside(x, y)) c = l.Colour;
        return {c.R, c.G, c.B, 1};
    });
}

// True also when the file already holds these bytes. It is then not touched, so its modification
// time stays and steps that depend on it need not run again.
bool WriteIfChanged(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // Comparing sizes first avoids reading a file that must differ. A missing file sets ec and
    // goes on to be written.
    if (fs::file_size(file, ec) == bytes.size() && !ec) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return true;
    }
    // The bytes go to a temporary file beside the target and are then renamed over it, so a failed
    // write does not leave a half-written picture under the real name.
    const fs::path tmp = file.string() + ".tmp";
    {
        // The block closes the stream before the rename; Windows may refuse to rename a file that
        // is still open.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, file, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    fs::path output, stamp;
    std::vector<fs::path> tables, layouts, committed;
    // Options come as name and value pairs, hence the step of two. Repeated --tables, --layouts
    // and --committed add up, while the last --output or --stamp wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--output")
            output = argv[i + 1];
        else if (a == "--stamp")
            stamp = argv[i + 1];
        else if (a == "--tables")
            tables.emplace_back(argv[i + 1]);
        else if (a == "--layouts")
            layouts.emplace_back(argv[i + 1]);
        else if (a == "--committed")
            committed.emplace_back(argv[i + 1]);
        else {
            std::fprintf(stderr, "icongen: unknown option %s\n", a.c_str());
            // Status 2 means a wrong command line, 1 a failed read or write.
            return 2;
        }
    }
    if (output.empty()) {
        std::fprintf(stderr, "usage: icongen --output DIR [--tables DIR]... [--layouts DIR]... [--committed DIR]... [--stamp FILE]\n");
        return 2;
    }
    // The set is ordered and free of duplicates, so each name is handled once and in the same
    // order on every run.
    std::set<std::string> names = wh::icons::CodeNames();
    std::string error;
    for (const auto& dir : tables)
        if (!wh::icons::AddTableNames(dir, names, error)) {
            std::fprintf(stderr, "icongen: %s\n", error.c_str());
            return 1;
        }
    for (const auto& dir : layouts)
        if (!wh::icons::AddLayoutNames(dir, names, error)) {
            std::fprintf(stderr, "icongen: %s\n", error.c_str());
            return 1;
        }
    // The localized titles are labelgen's; committed pictures are the artists'.
    std::set<std::string> provided;
    // Each catalogue entry covers two names, the key itself and the key with "_CN".
    for (const auto& e : wh::labels::LabelCatalogue::Entries()) {
        provided.insert(e.Key);
        provided.insert(std::string(e.Key) + "_CN");
    }
    std::error_code ec;
    // The result is not checked here; without the folder, the writes below fail and are reported
    // one by one.
    fs::create_directories(output, ec);
    int failures = 0, drawn = 0;
    for (const std::string& name : names) {
        if (provided.count(name)) continue;
        bool isCommitted = false;
        // The picture counts as committed when any of the folders holds it; after a hit the
        // remaining folders are not looked at.
        for (const auto& dir : committed) isCommitted = isCommitted || fs::exists(dir / (name + ".png"), ec);
        if (isCommitted) continue;
        const IconKind kind = wh::icons::KindOf(name);
        // KindOf gives Frame only for names beginning with "color_", so skipping six characters
        // stays inside the string: "color_100" is read as 100.
        const wh::Picture pic = kind == IconKind::Frame ? DrawFrame(std::atoi(name.c_str() + 6)) : DrawIcon(name, kind);
        const fs::path file = output / (name + ".png");
        // A failed write is counted and the loop goes on, so one run reports every picture that
        // could not be written.
        if (!WriteIfChanged(file, pic.EncodePng())) {
            std::fprintf(stderr, "icongen: %s: cannot write\n", file.string().c_str());
            ++failures;
        }
        // Counts the pictures this tool provides, including those whose file was already up to
        // date.
        ++drawn;
    }
    if (failures) return 1;
    // Reached only when every picture was written, so a failed run leaves the old stamp as it was.
    if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << drawn << " icons\n";
    return 0;
}
