#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../battle/PastTheTutorial.h"
#include "HomeScreenSupport.h"
#include "engine/core/Random.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/PlayerDataMap.h"
#include "game/services/GameADManager.h"
#include "game/ui/chapter/ChapterAwardUI.h"
#include "game/ui/chapter/ChapterRules.h"
#include "game/ui/chapter/FarLevelUI.h"
#include "game/ui/chapter/LevelMsgUI.h"
#include "game/ui/chapter/LevelPointItem.h"
#include "support/GameHarness.h"

using game::ChapterAwardUI;
using game::FarLevelUI;
using game::LevelMsgUI;
using game::LevelPointItem;
using game::test::Shown;

namespace {

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

const wh::LevelData* Level(std::uint32_t id) {
    return wh::ConfigManager::Instance().LevelData->GetData(id);
}

FarLevelUI* Map() {
    return game::UIManager::Instance().GetGameUIBase<FarLevelUI>(FarLevelUI::NAME);
}

bool PartShown(LevelPointItem&, const wh::Ref<wh::SceneObject>& part) {
    return part.Get() && part->ActiveInHierarchy();
}

} // namespace

// In chapter 3 with levels 3001 to 3004 finished the next level is 3005:
// the finished points show their finished button (territory points also
// their taken look), 3005 the current look with the box and the current
// button, later points the locked look.
TEST(LevelPointItem, ChapterThreeLookTable) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    game.Show(FarLevelUI::NAME);
    ASSERT_GE(Map()->Points().size(), 6u);
    std::vector<wh::LevelData> rows(6);
    const struct {
        std::uint32_t id;
        bool occupy;
        bool base, cur, finish, box, btnCur, btnFinish;
    } cases[] = {
        {3001, true, false, false, true, false, false, true},  {3002, false, false, false, false, false, false, true},
        {3004, true, false, false, true, false, false, true},  {3005, true, false, true, false, true, true, false},
        {3005, false, false, true, false, true, true, false}, {3006, false, true, false, false, false, false, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::to_string(c.id) + (c.occupy ? " territory" : " plain"));
        rows[i].ID = c.id;
        rows[i].CanOccupy = c.occupy ? 1 : 0;
        LevelPointItem& point = *Map()->Points()[i];
        point.SetBaseData(rows[i]);
        point.SetValue(3005);
        EXPECT_EQ(PartShown(point, point.Obj_Occupy), c.occupy);
        EXPECT_EQ(PartShown(point, point.Obj_Nomal), !c.occupy);
        const auto& base = c.occupy ? point.Obj_Occupy_Base : point.Obj_Nomal_Base;
        const auto& cur = c.occupy ? point.Obj_Occupy_Cur : point.Obj_Nomal_Cur;
        EXPECT_EQ(PartShown(point, base), c.base);
        EXPECT_EQ(PartShown(point, cur), c.cur);
        if (c.occupy) {
            EXPECT_EQ(PartShown(point, point.Obj_Occupy_Finish), c.finish);
        }
        EXPECT_EQ(PartShown(point, point.Obj_Box), c.box);
        EXPECT_EQ(PartShown(point, point.Obj_BtnCur), c.btnCur);
        EXPECT_EQ(PartShown(point, point.Obj_BtnFinish), c.btnFinish);
    }
}

// The shipped chapter's map has a point per level; a past chapter shows all
// levels cleared, and a chapter without a row falls back to the one before.
TEST(FarLevelUI, ShowsTheChapterItIsGivenOrTheOneBefore) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    for (std::uint32_t id : {1001u, 1002u, 1003u}) Player().FinishLevelID(id);
    game.Show(FarLevelUI::NAME);
    ASSERT_NE(Map()->ShownChapter(), nullptr);
    EXPECT_EQ(Map()->ShownChapter()->ID, 1u);
    EXPECT_EQ(Map()->CurLevelID(), 1004u);
    const auto& points = Map()->Points();
    ASSERT_EQ(points.size(), std::size_t(Map()->ShownChapter()->LevelNum));
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_NE(points[i]->Level(), nullptr);
        EXPECT_EQ(points[i]->Level()->ID, 1001 + i);
        EXPECT_EQ(PartShown(*points[i], points[i]->Obj_BtnFinish), i < 3) << i;
    }
    EXPECT_EQ(game.Text("BottomCanvas/FarLevelUI/BtnPlayPVE/TextVit"), std::to_string(Level(1004)->UseVit));

    // Chapter 2 has no row: chapter 1 is shown again and the fault is named.
    game.Show(FarLevelUI::NAME, wh::Args::Of(std::string("2")));
    EXPECT_TRUE(game.LogContains("没有章节数据2", wh::LogLevel::Error));
    EXPECT_EQ(Map()->ShownChapter()->ID, 1u);
    // Neither 40 nor 39: the map stays as it was.
    game.Show(FarLevelUI::NAME, wh::Args::Of(std::uint32_t(40)));
    EXPECT_EQ(Map()->ShownChapter()->ID, 1u);
    EXPECT_EQ(Map()->Points().size(), points.size());
}

