#pragma once
// Text placed in the 3D world, such as the floating HP numbers of a battle.
// The text lies in its object's local x-y plane (x right, y up), measured
// with the real glyph metrics of its font, so its bounds are the same
// headless and windowed. `CharacterSize` is world units per em; `FontSize`
// is only the pixel size glyphs are rasterised at, so changing it changes
// the sharpness, not the size. Lines break at '\n' and are aligned inside
// the block; the anchor puts the block's corner, edge centre or centre on
// the object's origin. Text is plain: rich-text tags show as typed.
//
// Enabled text meshes on active objects are listed per World in the order
// they were enabled, for the renderer backend to draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace wh {

class Font;
class World;

enum class TextMeshAlignment : std::uint8_t { Left, Center, Right };

/// One laid-out character, in the object's local units.
struct TextMeshGlyph {
    char32_t Char = 0;
    glm::vec2 Origin{0.0f}; ///< pen position on the baseline
    float Advance = 0.0f;   ///< to the next pen position, kerning included
    int Line = 0;
};

/// An axis-aligned box in the local x-y plane.
struct TextMeshBounds {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
};

class TextMesh : public Behaviour {
public:
    static constexpr std::size_t MaxLength = 4096;     ///< characters kept; longer texts are cut
    static constexpr int MaxFontSize = 512;            ///< pixels per em
    static constexpr float MaxCharacterSize = 1000.0f; ///< world units per em

    ~TextMesh() override;

    const std::string& GetText() const { return Text_; }
    void SetText(std::string text);
    const std::string& FontName() const { return FontName_; }
    /// A name registered with Font::Register; "" (or an unknown name) is the default font.
    void SetFont(std::string name);
    std::shared_ptr<Font> GetFont() const;
    int FontSize() const { return FontSize_; }
    void SetFontSize(int size); ///< clamped to [1, MaxFontSize]
    float CharacterSize() const { return CharacterSize_; }
    void SetCharacterSize(float size); ///< world units per em, clamped to (0, MaxCharacterSize]
    float LineSpacing() const { return LineSpacing_; }
    void SetLineSpacing(float spacing); ///< multiplies the font's line height, >= 0
    TextAnchor Anchor() const { return Anchor_; }
    void SetAnchor(TextAnchor anchor);
    TextMeshAlignment Alignment() const { return Alignment_; }
    void SetAlignment(TextMeshAlignment alignment);
    glm::vec4 Color() const { return Color_; }
    void SetColor(const glm::vec4& rgba) { Color_ = rgba; }

    // ---- measured layout (local units; recomputed when something changed)
    /// The block of all lines: from the first line's ascent to the last
    /// line's descent, as wide as the widest line. Empty text: a point at the origin.
    TextMeshBounds Bounds() const;
    const std::vector<TextMeshGlyph>& Glyphs() const;
    int LineCount() const;
    /// Width of each line in local units.
    const std::vector<float>& LineWidths() const;
    /// The four corners of Bounds in world space: lower left, upper left, upper right, lower right.
    std::vector<glm::vec3> WorldCorners() const;

    /// Enabled text meshes of `world`, in the order they were enabled.
    static std::vector<TextMesh*> All(const World& world);

    static bool ParseAlignment(std::string_view name, TextMeshAlignment& out);

    void OnEnable() override;
    void OnDisable() override;
    /// Fields: "text", "font", "fontSize", "characterSize", "lineSpacing",
    /// "anchor" (a TextAnchor name, "MiddleCenter"), "alignment" ("Left",
    /// "Center", "Right"), "color".
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    void Layout() const;

    std::string Text_;
    std::string FontName_;
    int FontSize_ = 32;
    float CharacterSize_ = 1.0f;
    float LineSpacing_ = 1.0f;
    TextAnchor Anchor_ = TextAnchor::MiddleCenter;
    TextMeshAlignment Alignment_ = TextMeshAlignment::Center;
    glm::vec4 Color_{1.0f};

    mutable bool Dirty_ = true;
    mutable std::shared_ptr<Font> Font_;
    mutable TextMeshBounds Bounds_;
    mutable std::vector<TextMeshGlyph> Glyphs_;
    mutable std::vector<float> LineWidths_;
    bool Listed_ = false;
};

} // namespace wh
