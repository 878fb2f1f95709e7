/*
 * Opens the attribute pop-up with a combat change and a set of attribute changes, then compares
 * the texts and colours on screen with the expected ones. Read takes a snapshot of the visible
 * state after an opening, and LayoutColor supplies the reference colours from the pop-up's own
 * layout. The openings share one harness and one game clock, so the order of the steps and the
 * seconds between them matter.
 */
#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "game/ui/progression/AttributeUpUI.h"

using game::AttributeUpUI;
using namespace game::test;

namespace {

struct ShownState {
    std::string combat;
    glm::vec4 combatColor;
    std::vector<std::string> rows;
    std::vector<glm::vec4> rowColors;
};

ShownState Read(GameHarness& game) {
    ShownState s;
    s.combat = game.Text("TopCanvas/AttributeUpUI/Content/Combat/CombatBg/TextCombat");
    s.combatColor = ViewComponent<wh::Text>(AttributeUpUI::NAME, "Content/Combat/CombatBg/TextCombat")->Color;
    // An empty reference or an inactive row is skipped, so the size of rows is the number of lines
    // the player sees, in display order.
    for (const auto& row : Screen<AttributeUpUI>()->Rows())
        if (row.Get() && row->GetObject().ActiveSelf()) {
            s.rows.push_back(row->TextAttribute()->GetText());
            s.rowColors.push_back(row->TextAttribute()->Color);
        }
    return s;
}

// Expected colours come from Image components under Content, so recolouring the layout needs no
// change here.
glm::vec4 LayoutColor(const char* name) {
    return ViewComponent<wh::Image>(AttributeUpUI::NAME, std::string("Content/") + name)->Color;
}

} // namespace

// The pop-up's four cases: a gain, a loss, no change, and a zero combat
// change with one changed value; it stays a second after the last opening.
TEST(AttributeUpUI, ShowsOnlyWhatChangedAndClosesASecondLater) {
    GameHarness game;
    Started(game);

    game.Show(AttributeUpUI::NAME, wh::Args::Of(150.0f, wh::AttributeData(30, 0, 0, 0, 0, 0)));
    ASSERT_TRUE(game.IsShowing(AttributeUpUI::NAME));
    ShownState gain = Read(game);
    EXPECT_EQ(gain.combat, wh::Format(ConstText(87), "+150"));
    EXPECT_EQ(gain.combatColor, LayoutColor("ColorCombatAdd"));
    ASSERT_EQ(gain.rows.size(), 1u);
    EXPECT_EQ(gain.rows[0], wh::Format(ConstText(90), "+30"));
    EXPECT_EQ(gain.rowColors[0], LayoutColor("ColorAdd"));

    game.StepSeconds(0.5);
    game.Show(AttributeUpUI::NAME, wh::Args::Of(-40.0f, wh::AttributeData(-8, 0, -20, 0, 0, 0)));
    ShownState loss = Read(game);
    EXPECT_EQ(loss.combat, wh::Format(ConstText(87), "-40"));
    EXPECT_EQ(loss.combatColor, LayoutColor("ColorSub"));
    ASSERT_EQ(loss.rows.size(), 2u);
    // Rows do not follow argument order: -20 is the third argument and -8 the first, yet -20 is
    // listed first.
    EXPECT_EQ(loss.rows[0], wh::Format(ConstText(88), "-20")) << "HP comes before attack";
    EXPECT_EQ(loss.rows[1], wh::Format(ConstText(90), "-8"));
    EXPECT_EQ(loss.rowColors[1], LayoutColor("ColorSub"));
    // This is 1.2 s after the first opening but 0.7 s after the second; the next step makes it 1.1
    // s, past the limit.
    game.StepSeconds(0.7);
    EXPECT_TRUE(game.IsShowing(AttributeUpUI::NAME)) << "the second opening restarted the second";
    game.StepSeconds(0.4);
    EXPECT_FALSE(game.IsShowing(AttributeUpUI::NAME));

    game.Show(AttributeUpUI::NAME, wh::Args::Of(0.0f, wh::AttributeData()));
    EXPECT_FALSE(game.IsShowing(AttributeUpUI::NAME)) << "nothing changed: closed at once";

    game.Show(AttributeUpUI::NAME, wh::Args::Of(0.0f, wh::AttributeData(0, 0, 0, 0, 15, 0)));
    ASSERT_TRUE(game.IsShowing(AttributeUpUI::NAME));
    ShownState rate = Read(game);
    // Zero takes the plus sign and the gain colour.
    EXPECT_EQ(rate.combat, wh::Format(ConstText(87), "+0"));
    EXPECT_EQ(rate.combatColor, LayoutColor("ColorCombatAdd"));
    ASSERT_EQ(rate.rows.size(), 1u);
    EXPECT_EQ(rate.rows[0], wh::Format(ConstText(93), "+15")) << "a rate shows its raw per-mille value";
    game.StepSeconds(1.1);
    EXPECT_FALSE(game.IsShowing(AttributeUpUI::NAME));
}
