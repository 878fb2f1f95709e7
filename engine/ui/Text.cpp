/*
 * Turns a string with optional style tags into coloured glyph quads. Runs decodes and parses the
 * text into stretches of equal style, LayoutLines breaks those into measured lines, and
 * PopulateMesh places the lines in the rect by alignment. The preferred sizes use the same line
 * layout, so measuring and drawing agree. Runs and lines are rebuilt on each call; only the font
 * is kept between calls.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace wh {

namespace {

// The order must match TextAnchor: names are found by index and cast, and PopulateMesh takes the
// column from index % 3 and the row from index / 3. "MiddleRight" is 5, so column 2, row 1.
constexpr std::string_view AnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                            "MiddleLeft", "MiddleCenter", "MiddleRight",
                                            "LowerLeft",  "LowerCenter",  "LowerRight"};

int Hex(char32_t c) {
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}

// Accepts # with six or eight hex digits; without the last pair alpha stays 1. "#FF8000" gives 1,
// 128/255 and 0. The output is written only once every pair has parsed, so a failure leaves it
// untouched.
bool ParseHexColor(std::u32string_view s, glm::vec4& out) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = Hex(s[i + 1]), lo = Hex(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        c[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool StartsWith(std::u32string_view s, std::u32string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

} // namespace

bool ParseTextAnchor(std::string_view name, TextAnchor& out) {
    for (std::size_t i = 0; i < std::size(AnchorNames); ++i) {
        if (AnchorNames[i] == name) {
            out = TextAnchor(i);
            return true;
        }
    }
    return false;
}

void Text::SetText(std::string text) {
    // A byte limit ahead of decoding: a UTF-8 character takes at most four bytes, so valid text
    // keeps its first MaxLength characters. Runs applies the exact limit in characters.
    if (text.size() > MaxLength * 4) text.resize(MaxLength * 4);
    if (text == Text_) return;
    Text_ = std::move(text);
    LayoutRebuilder::MarkDirty(GetTransform());
}
void Text::SetFont(std::string name) {
    if (name == FontName_) return;
    FontName_ = std::move(name);
    // Drops the cached font so that GetFont looks up the new name on its next call.
    Font_.reset();
    LayoutRebuilder::MarkDirty(GetTransform());
}
void Text::SetFontSize(int size) {
    // Clamped before the comparison, so an out-of-range size that lands on the current one does
    // not dirty the layout.
    size = std::clamp(size, 1, MaxFontSize);
    if (size == FontSize_) return;
    FontSize_ = size;
    LayoutRebuilder::MarkDirty(GetTransform());
}
// Folds together the layout fields that can be assigned directly, without a setter to mark the
// layout dirty. Text, font name and size are left out because their setters do that.
std::uint64_t Text::LayoutSettings() const {
    std::uint64_t h = LayoutMix(0, Alignment);
    h = LayoutMix(h, LineSpacing);
    h = LayoutMix(h, RichText);
    h = LayoutMix(h, HorizontalOverflow);
    return LayoutMix(h, VerticalOverflow);
}

std::shared_ptr<Font> Text::GetFont() const {
    if (!Font_) Font_ = Font::ForName(FontName_);
    return Font_;
}

// Keeps a stack of styles whose top applies to the next character. An opening tag pushes a changed
// copy of the top, a matching closing tag pops it, and any tag that is not handled stays in the
// text as written. "a<b>c</b>" gives a plain run "a" and a bold run "c".
std::vector<TextRun> Text::Runs() const {
    std::u32string chars = Font::DecodeUtf8(Text_);
    if (chars.size() > MaxLength) chars.resize(MaxLength);
    std::vector<TextRun> runs;
    struct Style {
        glm::vec4 Color;
        float Size;
        bool Bold, Italic;
        char Kind; ///< tag that opened it: 'c', 's', 'b', 'i'
    };
    // The bottom entry is the component's own style. Its Kind of 0 matches no closing tag, so the
    // stack never empties and back() stays valid.
    std::vector<Style> stack{{Color, float(FontSize_), false, false, 0}};
    auto push = [&](char32_t c) {
        const Style& s = stack.back();
        // A run starts only when a character arrives in a different style, so tags around nothing
        // create no empty run.
        if (runs.empty() || runs.back().Color != s.Color || runs.back().Size != s.Size ||
            runs.back().Bold != s.Bold || runs.back().Italic != s.Italic)
            runs.push_back({{}, s.Color, s.Size, s.Bold, s.Italic});
        runs.back().Chars.push_back(c);
    };
    const std::u32string_view all(chars);
    for (std::size_t i = 0; i < all.size();) {
        if (RichText && all[i] == '<') {
            const std::size_t close = all.find('>', i);
            if (close != std::u32string_view::npos && stack.size() < 64) {
                const std::u32string_view tag = all.substr(i + 1, close - i - 1);
                Style next = stack.back();
                bool handled = true;
                if (StartsWith(tag, U"color=")) {
                    handled = ParseHexColor(tag.substr(6), next.Color);
                    // The tag's alpha is scaled by the component's, so fading the whole text fades
                    // coloured parts as well: 0.5 in a tag under a base of 0.5 gives 0.25.
                    if (handled) next.Color.w *= Color.w;
                    next.Kind = 'c';
                } else if (StartsWith(tag, U"size=")) {
                    int n = 0;
                    for (char32_t d : tag.substr(5)) {
                        // The limit is tested before another digit is added, so n cannot overflow
                        // however long the number is. A number that passes the limit on its last
                        // digit is clamped below; one with digits still to come is refused.
                        if (d < '0' || d > '9' || n > MaxFontSize) {
                            handled = false;
                            break;
                        }
                        n = n * 10 + int(d - '0');
                    }
                    handled = handled && n > 0;
                    next.Size = float(std::min(n, MaxFontSize));
                    next.Kind = 's';
                } else if (tag == U"b") {
                    next.Bold = true;
                    next.Kind = 'b';
                } else if (tag == U"i") {
                    next.Italic = true;
                    next.Kind = 'i';
                } else if (tag == U"/color" || tag == U"/size" || tag == U"/b" || tag == U"/i") {
                    const char kind = tag == U"/color"  ? 'c'
                                      : tag == U"/size" ? 's'
                                      : tag == U"/b"    ? 'b'
                                                        : 'i';
                    // Only the innermost open tag can be closed. In "<b><i>x</b>" the top is 'i',
                    // so "</b>" is shown as text.
                    handled = stack.size() > 1 && stack.back().Kind == kind;
                    if (handled) {
                        stack.pop_back();
                        i = close + 1;
                        continue;
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    stack.push_back(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Unhandled tags arrive here with i still on the '<', so they are output one character at
        // a time.
        push(all[i]);
        ++i;
    }
    return runs;
}

// Encodes the parsed characters as UTF-8 again, without the tags that took effect. Each branch
// adds a byte as the code point grows: U+00E9 becomes C3 A9, and U+20AC becomes E2 82 AC.
std::string Text::PlainText() const {
    std::string out;
    for (const TextRun& r : Runs()) {
        for (char32_t c : r.Chars) {
            if (c < 0x80)
                out.push_back(char(c));
            else if (c < 0x800) {
                out.push_back(char(0xC0 | (c >> 6)));
                out.push_back(char(0x80 | (c & 0x3F)));
            } else if (c < 0x10000) {
                out.push_back(char(0xE0 | (c >> 12)));
                out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
                out.push_back(char(0x80 | (c & 0x3F)));
            } else {
                out.push_back(char(0xF0 | (c >> 18)));
                out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
                out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
                out.push_back(char(0x80 | (c & 0x3F)));
            }
        }
    }
    return out;
}

// Fills lines greedily; a width of 0 or less turns wrapping off. With glyphs 10 wide and a limit
// of 50, "ab cdef" overflows at 'e': "cd" moves to a new line, the space is dropped, and the
// result is "ab" and "cdef".
std::vector<Text::Line> Text::LayoutLines(float wrapWidth) const {
    const std::shared_ptr<Font> font = GetFont();
    std::vector<Line> lines(1);
    std::size_t lastSpace = std::string::npos; // glyph index in the current line after which to break
    auto finish = [&](Line& l) {
        // The width is summed again because a break may have removed glyphs from the line. A line
        // with no height, such as a blank one, gets the base size's height so that it still takes
        // up space.
        l.Width = 0;
        for (const Glyph& g : l.Glyphs)
            l.Width += g.Advance;
        if (l.Height == 0) l.Height = font->LineHeight(float(FontSize_));
    };
    for (const TextRun& run : Runs()) {
        for (char32_t c : run.Chars) {
            if (c == '\n') {
                finish(lines.back());
                lines.emplace_back();
                lastSpace = std::string::npos;
                continue;
            }
            // Skipped so that "\r\n" counts as one line break.
            if (c == '\r') continue;
            Line& line = lines.back();
            const Glyph g{c, font->Advance(c, run.Size), run.Size, run.Color};
            line.Height = std::max(line.Height, font->LineHeight(run.Size));
            const float width = line.Width + g.Advance;
            // The 0.01 absorbs float rounding when the limit equals the measured width. A space
            // never causes a break, and a glyph on an empty line is placed even if it is too wide,
            // so every line makes progress.
            if (wrapWidth > 0 && width > wrapWidth + 0.01f && !line.Glyphs.empty() && c != ' ') {
                // Break after the last space when there is one, else before this glyph.
                Line next;
                if (lastSpace != std::string::npos && lastSpace + 1 < line.Glyphs.size() + 1) {
                    next.Glyphs.assign(line.Glyphs.begin() + std::ptrdiff_t(lastSpace + 1),
                                       line.Glyphs.end());
                    line.Glyphs.resize(lastSpace); // drop the space itself
                }
                // The carried glyphs need their width now, because the next overflow test adds to
                // it.
                for (const Glyph& x : next.Glyphs) {
                    next.Height = std::max(next.Height, font->LineHeight(x.Size));
                    next.Width += x.Advance;
                }
                finish(line);
                lines.push_back(std::move(next));
                // The index pointed into the finished line. The glyphs carried over followed its
                // last space, so the new line holds none yet.
                lastSpace = std::string::npos;
            }
            // Fetched again: after a break the glyph belongs to the new line, and push_back may
            // have moved the vector's storage and left the earlier reference dangling.
            Line& target = lines.back();
            // Recorded before the glyph is added, so it is the index of the space itself.
            if (c == ' ') lastSpace = target.Glyphs.size();
            target.Glyphs.push_back(g);
            target.Width += g.Advance;
            target.Height = std::max(target.Height, font->LineHeight(run.Size));
        }
    }
    // The last line has no newline to finish it. Empty text also ends here, as one line of base
    // height.
    finish(lines.back());
    return lines;
}

float Text::BlockHeight(const std::vector<Line>& lines) const {
    float h = 0;
    // Spacing scales every line, the last included; PopulateMesh steps down by the same product,
    // so the block is aligned by the height it is drawn with.
    for (const Line& l : lines)
        h += l.Height * LineSpacing;
    return h;
}

// Measured without wrapping, so it is the width of the longest line between explicit line breaks.
float Text::PreferredWidth() const {
    float w = 0;
    for (const Line& l : LayoutLines(0))
        w = std::max(w, l.Width);
    return w;
}

float Text::PreferredHeight() {
    // The height depends on the rect's present width when wrapping, so the width has to be settled
    // first. A width of zero is measured as unwrapped text.
    const float wrap = HorizontalOverflow == TextOverflow::Wrap ? Rect().Size().x : 0.0f;
    return BlockHeight(LayoutLines(wrap > 0 ? wrap : 0));
}

float Text::PreferredSize(int axis) const {
    // The cast is needed because PreferredHeight is not const.
    return axis == 0 ? PreferredWidth() : const_cast<Text*>(this)->PreferredHeight();
}

void Text::PopulateMesh(VertexHelper& mesh) {
    const wh::Rect r = Rect().GetRect();
    const float wrap = HorizontalOverflow == TextOverflow::Wrap ? r.Width : 0.0f;
    const std::vector<Line> lines = LayoutLines(wrap > 0 ? wrap : 0);
    const std::shared_ptr<Font> font = GetFont();
    const int a = int(Alignment);
    const float ax = float(a % 3) * 0.5f;        // 0 left, 0.5 centre, 1 right
    const float ay = 1.0f - float(a / 3) * 0.5f; // 1 top, 0.5 middle, 0 bottom
    const float block = BlockHeight(lines);
    // Y grows upward, so this is the block's upper edge. In a rect from 0 to 100, a block of 40
    // set to middle starts at 100 - 60 * 0.5 = 70 and ends at 30. A block taller than the rect
    // makes the difference negative and spills over both ends equally.
    float top = r.Y + r.Height - (r.Height - block) * (1.0f - ay);
    for (const Line& line : lines) {
        const float lineHeight = line.Height * LineSpacing;
        float x = r.X + (r.Width - line.Width) * ax;
        for (const Glyph& g : line.Glyphs) {
            // Spaces get no quad but still move x forward.
            if (g.Char != ' ') {
                const float baseline = top - font->Ascent(g.Size);
                const float y0 = baseline + font->Descent(g.Size);
                const float y1 = baseline + font->Ascent(g.Size);
                mesh.AddQuad({{x, y0, 0}, g.Color, {0, 0}}, {{x, y1, 0}, g.Color, {0, 1}},
                             {{x + g.Advance, y1, 0}, g.Color, {1, 1}},
                             {{x + g.Advance, y0, 0}, g.Color, {1, 0}});
            }
            x += g.Advance;
        }
        top -= lineHeight;
    }
}

void Text::LoadFields(FieldReader& fields) {
    Graphic::LoadFields(fields);
    // Text, font and size go through their setters, which apply the limits and mark the layout
    // dirty when something changes.
    SetText(fields.String("text", Text_));
    if (fields.Has("font")) SetFont(fields.String("font"));
    SetFontSize(fields.Int("fontSize", FontSize_));
    const std::string align = fields.String("alignment", std::string(AnchorNames[int(Alignment)]));
    // An unknown name is reported and leaves the present alignment in place.
    if (!ParseTextAnchor(align, Alignment)) fields.Error("unknown alignment '" + align + "'");
    LineSpacing = fields.Float("lineSpacing", LineSpacing);
    RichText = fields.Bool("richText", RichText);
    const std::string h =
        fields.String("horizontalOverflow", HorizontalOverflow == TextOverflow::Wrap ? "Wrap" : "Overflow");
    HorizontalOverflow = h == "Overflow" ? TextOverflow::Overflow : TextOverflow::Wrap;
    const std::string v = fields.String("verticalOverflow", "Overflow");
    // TextOverflow has no truncating value of its own here: Wrap stands for "Truncate" on the
    // vertical axis. Any other value, or a missing field, gives Overflow.
    VerticalOverflow = v == "Truncate" ? TextOverflow::Wrap : TextOverflow::Overflow;
}

} // namespace wh
