// A whole arena round as a player plays it: from the home through the PVP
// page's Play, the matching screen, a full seeded match under the battle
// screen, the result and back home; the rewards are paid once and are still
// there after a restart.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/battle/PVPLevel.h"
#include "game/battle/PastTheTutorial.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/battle/GameOverUI.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

using namespace game;

namespace {

/// The PVP page's Play: the match's stamina, the arena game type, the battle.
void PressPlayOnThePVPPage(GameHarness& game) {
    ASSERT_TRUE(game.IsShowing("PVPUI")) << "the arena page is the home's first tab";
    const wh::TapResult tap = game.Tap("BottomCanvas/PVPUI/center/BtnPlayPVP");
    ASSERT_TRUE(tap) << tap.Reason;
    game.StepFrames(1);
}

GameHarnessOptions Options(const std::filesystem::path& dir) {
    GameHarnessOptions o = test::PastTheTutorial(11);
    o.dataDir = dir;
    return o;
}

} // namespace

TEST(ArenaFlow, HomeToMatchToResultAndHomeWithTheRewardsPaidOnceAndSaved) {
    wh::test::TempFolder folder;
    double goldAfter = 0;
    int vitAfter = 0;
    {
        GameHarness game{Options(folder.Path())};
        game.StepFrames(3);
        ASSERT_TRUE(game.IsShowing("BottomBarUI")) << "the home";
        PlayerData& player = *PlayerData::Existing();
        const double gold = player.GoldNum();
        const int vit = player.VitNum();

        PressPlayOnThePVPPage(game);
        EXPECT_TRUE(game.IsShowing("LoadingPVPUI"));
        ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("GameUI"); }, 10)) << "matching, then play";
        EXPECT_FALSE(game.IsShowing("LoadingPVPUI"));
        EXPECT_EQ(game.Text("BottomCanvas/GameUI/Top/TextTime"), "02:30");

        // The whole match: it ends by the clock at the latest.
        PVPLevel& level = PVPLevel::Instance();
        ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing(GameOverUI::NAME); }, 160)) << "the result";
        EXPECT_TRUE(level.PlayState() == EGamePlayState::OnWin || level.PlayState() == EGamePlayState::OnLose);
        const int placing = level._rank;
        EXPECT_GE(placing, 1);
        EXPECT_LE(placing, 12);
        auto* result = UIManager::Instance().GetGameUIBase<GameOverUI>(GameOverUI::NAME);
        ASSERT_TRUE(result);
        double goldShown = 0;
        for (const auto& e : result->Entries())
            if (e.PropType == wh::PropType::Gold) goldShown += e.PropNum;
        EXPECT_GT(goldShown, 0) << "every placing pays some gold";
        EXPECT_EQ(player.GoldNum(), gold) << "nothing paid before the player leaves";

        ASSERT_TRUE(game.Tap("MiddleCanvas/GameOverUI/BtnHome"));
        ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("BottomBarUI"); }, 5)) << "back home";
        EXPECT_EQ(GameState::RunningController(), nullptr);
        EXPECT_FALSE(game.IsShowing("GameUI"));
        EXPECT_EQ(player.GoldNum(), gold + goldShown);
        EXPECT_EQ(player.VitNum(), vit - wh::GlobalConst::MATCH_VIT);
        game.StepSeconds(2);
        EXPECT_EQ(player.GoldNum(), gold + goldShown) << "paid once";
        goldAfter = player.GoldNum();
        vitAfter = player.VitNum();
        game.Quit();
    }
    GameHarness again{Options(folder.Path())};
    again.StepFrames(3);
    ASSERT_TRUE(PlayerData::Existing());
    EXPECT_EQ(PlayerData::Existing()->GoldNum(), goldAfter) << "the reward was saved";
    EXPECT_EQ(PlayerData::Existing()->VitNum(), vitAfter);
}
