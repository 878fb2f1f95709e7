#pragma once
// A text label: the string (optionally with rich-text tags), font, size,
// colour, alignment and line spacing. Its preferred width and height are
// measured with the font's real glyph metrics, so layouts that size
// backgrounds to texts come out the same headless and windowed.
//
// Rich text understands <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>,
// <b>, <i> and <size=N> (sizes affect measurement; bold and italic are kept
// for the renderer). Unknown or unbalanced tags are shown as typed.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace wh {

class Font;

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class TextOverflow : std::uint8_t { Wrap, Overflow };

/// One run of text with one look, after rich-text parsing.
struct TextRun {
    std::u32string Chars;
    glm::vec4 Color{1.0f};
    float Size = 14; ///< pixels per em
    bool Bold = false;
    bool Italic = false;
};

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr std::size_t MaxLength = 16384; ///< characters kept; longer texts are cut
    static constexpr int MaxFontSize = 1024;

    const std::string& GetText() const { return Text_; }
    void SetText(std::string text);
    const std::string& FontName() const { return FontName_; }
    void SetFont(std::string name);
    int FontSize() const { return FontSize_; }
    void SetFontSize(int size); ///< clamped to [1, MaxFontSize]
    TextAnchor Alignment = TextAnchor::UpperLeft;
    float LineSpacing = 1.0f; ///< multiplies the font's line height
    bool RichText = true;
    TextOverflow HorizontalOverflow = TextOverflow::Wrap;
    TextOverflow VerticalOverflow = TextOverflow::Overflow;

    /// Width of the widest line without wrapping.
    float PreferredWidth() const;
    /// Height of all lines, wrapped at the rect's width when wrapping.
    float PreferredHeight();
    /// The text without rich-text tags.
    std::string PlainText() const;
    std::vector<TextRun> Runs() const;
    std::shared_ptr<Font> GetFont() const;

    // ILayoutElement
    float MinSize(int) const override { return 0.0f; }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1.0f; }
    std::uint64_t LayoutSettings() const override;

    void LoadFields(FieldReader& fields) override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;

private:
    struct Glyph {
        char32_t Char;
        float Advance;
        float Size;
        glm::vec4 Color;
    };
    struct Line {
        std::vector<Glyph> Glyphs;
        float Width = 0;
        float Height = 0; ///< tallest run's line height
    };
    std::vector<Line> LayoutLines(float wrapWidth) const;
    float BlockHeight(const std::vector<Line>& lines) const;

    std::string Text_;
    std::string FontName_;
    int FontSize_ = 14;
    mutable std::shared_ptr<Font> Font_;
};

bool ParseTextAnchor(std::string_view name, TextAnchor& out);

} // namespace wh
