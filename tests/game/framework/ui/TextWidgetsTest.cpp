// The roll-up number, the colour plate and the grey text, on a plain World
// whose frames are stepped by hand (tweens run in game time).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ui/ColorName.h"
#include "game/framework/ui/TweenNumber.h"
#include "game/framework/ui/UIText.h"

using game::ColorName;
using game::TweenNumber;
using game::UIText;

namespace {

constexpr double Frame = 1.0 / 60.0;

struct Widgets : ::testing::Test {
    wh::World world;

    // Steps whole frames until the time is reached. The small slack keeps rounding in the running
    // sum from adding one more: 0.5 s is 30 steps, not 31.
    void Step(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Frame)
            world.Step(Frame);
    }
    // The text is filled in before the TweenNumber is added. The Text is handed back through the
    // pointer, since the tests read the roll from it.
    TweenNumber& Number(const std::string& shown, wh::Text** text) {
        wh::SceneObject& o = world.CreateObject("Number");
        o.AddComponent<wh::RectTransform>();
        *text = o.AddComponent<wh::Text>();
        (*text)->SetText(shown);
        return *o.AddComponent<TweenNumber>();
    }
};

} // namespace

TEST_F(Widgets, IntegerRollStartsFromTheShownNumberOrZero) {
    struct Case {
        const char* Shown;
        int To;
        int From; ///< the first value the roll writes is at least this close to it
    };
    // Text that is not a number as a whole counts as 0, so "12x" starts at 0 and not at 12, while
    // the sign of "-7" is kept.
    for (const Case& c :
         {Case{"120", 500, 120}, Case{"abc", 300, 0}, Case{"12x", 40, 0}, Case{"-7", 7, -7}}) {
        SCOPED_TRACE(c.Shown);
        wh::Text* text = nullptr;
        TweenNumber& n = Number(c.Shown, &text);
        n.TweenTo(c.To, 1.0f, 0.0f);
        Step(2 * Frame);
        const int early = std::stoi(text->GetText());
        // After two frames of a one-second roll the number may have moved by at most a tenth of
        // the way: 38 for 120 to 500, and 1 for -7 to 7, as the division drops the fraction.
        EXPECT_LE(std::abs(early - c.From), std::abs(c.To - c.From) / 10) << "starts near " << c.From;
        Step(1.1);
        EXPECT_EQ(text->GetText(), std::to_string(c.To));
        EXPECT_FALSE(n.IsRolling());
    }
}

TEST_F(Widgets, SameIntegerTargetIsIgnoredWhileAndAfterItRolls) {
    wh::Text* text = nullptr;
    TweenNumber& n = Number("120", &text);
    n.TweenTo(500, 1.0f, 0.0f);
    Step(0.5);
    const std::string midway = text->GetText();
    // Had this call restarted the one-second roll, it would be only 0.6 s in at the next check and
    // not yet at 500.
    n.TweenTo(500, 1.0f, 0.0f);
    Step(0.6);
    EXPECT_EQ(text->GetText(), "500");
    // The target is compared with the remembered one and not with the text, so 500 is ignored
    // although 42 is on show.
    text->SetText("42");
    n.TweenTo(500, 1.0f, 0.0f);
    Step(0.2);
    EXPECT_EQ(text->GetText(), "42");
    // Makes sure the repeated call really came during the roll and not before it had moved.
    EXPECT_NE(midway, "120");
}

TEST_F(Widgets, FromToRollWritesTheStartAtOnceAndHonoursTheDelay) {
    wh::Text* text = nullptr;
    TweenNumber& n = Number("9", &text);
    // From 10 to 20 in 0.5 s after a delay of 0.5 s, so the end is due at 1.0 s. The checks fall
    // at 0.4 s, within the delay, and at 1.1 s.
    n.TweenTo(10, 20, 0.5f, 0.5f);
    EXPECT_EQ(text->GetText(), "10");
    Step(0.4);
    EXPECT_EQ(text->GetText(), "10") << "still inside the delay";
    Step(0.7);
    EXPECT_EQ(text->GetText(), "20");
    EXPECT_EQ(n.ToNumber(), 20);
}

