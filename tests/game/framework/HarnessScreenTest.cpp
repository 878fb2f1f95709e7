#include <gtest/gtest.h>

#include "support/GameHarness.h"

// The harness drives screens the way a player does: show by name, tap by
// path through the input queue, read texts back.
TEST(HarnessScreens, ShowTapAndReadBackThroughTheRealInputPath) {
    GameHarness game;
    game.StepFrames(2);
    game.Show("TestUI");
    ASSERT_TRUE(game.IsShowing("TestUI"));
    game.StepSeconds(1.0); // let the show animation settle

    const auto tap = game.Tap("BottomCanvas/TestUI/Click2");
    ASSERT_TRUE(tap) << tap.Reason;
    EXPECT_EQ(game.Text("BottomCanvas/TestUI/Title"), "click2");
    ASSERT_TRUE(game.Tap("BottomCanvas/TestUI/Click1"));
    EXPECT_EQ(game.Text("BottomCanvas/TestUI/Title"), "click1");

    // A missing widget is an empty text and an error, never a crash.
    EXPECT_EQ(game.Text("BottomCanvas/TestUI/Nope"), "");
    EXPECT_TRUE(game.LogContains("no active Text", wh::LogLevel::Error));
    EXPECT_FALSE(game.Tap("BottomCanvas/TestUI/Nope"));
}
