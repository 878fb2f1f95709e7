#include <string>

#include <gtest/gtest.h>

#include "engine/formats/TextFormat.h"
#include "engine/ui/UiTestDriver.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/home/ExitUI.h"
#include "support/GameHarness.h"

using game::ExitUI;

namespace {

constexpr const char* TimePath = "TopCanvas/ExitUI/Content/TextTime";

std::string CountText(int seconds) {
    return wh::Format(game::CommonFunction::GetConstString(ExitUI::TimeText), seconds);
}

/// The back key, and the frame in which Main reads it.
void PressBack(GameHarness& game) {
    game.PressBack();
    game.StepFrames(1);
}

} // namespace

// Left alone, the count reads 10 at the show and after 1 s, then one less
// each second down to 0 at 11 s, and the screen closes 11.2 s after the show.
TEST(ExitUI, CountsDownAndClosesItself11Point2SecondsAfterTheShow) {
    GameHarness game;
    game.StepFrames(2);
    PressBack(game);
    ASSERT_TRUE(game.IsShowing(ExitUI::NAME));
    struct Sample {
        double at; ///< seconds after the show
        int reads;
    };
    const Sample samples[] = {{0.0, 10}, {1.05, 10}, {2.05, 9}, {5.05, 6}, {10.05, 1}, {11.05, 0}};
    double now = 0.0;
    for (const Sample& s : samples) {
        if (s.at > now) game.StepSeconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(game.Text(TimePath), CountText(s.reads));
        EXPECT_TRUE(game.IsShowing(ExitUI::NAME));
    }
    game.StepSeconds(11.15 - now);
    EXPECT_TRUE(game.IsShowing(ExitUI::NAME));
    game.StepSeconds(0.1); // 11.25 s
    EXPECT_FALSE(game.IsShowing(ExitUI::NAME));
}

// The back key while the screen is up does not restart its count.
TEST(ExitUI, BackKeyWhileUpKeepsTheCount) {
    GameHarness game;
    game.StepFrames(2);
    PressBack(game);
    game.StepSeconds(3.05);
    EXPECT_EQ(game.Text(TimePath), CountText(8));
    PressBack(game);
    game.StepSeconds(1.0);
    EXPECT_EQ(game.Text(TimePath), CountText(7));
}

// Closing by hand ends the countdown: a screen opened again right after a
// close, even one just before the end of the count, runs its own full count
// and is not closed by the old one.
TEST(ExitUI, AManualCloseEndsTheCountOfThatShow) {
    for (const char* button :
         {"TopCanvas/ExitUI/Content/BtnClose", "TopCanvas/ExitUI/Content/BtnThinkClose", ""}) {
        SCOPED_TRACE(*button ? button : "background");
        GameHarness game;
        game.StepFrames(2);
        PressBack(game);
        game.StepSeconds(11.05); // the last count ran; the close is 0.15 s away
        // The background takes the touches around the panel.
        const wh::TapResult tap =
            *button ? game.Tap(button) : wh::UiTestDriver::TapAt(game.World(), {20.0f, 20.0f});
        ASSERT_TRUE(tap) << tap.Reason;
        EXPECT_FALSE(game.IsShowing(ExitUI::NAME));
        game.StepFrames(1);
        PressBack(game);
        ASSERT_TRUE(game.IsShowing(ExitUI::NAME));
        game.StepSeconds(0.5);
        EXPECT_TRUE(game.IsShowing(ExitUI::NAME)) << "the old close timer must not close it";
        game.StepSeconds(1.6); // 2.1 s after the new show
        EXPECT_EQ(game.Text(TimePath), CountText(9));
        game.StepSeconds(9.0); // 11.1 s
        EXPECT_TRUE(game.IsShowing(ExitUI::NAME));
        game.StepSeconds(0.2);
        EXPECT_FALSE(game.IsShowing(ExitUI::NAME));
    }
}

// The exit button asks the host to quit.
TEST(ExitUI, ExitButtonQuits) {
    GameHarness game;
    game.StepFrames(2);
    PressBack(game);
    ASSERT_TRUE(game.Tap("TopCanvas/ExitUI/Content/BtnExit"));
    game.StepFrames(1);
    EXPECT_TRUE(game.World().QuitRequested());
}