TEST_F(Widgets, FloatRollShowsShortFormatsAndCallsBackOnceUnlessKilled) {
    wh::Text* text = nullptr;
    TweenNumber& n = Number("", &text);
    int calls = 0;
    n.TweenTo(1500.0f, 2500.0f, 0.5f, 0.0f, [&calls] { ++calls; });
    // Compared through the same formatter, so the test does not depend on how short numbers are
    // written.
    EXPECT_EQ(text->GetText(), wh::FloatExtension::ToShortFormat(1500.0f));
    Step(1.0);
    EXPECT_EQ(text->GetText(), wh::FloatExtension::ToShortFormat(2500.0f));
    EXPECT_EQ(calls, 1);

    // Unlike the integer roll to a single target, this call rolls again although the target is the
    // same as before.
    n.TweenTo(1500.0f, 2500.0f, 0.5f, 0.0f, [&calls] { ++calls; });
    // Half of the roll, so Kill meets it on the way and the text is not yet the end value.
    Step(0.25);
    n.Kill();
    const std::string stopped = text->GetText();
    Step(1.0);
    EXPECT_EQ(calls, 1) << "Kill drops the callback";
    EXPECT_EQ(text->GetText(), stopped) << "Kill leaves the number where it was";
    EXPECT_NE(stopped, wh::FloatExtension::ToShortFormat(2500.0f));
}

TEST_F(Widgets, ColorPlateShowsOneChildAtOnceOrTurnsLikeACard) {
    wh::SceneObject& plate = world.CreateObject("Plate");
    std::vector<wh::SceneObject*> kids;
    // The children exist before ColorName is added, which then lists all four of them.
    for (int i = 0; i < 4; ++i)
        kids.push_back(&world.CreateObject("C" + std::to_string(i), &plate.GetTransform()));
    auto* name = plate.AddComponent<ColorName>();
    ASSERT_EQ(name->AllColorName.size(), 4u);
    // Lists each child that is on, so comparing with {2} also proves that the other three are off.
    auto shown = [&] {
        std::vector<int> on;
        for (int i = 0; i < 4; ++i)
            if (kids[std::size_t(i)]->ActiveSelf()) on.push_back(i);
        return on;
    };

    // A duration of 0 swaps at once, without a step and without leaving the plate turned.
    name->UpdateColorName(2, 0);
    EXPECT_EQ(shown(), std::vector<int>{2});
    EXPECT_NEAR(plate.GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);

    // The 0.2 s is the time of each half. The plate turns away until 0.2 s, swaps its child there
    // and turns back until 0.4 s. The checks at 0.1, 0.25 and 0.5 s fall in the first half, after
    // the swap and after the end.
    name->UpdateColorName(1, 0.2f);
    Step(0.1);
    EXPECT_EQ(shown(), std::vector<int>{2}) << "the old plate turns first";
    const float halfway = plate.GetTransform().LocalEulerAngles().y;
    EXPECT_GT(halfway, 5.0f);
    EXPECT_LT(halfway, 89.0f);
    Step(0.15);
    EXPECT_EQ(shown(), std::vector<int>{1}) << "swapped edge-on";
    Step(0.25);
    EXPECT_NEAR(glm::angle(plate.GetTransform().LocalRotation()), 0.0f, 1e-3f);

    name->UpdateColorName(7, 0);
    EXPECT_TRUE(shown().empty()) << "an index outside the list shows none";
}

TEST_F(Widgets, GreyTextComesBackToItsOwnColours) {
    wh::SceneObject& o = world.CreateObject("Label");
    o.AddComponent<wh::RectTransform>();
    auto* outline = o.AddComponent<wh::Outline>();
    // Set before the UIText is added, because this is the colour the outline has to come back to.
    outline->EffectColor = {0.1f, 0.2f, 0.3f, 1.0f};
    auto* text = o.AddComponent<UIText>();
    ASSERT_TRUE(text->HasOutline());
    const glm::vec4 normal{0.9f, 0.8f, 0.1f, 1.0f};
    text->SetColorNormal(normal);
    text->colorGray = {0.5f, 0.5f, 0.5f, 1.0f};
    text->outlineColor.Gray = {0.2f, 0.2f, 0.2f, 1.0f};

    text->SetGray(true);
    // The second call must not store the grey as the normal colour, or switching back would stay
    // grey.
    text->SetGray(true);
    // While the text is grey, colorNormal() gives the colour now in use and not the one set as
    // normal.
    EXPECT_EQ(text->colorNormal(), text->colorGray);
    EXPECT_EQ(outline->EffectColor, text->outlineColor.Gray);
    text->SetGray(false);
    EXPECT_EQ(text->colorNormal(), normal);
    EXPECT_EQ(outline->EffectColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
}
