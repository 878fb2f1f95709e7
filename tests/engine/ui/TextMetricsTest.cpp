/*
 * Checks glyph advances, line measuring, rich text, wrapping, UTF-8 decoding and the generated
 * text mesh. The Text tests put one label in a bare World through TextBox and never step it:
 * preferred sizes, runs and meshes are asked for directly after a change. Expected widths and line
 * heights come from the label's own font, so they follow whichever font is loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace wh;

namespace {

// The component belongs to an object in the world, so the pointer is valid only as long as the box
// lives.
struct TextBox {
    World world;
    Text* text;
    TextBox() {
        SceneObject& o = world.CreateObject("Label");
        text = o.AddComponent<Text>();
    }
};

} // namespace

TEST(TextMetrics, DefaultFontLoadsRealGlyphs) {
    auto font = Font::Default();
    // Stops the test here without glyph data, since the per-glyph comparison below needs real
    // metrics.
    ASSERT_TRUE(font->HasGlyphData()) << "the CJK font package is part of the setup";
    // Real metrics differ per glyph, unlike the fallback.
    EXPECT_LT(font->Advance(U'i', 40), font->Advance(U'W', 40));
    EXPECT_GT(font->Advance(U'中', 40), font->Advance(U'a', 40));
    EXPECT_NEAR(font->Advance(U'W', 80), 2 * font->Advance(U'W', 40), 1e-3f);
}

TEST(TextMetrics, PreferredWidthIsTheWidestLineOfGlyphAdvances) {
    TextBox box;
    box.text->SetFontSize(32);
    box.text->SetText("Gold\nGem 12345");
    auto font = box.text->GetFont();
    const float expected = font->MeasureLine(U"Gem 12345", 32);
    EXPECT_NEAR(box.text->PreferredWidth(), expected, 1e-3f);
    float sum = 0;
    for (char32_t c : std::u32string(U"Gem 12345"))
        sum += font->Advance(c, 32);
    EXPECT_NEAR(expected, sum, 32 * 0.2f); // kerning only nudges
    // A width of 1000 rules out wrapping, so only the explicit line break counts. The height of 10
    // does not limit the preferred height.
    box.text->Rect().SetSizeDelta({1000, 10});
    EXPECT_NEAR(box.text->PreferredHeight(), 2 * font->LineHeight(32), 1e-3f);
}

TEST(TextMetrics, RichTextTagsAreNotMeasuredAndColourTheirRun) {
    TextBox box;
    box.text->SetText("Cost <color=#00ff00>120</color>");
    box.text->SetFontSize(20);
    const auto runs = box.text->Runs();
    // The text splits into "Cost " and "120"; the colour 00ff00 gives the second run green 1 and
    // red 0.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].Chars, U"120");
    EXPECT_FLOAT_EQ(runs[1].Color.y, 1.0f);
    EXPECT_FLOAT_EQ(runs[1].Color.x, 0.0f);
    EXPECT_EQ(box.text->PlainText(), "Cost 120");
    EXPECT_NEAR(box.text->PreferredWidth(), box.text->GetFont()->MeasureLine(U"Cost 120", 20), 1e-3f);
    // Broken tags stay visible text.
    box.text->SetText("a <color=bad>b</color>");
    EXPECT_EQ(box.text->PlainText(), "a <color=bad>b</color>");
}

TEST(TextMetrics, WrappingAtRectWidthAddsLines) {
    TextBox box;
    box.text->SetFontSize(24);
    box.text->SetText("alpha beta gamma delta");
    const float line = box.text->GetFont()->LineHeight(24);
    const float full = box.text->PreferredWidth();
    // One unit of slack keeps the text on a single line; 60 percent of the width below forces one
    // break.
    box.text->Rect().SetSizeDelta({full + 1, 10});
    EXPECT_NEAR(box.text->PreferredHeight(), line, 1e-3f);
    box.text->Rect().SetSizeDelta({full * 0.6f, 10});
    EXPECT_NEAR(box.text->PreferredHeight(), 2 * line, 1e-3f);
    // The rect is still too narrow, but overflowing text is not wrapped, so one line height is
    // enough.
    box.text->HorizontalOverflow = TextOverflow::Overflow;
    EXPECT_NEAR(box.text->PreferredHeight(), line, 1e-3f);
}

TEST(TextMetrics, Utf8DecodingReplacesBrokenBytes) {
    EXPECT_EQ(Font::DecodeUtf8("A\xE4\xB8\xAD"), U"A中");
    // A sequence cut off after two of its three bytes gives one replacement character per byte,
    // not one for the whole.
    EXPECT_EQ(Font::DecodeUtf8("\xE4\xB8"), U"\uFFFD\uFFFD");
    EXPECT_EQ(Font::DecodeUtf8("\x80z"), U"\uFFFDz");
}

TEST(TextMetrics, MissingFontFallsBackAndSaysSo) {
    LogCapture log;
    auto font = Font::Load("/nonexistent/font.ttf");
    EXPECT_FALSE(font->HasGlyphData());
    EXPECT_TRUE(log.Contains("fallback metrics", LogLevel::Warning));
    // The fallback gives Latin letters half the font size and CJK characters the full size.
    EXPECT_FLOAT_EQ(font->Advance(U'a', 20), 10.0f);
    EXPECT_FLOAT_EQ(font->Advance(U'中', 20), 20.0f);
}

TEST(TextMetrics, MeshHasAQuadPerVisibleGlyphAndOutlineAddsCopies) {
    TextBox box;
    box.text->SetText("a b");
    box.text->Rect().SetSizeDelta({400, 100});
    // Two visible glyphs at 4 vertices each; the space adds nothing.
    EXPECT_EQ(box.text->BuildMesh().VertexCount(), 8u);
    auto* outline = box.text->GetObject().AddComponent<Outline>();
    outline->EffectColor = {1, 0, 0, 1};
    const VertexHelper& mesh = box.text->BuildMesh();
    // With the outline each glyph is drawn five times, four copies plus the original, as two
    // triangles of 3 vertices: 2 * 6 * 5 = 60.
    EXPECT_EQ(mesh.VertexCount(), 2u * 6u * 5u);
    EXPECT_EQ(mesh.Vertices().front().Color, glm::vec4(1, 0, 0, 1));
    // The outline copies come first and the text's own colour last, so the glyphs are drawn over
    // their outline.
    EXPECT_EQ(mesh.Vertices().back().Color, box.text->Color);
}