// More level rows than the map has points: the points it has are filled and
// the shortfall is logged.
TEST(FarLevelUI, AChapterWithMoreLevelsThanPointsFillsThePointsItHas) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    auto& tables = wh::ConfigManager::Instance();
    wh::ChapterData& chapter = *tables.ChapterData->GetData(1);
    const int levelNum = chapter.LevelNum;
    chapter.LevelNum = levelNum + 2;
    for (int i = 1; i <= 2; ++i) {
        auto extra = std::make_shared<wh::LevelData>(*Level(1001));
        extra->ID = 1000 + std::uint32_t(levelNum + i);
        tables.LevelData->AddData(extra);
    }
    game.Show(FarLevelUI::NAME);
    chapter.LevelNum = levelNum;
    EXPECT_TRUE(game.LogContains("章节地图不对 chapterid = 1", wh::LogLevel::Error));
    ASSERT_EQ(Map()->Points().size(), std::size_t(levelNum));
    EXPECT_EQ(Map()->Points().back()->Level()->ID, 1000u + std::uint32_t(levelNum));
}

// The level pop-up offers Play only for the current level and Trial only for
// a cleared one; a locked level offers neither and hides the cost. A cleared
// level lists its replay rewards, an uncleared one its first-clear rewards,
// each as at least 1.
TEST(LevelMsgUI, PlayVersusTrialAndTheRewardsListed) {
    const struct {
        std::uint32_t level, cur;
        bool test, play, trial, cost;
    } offers[] = {{1002, 1003, false, false, true, true},
                  {1003, 1003, false, true, false, true},
                  {1005, 1003, false, false, false, false},
                  {1005, 1003, true, true, false, true}};
    for (const auto& c : offers) {
        const game::chapter::LevelOffer o = game::chapter::OfferFor(c.level, c.cur, c.test);
        EXPECT_EQ(o.Play, c.play) << c.level;
        EXPECT_EQ(o.Trial, c.trial) << c.level;
        EXPECT_EQ(o.Cost, c.cost) << c.level;
    }

    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    for (std::uint32_t id : {1001u, 1002u}) Player().FinishLevelID(id);
    const struct {
        std::uint32_t level;
        bool play, trial, cleared;
    } shows[] = {{1002, false, true, true}, {1003, true, false, false}, {1005, false, false, false}};
    for (const auto& c : shows) {
        SCOPED_TRACE(c.level);
        game.Show(LevelMsgUI::NAME, wh::Args::Of(Level(c.level)));
        EXPECT_EQ(Shown(LevelMsgUI::NAME, "Content/BtnPlay"), c.play);
        EXPECT_EQ(Shown(LevelMsgUI::NAME, "Content/BtnTrial"), c.trial);
        EXPECT_EQ(Shown(LevelMsgUI::NAME, "Content/Vit"), c.play || c.trial);
        const auto* ui = game::UIManager::Instance().GetGameUIBase<LevelMsgUI>(LevelMsgUI::NAME);
        const wh::DropData* table =
            wh::ConfigManager::Instance().DropData->GetData(c.cleared ? Level(c.level)->AwardID : Level(c.level)->FirstAwardID);
        ASSERT_NE(table, nullptr);
        std::size_t listed = 0;
        for (const wh::DropPropData& entry : table->DropProp) {
            if (entry.PropType == wh::PropType::None) continue;
            const wh::DropPropData* shown = ui->Rewards().Entry(listed++);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->PropID, entry.PropID);
            EXPECT_EQ(shown->PropNum, std::max(1, entry.PropNum));
        }
        EXPECT_EQ(ui->RewardCount(), listed);
        game::UIManager::Instance().CloseGameUI(LevelMsgUI::NAME);
        game.StepSeconds(0.1);
    }
}

