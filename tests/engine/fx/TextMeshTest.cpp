/*
 * Checks TextMesh layout by measuring the same strings with the default font, converting the
 * pixels to local units and comparing them with the bounds and glyph origins the component
 * reports. The fixture gives each test a fresh World holding one object with one TextMesh, so
 * nothing carries over between tests. Units reads the text's current sizes, so expected values
 * have to be computed after the size setters have run. The later tests cover length limits,
 * world-space corners, loading from JSON through a small in-memory FieldReader, and the per-world
 * list of texts.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/TextMesh.h"
#include "engine/ui/Font.h"

using namespace wh;

namespace {

/// Template fields without a template file.
class TestFields : public FieldReader {
public:
    explicit TestFields(nlohmann::ordered_json j) : Json(std::move(j)) {}
    const nlohmann::ordered_json& Fields() const override { return Json; }
    std::string Where() const override { return "test#Number/TextMesh"; }
    SceneObject* ObjectRef(std::string_view) override { return nullptr; }
    // Copies the message into an owned string and carries on, so a test can count the complaints
    // after loading has finished.
    void Error(std::string_view message) override { Errors.emplace_back(message); }
    nlohmann::ordered_json Json;
    std::vector<std::string> Errors;
};

// Declaration order matters: the object is created from the world and the text from the object, so
// each has to be initialized after the one it uses.
struct TextMeshFixture : ::testing::Test {
    World world;
    SceneObject& object = world.CreateObject("Number");
    TextMesh* text = object.AddComponent<TextMesh>();
    std::shared_ptr<Font> font = Font::Default();

    /// Local units of a measurement in pixels at the text's font size.
    float Units(float pixels) const { return pixels * text->CharacterSize() / float(text->FontSize()); }
};

TEST_F(TextMeshFixture, BoundsComeFromRealGlyphMetricsAndTheAnchor) {
    ASSERT_TRUE(font->HasGlyphData()) << "the CJK font package is part of the setup";
    text->SetText("-125");
    text->SetFontSize(64);
    text->SetCharacterSize(0.5f);
    // At font size 64 and character size 0.5, Units maps 64 pixels to 0.5 local units. The size
    // passed to the font has to match SetFontSize above.
    const float width = Units(font->MeasureLine(U"-125", 64));
    // Descent is subtracted because it is negative below the baseline.
    const float height = Units(font->Ascent(64) - font->Descent(64));
    ASSERT_GT(width, 0.5f); // four glyphs of roughly half an em each
    ASSERT_LT(width, 2.0f);

    // The anchor point sits at the local origin, so the block shifts around it: UpperCenter spans
    // x from -width/2 to width/2 and y from -height to 0.
    struct Case {
        TextAnchor Anchor;
        float MinX, MinY; ///< in widths and heights
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, -1},
        {TextAnchor::UpperCenter, -0.5f, -1},
        {TextAnchor::UpperRight, -1, -1},
        {TextAnchor::MiddleLeft, 0, -0.5f},
        {TextAnchor::MiddleCenter, -0.5f, -0.5f},
        {TextAnchor::MiddleRight, -1, -0.5f},
        {TextAnchor::LowerLeft, 0, 0},
        {TextAnchor::LowerCenter, -0.5f, 0},
        {TextAnchor::LowerRight, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Anchor));
        text->SetAnchor(c.Anchor);
        const TextMeshBounds b = text->Bounds();
        EXPECT_NEAR(b.Min.x, c.MinX * width, 1e-4f);
        EXPECT_NEAR(b.Min.y, c.MinY * height, 1e-4f);
        EXPECT_NEAR(b.Size().x, width, 1e-4f);
        EXPECT_NEAR(b.Size().y, height, 1e-4f);
    }

    // Glyphs follow each other by their advances; a wide digit is wider than a minus.
    const auto& g = text->Glyphs();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].Char, U'-');
    EXPECT_NEAR(g[0].Origin.x, text->Bounds().Min.x, 1e-5f);
    for (std::size_t i = 1; i < g.size(); ++i)
        EXPECT_NEAR(g[i].Origin.x, g[i - 1].Origin.x + g[i - 1].Advance, 1e-5f);
    EXPECT_NEAR(g.back().Origin.x + g.back().Advance, text->Bounds().Max.x, 1e-4f);
    // Origin.y is the baseline, one ascent below the top of the block.
    EXPECT_NEAR(g[0].Origin.y, text->Bounds().Max.y - Units(font->Ascent(64)), 1e-5f);
}

TEST_F(TextMeshFixture, CharacterSizeScalesTheTextAndFontSizeOnlyItsSharpness) {
    text->SetText("HP 99");
    text->SetCharacterSize(1.0f);
    text->SetFontSize(32);
    const glm::vec2 base = text->Bounds().Size();
    text->SetFontSize(128);
    EXPECT_NEAR(text->Bounds().Size().x, base.x, base.x * 0.01f);
    EXPECT_NEAR(text->Bounds().Size().y, base.y, base.y * 0.01f);
    // The font size is still 128 while base was measured at 32. A 1% deviation allowed above grows
    // to 2.5% of base here, hence the wider 3% tolerance.
    text->SetCharacterSize(2.5f);
    EXPECT_NEAR(text->Bounds().Size().x, 2.5f * base.x, base.x * 0.03f);
    // Out-of-range sizes are clamped, never zero or negative.
    text->SetCharacterSize(-1.0f);
    EXPECT_GT(text->CharacterSize(), 0.0f);
    text->SetFontSize(0);
    // The lower limit of 1 also keeps Units from dividing by zero.
    EXPECT_EQ(text->FontSize(), 1);
    text->SetFontSize(100000);
    EXPECT_EQ(text->FontSize(), TextMesh::MaxFontSize);
}

TEST_F(TextMeshFixture, LinesStackAndAlignInsideTheBlock) {
    text->SetFontSize(40);
    text->SetCharacterSize(0.4f);
    text->SetLineSpacing(1.5f);
    text->SetAnchor(TextAnchor::UpperLeft);
    text->SetText("Critical\r\n-12");
    ASSERT_EQ(text->LineCount(), 2);
    const float wide = Units(font->MeasureLine(U"Critical", 40));
    const float narrow = Units(font->MeasureLine(U"-12", 40));
    // The second line has to be shorter, or the three alignments below could not be told apart.
    ASSERT_LT(narrow, wide);
    const TextMeshBounds b = text->Bounds();
    EXPECT_NEAR(b.Size().x, wide, 1e-4f);
    // One line takes ascent minus descent; the second adds a single step of 1.5 line heights.
    EXPECT_NEAR(b.Size().y, Units(font->Ascent(40) - font->Descent(40) + 1.5f * font->LineHeight(40)), 1e-4f);

    // Lines count from 0. The glyph is looked up again for each alignment and returned as a copy,
    // so it doesn't depend on the list staying unchanged.
    const auto firstOfLine2 = [&] {
        for (const auto& g : text->Glyphs())
            if (g.Line == 1) return g;
        return TextMeshGlyph{};
    };
    struct Case {
        TextMeshAlignment Alignment;
        float Start;
    };
    // The short line has wide - narrow to spare: with widths 3 and 1 it starts at 0, 1 or 2.
    for (const Case& c :
         {Case{TextMeshAlignment::Left, 0.0f}, Case{TextMeshAlignment::Center, (wide - narrow) / 2},
          Case{TextMeshAlignment::Right, wide - narrow}}) {
        SCOPED_TRACE(int(c.Alignment));
        text->SetAlignment(c.Alignment);
        const TextMeshGlyph g = firstOfLine2();
        EXPECT_EQ(g.Char, U'-');
        EXPECT_NEAR(g.Origin.x, c.Start, 1e-4f);
        EXPECT_NEAR(g.Origin.y, -Units(font->Ascent(40) + 1.5f * font->LineHeight(40)), 1e-4f);
    }
    EXPECT_EQ(text->Glyphs().size(), 11u); // the carriage return and the break are not glyphs
}

TEST_F(TextMeshFixture, EmptyAndOverlongTexts) {
    EXPECT_EQ(text->LineCount(), 0);
    EXPECT_EQ(text->Bounds().Size(), glm::vec2(0.0f));
    EXPECT_TRUE(text->Glyphs().empty());

    // Cut at the limit, on a character boundary: "中" is three bytes.
    std::string longText = "a";
    while (longText.size() < TextMesh::MaxLength + 10)
        longText += "中";
    text->SetText(longText);
    EXPECT_LE(text->GetText().size(), TextMesh::MaxLength);
    // Without the leading "a", whole characters leave a multiple of three bytes: 10 bytes pass (9
    // % 3 = 0), while 11 would mean a split character.
    EXPECT_EQ((text->GetText().size() - 1) % 3, 0u);
    // U+FFFD is the replacement character that stands for malformed UTF-8, so finding none
    // confirms the cut left no partial sequence.
    EXPECT_EQ(Font::DecodeUtf8(text->GetText()).find(U'\uFFFD'), std::u32string::npos);
}

TEST_F(TextMeshFixture, WorldCornersFollowTheTransform) {
    text->SetText("88");
    text->SetAnchor(TextAnchor::LowerLeft);
    object.GetTransform().SetPosition({10, 2, 0});
    object.GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    object.GetTransform().SetLocalScale({2, 2, 2});
    // Bounds stay in local units, so the checks below apply the scale of 2 and the position by
    // hand.
    const TextMeshBounds b = text->Bounds();
    const auto corners = text->WorldCorners();
    ASSERT_EQ(corners.size(), 4u);
    // Turned half round: local +x runs along world -x.
    EXPECT_NEAR(corners[0].x, 10.0f, 1e-4f);
    EXPECT_NEAR(corners[0].y, 2.0f, 1e-4f);
    // Corner 2 is the one at Max, diagonally opposite corner 0; corner 3 lies on the bottom edge
    // again.
    EXPECT_NEAR(corners[2].x, 10.0f - 2.0f * b.Max.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, 2.0f + 2.0f * b.Max.y, 1e-3f);
    EXPECT_NEAR(corners[3].y, 2.0f, 1e-4f);
}

TEST_F(TextMeshFixture, FieldsAndTheWorldList) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, not
    // an array.
    TestFields f({{"text", "+50"},
                  {"fontSize", 48},
                  {"characterSize", 0.25},
                  {"lineSpacing", 2},
                  {"anchor", "LowerCenter"},
                  {"alignment", "Right"},
                  {"color", "#00FF00"}});
    text->LoadFields(f);
    EXPECT_TRUE(f.Errors.empty());
    EXPECT_EQ(text->GetText(), "+50");
    EXPECT_EQ(text->FontSize(), 48);
    EXPECT_FLOAT_EQ(text->CharacterSize(), 0.25f);
    EXPECT_FLOAT_EQ(text->LineSpacing(), 2.0f);
    EXPECT_EQ(text->Anchor(), TextAnchor::LowerCenter);
    EXPECT_EQ(text->Alignment(), TextMeshAlignment::Right);
    // Six hex digits carry no alpha, which comes out as 1.
    EXPECT_EQ(text->Color(), glm::vec4(0, 1, 0, 1));
    EXPECT_NEAR(text->Bounds().Min.y, 0.0f, 1e-6f);

    TestFields bad({{"anchor", "Sideways"}, {"alignment", "Justified"}});
    text->LoadFields(bad);
    EXPECT_EQ(bad.Errors.size(), 2u);
    EXPECT_EQ(text->Anchor(), TextAnchor::LowerCenter); // unchanged

    auto& other = world.CreateObject("Other");
    auto* second = other.AddComponent<TextMesh>();
    EXPECT_EQ(TextMesh::All(world), (std::vector<TextMesh*>{text, second}));
    object.SetActive(false);
    EXPECT_EQ(TextMesh::All(world), (std::vector<TextMesh*>{second}));
    object.SetActive(true);
    // Reactivating an object puts its text at the end of the list, not back in its old place.
    EXPECT_EQ(TextMesh::All(world), (std::vector<TextMesh*>{second, text}));
    // Takes effect without a world step, so the list can be checked right away.
    world.DestroyImmediate(other);
    EXPECT_EQ(TextMesh::All(world), (std::vector<TextMesh*>{text}));
}

} // namespace
