/*
 * Measures text into glyph positions, line widths and bounds, all in local units. The setters that
 * affect the layout only store a value and raise Dirty_; the first const getter that needs a
 * result calls Layout, which rebuilds all the cached results together. These caches are mutable,
 * so even const getters may write, and concurrent calls on one object need outside locking. The
 * font is likewise looked up by name on first use.
 */
#include "engine/fx/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/PerWorldList.h"
#include "engine/ui/Font.h"

namespace wh {

namespace {
PerWorldList<TextMesh>& Listed() {
    static PerWorldList<TextMesh> list; // order only: drawing is the backend's
    return list;
}
} // namespace

TextMesh::~TextMesh() {
    if (Listed_) Listed().Remove(*this);
}

void TextMesh::SetText(std::string text) {
    if (text.size() > MaxLength) {
        // Cut on a character boundary: never leave half a UTF-8 sequence.
        std::size_t cut = MaxLength;
        // The limit counts bytes. If a three-byte character starts at byte 4095, byte 4096 is a
        // continuation byte, so the cut steps back to 4095 and drops the whole character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
    }
    // Compared after the cut, so setting the same overlong text again causes no new layout.
    if (text == Text_) return;
    Text_ = std::move(text);
    Dirty_ = true;
}

void TextMesh::SetFont(std::string name) {
    if (name == FontName_ && Font_) return;
    FontName_ = std::move(name);
    // Dropping the cached font makes GetFont look up the new name on its next call.
    Font_.reset();
    Dirty_ = true;
}

std::shared_ptr<Font> TextMesh::GetFont() const {
    if (!Font_) Font_ = Font::ForName(FontName_);
    return Font_;
}

void TextMesh::SetFontSize(int size) {
    FontSize_ = std::clamp(size, 1, MaxFontSize);
    Dirty_ = true;
}

void TextMesh::SetCharacterSize(float size) {
    // Zero, negative, NaN and infinite sizes all become a tiny positive one; infinity does not
    // become the maximum. The test is written as !(size > 0) so NaN fails it too.
    if (!std::isfinite(size) || !(size > 0.0f)) size = 1e-4f;
    CharacterSize_ = std::min(size, MaxCharacterSize);
    Dirty_ = true;
}

void TextMesh::SetLineSpacing(float spacing) {
    // A negative spacing becomes 0, which puts all lines on one baseline; a non-finite one becomes
    // the normal 1.
    LineSpacing_ = std::isfinite(spacing) ? std::max(0.0f, spacing) : 1.0f;
    Dirty_ = true;
}

void TextMesh::SetAnchor(TextAnchor anchor) {
    Anchor_ = anchor;
    Dirty_ = true;
}

void TextMesh::SetAlignment(TextMeshAlignment alignment) {
    Alignment_ = alignment;
    Dirty_ = true;
}

void TextMesh::Layout() const {
    if (!Dirty_) return;
    // Cleared before the early return below, so empty text also counts as laid out: no glyphs, no
    // lines and zero bounds.
    Dirty_ = false;
    Glyphs_.clear();
    LineWidths_.clear();
    Bounds_ = {};
    if (Text_.empty()) return;

    const auto font = GetFont();
    const float px = float(FontSize_);
    // Dividing by the pixel size cancels it out. At size 32 an advance of 16 px is 0.5 units; at
    // size 64 about 32 px is again 0.5.
    const float unit = CharacterSize_ / px; // local units per pixel

    // Starts with one line, so text without a break still has one. "a\n" gives two, the second
    // empty. Dropping '\r' makes a CRLF pair break once.
    std::vector<std::u32string> lines(1);
    for (char32_t c : Font::DecodeUtf8(Text_)) {
        if (c == U'\n')
            lines.emplace_back();
        else if (c != U'\r')
            lines.back().push_back(c);
    }
    float widest = 0.0f;
    for (const auto& line : lines) {
        LineWidths_.push_back(font->MeasureLine(line, px) * unit);
        widest = std::max(widest, LineWidths_.back());
    }
    const float ascent = font->Ascent(px) * unit;
    const float descent = font->Descent(px) * unit; // negative
    const float step = font->LineHeight(px) * LineSpacing_ * unit;
    // Descent is negative, so subtracting it adds height. With ascent 0.8, descent -0.2, step 1.2
    // and three lines, the height is 1.0 + 2.4 = 3.4.
    const float height = ascent - descent + step * float(lines.size() - 1);

    const int a = int(Anchor_);
    // Relies on TextAnchor running left to right, then top to bottom. Value 5 gives column 2 and
    // row 1, so the block ends at x = 0 and is centred on y = 0.
    const int column = a % 3, row = a / 3; // 0 left/upper, 1 centre/middle, 2 right/lower
    const float left = column == 0 ? 0.0f : column == 1 ? -widest * 0.5f : -widest;
    const float top = row == 0 ? 0.0f : row == 1 ? height * 0.5f : height;
    Bounds_.Min = {left, top - height};
    Bounds_.Max = {left + widest, top};

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float slack = widest - LineWidths_[l];
        float x = left + (Alignment_ == TextMeshAlignment::Left     ? 0.0f
                          : Alignment_ == TextMeshAlignment::Center ? slack * 0.5f
                                                                    : slack);
        // Y points up, so later lines go down. In the 3.4-high example with top 1.7, the baselines
        // are 0.9, -0.3 and -1.5, and the last descent ends at -1.7, the lower bound.
        const float baseline = top - ascent - step * float(l);
        const auto& line = lines[l];
        for (std::size_t i = 0; i < line.size(); ++i) {
            float advance = font->Advance(line[i], px);
            // Kerning applies between neighbours on the same line, so the last character has none.
            if (i + 1 < line.size()) advance += font->Kerning(line[i], line[i + 1], px);
            TextMeshGlyph g;
            g.Char = line[i];
            g.Origin = {x, baseline};
            g.Advance = advance * unit;
            g.Line = int(l);
            Glyphs_.push_back(g);
            x += g.Advance;
        }
    }
}