// Play pays the level's stamina and enters it; short of stamina it tips and
// stays; Trial enters a cleared level for free.
TEST(LevelMsgUI, PlayPaysTheLevelsStaminaAndTrialIsFree) {
    {
        GameHarness game{game::test::PastTheTutorial()};
        game.StepFrames(2);
        Player().FinishLevelID(1001);
        const int cost = Level(1002)->UseVit;

        Player().SetVitNum(cost - 1);
        game.Show(LevelMsgUI::NAME, wh::Args::Of(Level(1002)));
        game.Tap("MiddleCanvas/LevelMsgUI/Content/BtnPlay");
        EXPECT_EQ(Player().VitNum(), cost - 1);
        EXPECT_TRUE(game.IsShowing("HintUI"));
        EXPECT_TRUE(game.IsShowing(LevelMsgUI::NAME));

        Player().SetVitNum(cost);
        Player().GameType = game::EGameType::PVP;
        game.Tap("MiddleCanvas/LevelMsgUI/Content/BtnPlay");
        EXPECT_EQ(Player().VitNum(), 0);
        EXPECT_EQ(Player().GameType, game::EGameType::Level);
        game.StepSeconds(0.1);
        EXPECT_FALSE(game.IsShowing(LevelMsgUI::NAME));
    }
    GameHarness again{game::test::PastTheTutorial()};
    again.StepFrames(2);
    Player().FinishLevelID(1001);
    Player().SetVitNum(3);
    Player().GameType = game::EGameType::PVP;
    again.Show(LevelMsgUI::NAME, wh::Args::Of(Level(1001)));
    again.Tap("MiddleCanvas/LevelMsgUI/Content/BtnTrial");
    EXPECT_EQ(Player().VitNum(), 3) << "a replay is free";
    EXPECT_EQ(Player().GameType, game::EGameType::Level);
}

// A chapter reward is claimed once: the close grants exactly what the roll
// showed, a late video and a second show grant nothing more; the video
// doubles exactly what its roll showed.
TEST(ChapterAwardUI, TheRewardIsClaimedOnce) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    const int levels = wh::ConfigManager::Instance().ChapterData->GetData(1)->LevelNum;
    for (int i = 1; i <= levels; ++i) Player().FinishLevelID(1000 + std::uint32_t(i));
    ASSERT_EQ(Player().GetNeedChapterAward(), 1u);
    const double gems = Player().GemNum();
    game.Show(ChapterAwardUI::NAME);
    auto* ui = game::UIManager::Instance().GetGameUIBase<ChapterAwardUI>(ChapterAwardUI::NAME);
    ASSERT_TRUE(game.IsShowing(ChapterAwardUI::NAME));
    double shownGems = 0;
    for (const wh::DropPropData& r : ui->Shown())
        if (r.PropType == wh::PropType::Gem) shownGems += r.PropNum;
    ASSERT_GT(shownGems, 0) << "the chapter reward gives gems for sure";
    game.Tap("MiddleCanvas/ChapterAwardUI/Content/BtnGet");
    game.StepSeconds(3);
    EXPECT_EQ(Player().GetNeedChapterAward(), 0u);
    EXPECT_DOUBLE_EQ(Player().GemNum(), gems + shownGems);
    ui->GetRewarad(2);
    game::GameADManager::eventAwardVideoCallBack.Invoke("chapter");
    game.StepSeconds(3);
    EXPECT_DOUBLE_EQ(Player().GemNum(), gems + shownGems) << "no second claim";
    game.Show(ChapterAwardUI::NAME);
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.IsShowing(ChapterAwardUI::NAME)) << "nothing waits: it closes itself";

    // Another reward waiting: the video pays exactly what this roll shows, twice over.
    Player().mapData->needGetAward.push_back(1);
    const double before = Player().GemNum();
    game.Show(ChapterAwardUI::NAME);
    ASSERT_TRUE(game.IsShowing(ChapterAwardUI::NAME));
    double rolled = 0;
    for (const wh::DropPropData& r : ui->Shown())
        if (r.PropType == wh::PropType::Gem) rolled += r.PropNum;
    game::GameADManager::eventAwardVideoCallBack.Invoke("chapter");
    game.StepSeconds(3);
    EXPECT_DOUBLE_EQ(Player().GemNum(), before + 2 * rolled);
    EXPECT_EQ(Player().GetNeedChapterAward(), 0u);
    EXPECT_FALSE(game.IsShowing(ChapterAwardUI::NAME));
}