TextMeshBounds TextMesh::Bounds() const {
    Layout();
    return Bounds_;
}

const std::vector<TextMeshGlyph>& TextMesh::Glyphs() const {
    Layout();
    return Glyphs_;
}

int TextMesh::LineCount() const {
    Layout();
    return int(LineWidths_.size());
}

const std::vector<float>& TextMesh::LineWidths() const {
    Layout();
    return LineWidths_;
}

std::vector<glm::vec3> TextMesh::WorldCorners() const {
    const TextMeshBounds b = Bounds();
    // The transform is applied on each call, so moving the object needs no new layout.
    const Transform& t = GetTransform();
    return {t.TransformPoint({b.Min.x, b.Min.y, 0.0f}), t.TransformPoint({b.Min.x, b.Max.y, 0.0f}),
            t.TransformPoint({b.Max.x, b.Max.y, 0.0f}), t.TransformPoint({b.Max.x, b.Min.y, 0.0f})};
}

std::vector<TextMesh*> TextMesh::All(const World& world) {
    return Listed().Items(world);
}

// Names match exactly, case included. On failure `out` is left untouched.
bool TextMesh::ParseAlignment(std::string_view name, TextMeshAlignment& out) {
    if (name == "Left")
        out = TextMeshAlignment::Left;
    else if (name == "Center")
        out = TextMeshAlignment::Center;
    else if (name == "Right")
        out = TextMeshAlignment::Right;
    else
        return false;
    return true;
}

void TextMesh::OnEnable() {
    Listed().Add(GetObject().GetWorld(), *this);
    Listed_ = true;
}

void TextMesh::OnDisable() {
    if (Listed_) Listed().Remove(*this);
    Listed_ = false;
}

// Absent fields keep their current values. Present ones go through the setters, which clamp them
// and mark the layout stale; an unknown anchor or alignment is reported and the old one kept.
void TextMesh::LoadFields(FieldReader& f) {
    if (f.Has("text")) SetText(f.String("text"));
    if (f.Has("font")) SetFont(f.String("font"));
    if (f.Has("fontSize")) SetFontSize(f.Int("fontSize", FontSize_));
    if (f.Has("characterSize")) SetCharacterSize(f.Float("characterSize", CharacterSize_));
    if (f.Has("lineSpacing")) SetLineSpacing(f.Float("lineSpacing", LineSpacing_));
    if (f.Has("anchor")) {
        TextAnchor a;
        if (ParseTextAnchor(f.String("anchor"), a))
            SetAnchor(a);
        else
            f.Error("unknown anchor '" + f.String("anchor") + "'");
    }
    if (f.Has("alignment")) {
        TextMeshAlignment a;
        if (ParseAlignment(f.String("alignment"), a))
            SetAlignment(a);
        else
            f.Error("unknown alignment '" + f.String("alignment") + "'");
    }
    if (f.Has("color")) SetColor(f.Color("color"));
}

void TextMesh::CopyFieldsFrom(const Component& source) {
    const auto* o = dynamic_cast<const TextMesh*>(&source);
    if (!o) return;
    // Using the setters marks this object's layout stale. The source's caches are not copied; the
    // font is found again by name.
    SetText(o->Text_);
    SetFont(o->FontName_);
    SetFontSize(o->FontSize_);
    SetCharacterSize(o->CharacterSize_);
    SetLineSpacing(o->LineSpacing_);
    SetAnchor(o->Anchor_);
    SetAlignment(o->Alignment_);
    Color_ = o->Color_;
}

} // namespace wh