// The chapter reward roll: a rate of 10000 always drops, 0 never; amounts of
// 0 become 1.
TEST(ChapterRules, RewardRollByRate) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2); // the tables load at start-up
    auto& drops = *wh::ConfigManager::Instance().DropData;
    auto table = std::make_shared<wh::DropData>();
    table->ID = 987654;
    table->DropProp[0] = wh::DropPropData(wh::PropType::Gold, 0, 50);
    table->DropProp[0].PropRate = 10000;
    table->DropProp[1] = wh::DropPropData(wh::PropType::Gem, 0, 5);
    table->DropProp[1].PropRate = 0;
    table->DropProp[2] = wh::DropPropData(wh::PropType::Vit, 0, 0);
    table->DropProp[2].PropRate = 10000;
    drops.AddData(table);
    wh::Random random(3);
    for (int roll = 0; roll < 20; ++roll) {
        const auto rewards = game::chapter::RollChapterReward(987654, random);
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0].PropType, wh::PropType::Gold);
        EXPECT_EQ(rewards[0].PropNum, 50);
        EXPECT_EQ(rewards[1].PropType, wh::PropType::Vit);
        EXPECT_EQ(rewards[1].PropNum, 1);
    }
    EXPECT_TRUE(game::chapter::RollChapterReward(987655, random).empty()) << "no table, no reward";
}

// The map's Play opens the pop-up of the level to play next; the world map
// lists the chapters and its point leads through the chapter pop-up back to
// that chapter's map, with the settings button and resource bar away only
// while the world map is up.
TEST(WorldMapUI, FromTheMapToTheWorldAndBack) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    Player().FinishLevelID(1001);
    game.Show(FarLevelUI::NAME);
    game.Tap("BottomCanvas/FarLevelUI/BtnPlayPVE");
    game.StepFrames(1);
    ASSERT_TRUE(game.IsShowing(LevelMsgUI::NAME));
    EXPECT_EQ(game::UIManager::Instance().GetGameUIBase<LevelMsgUI>(LevelMsgUI::NAME)->Level()->ID, 1002u);
    game::UIManager::Instance().CloseGameUI(LevelMsgUI::NAME);
    game.StepSeconds(0.1);

    game.Tap("BottomCanvas/FarLevelUI/BtnMap");
    game.StepFrames(1);
    ASSERT_TRUE(game.IsShowing("WorldMapUI"));
    EXPECT_FALSE(game.IsShowing("ResourceUI"));
    EXPECT_TRUE(Shown("WorldMapUI", "ScrollViewMap/Viewport/Content/Chapter1/Occupy_Cur"));
    EXPECT_FALSE(Shown("WorldMapUI", "ScrollViewMap/Viewport/Content/Chapter2")) << "no row: no point";
    const wh::TapResult tap = game.Tap("BottomCanvas/WorldMapUI/ScrollViewMap/Viewport/Content/Chapter1/BtnCur");
    ASSERT_TRUE(tap) << tap.Reason;
    game.StepFrames(1);
    ASSERT_TRUE(game.IsShowing("ChapterMsgUI"));
    EXPECT_TRUE(Shown("ChapterMsgUI", "Content/BtnPlay"));
    EXPECT_FALSE(Shown("ChapterMsgUI", "Content/BtnOccpty"));
    game.Tap("MiddleCanvas/ChapterMsgUI/Content/BtnPlay");
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.IsShowing("ChapterMsgUI"));
    EXPECT_FALSE(game.IsShowing("WorldMapUI"));
    EXPECT_TRUE(game.IsShowing(FarLevelUI::NAME));
    EXPECT_TRUE(game.IsShowing("ResourceUI"));
}

// A chapter point and the chapter pop-up against the chapter in progress:
// a finished chapter offers Occupy, the current one Play, a later one only
// its locked button.
TEST(ChapterMsgUI, FinishedCurrentAndLaterChapters) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    Player().mapData->curChapterID = 2;
    const struct {
        std::uint32_t id;
        bool occupy, play, later;
    } cases[] = {{1, true, false, false}, {2, false, true, false}, {3, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        wh::ChapterData row = *wh::ConfigManager::Instance().ChapterData->GetData(1);
        row.ID = c.id;
        game.Show("ChapterMsgUI", wh::Args::Of(static_cast<const wh::ChapterData*>(&row)));
        EXPECT_EQ(Shown("ChapterMsgUI", "Content/BtnOccpty"), c.occupy);
        EXPECT_EQ(Shown("ChapterMsgUI", "Content/BtnPlay"), c.play);
        EXPECT_EQ(Shown("ChapterMsgUI", "Content/BtnUnOccpty"), c.later);
        game.Tap("MiddleCanvas/ChapterMsgUI/Content/BtnUnOccpty");
        if (c.later) {
            EXPECT_TRUE(game.IsShowing("ChapterMsgUI")) << "a later chapter's button does nothing";
        }
        game::UIManager::Instance().CloseGameUI("ChapterMsgUI");
        game.StepSeconds(0.1);
    }
}
