// The chapter round as a player plays it: the home's chapter tab, the map's
// Play, the level pop-up's Play, the loading, the level itself (the armies on
// their own AI), the result and back home; the win, its drops and the
// level's completion are granted once and are still there after a restart.
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/EconomyTables.h"
#include "game/ConfigScripts/RewardTables.h"
#include "game/battle/PVELevel.h"
#include "game/battle/PastTheTutorial.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/battle/ChapterLevelLink.h"
#include "game/ui/battle/GameOverUI.h"
#include "game/ui/chapter/LevelMsgUI.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

using namespace game;

namespace {

constexpr std::uint32_t FirstLevel = 1001;
/// A player some ranks past the tutorial: the chapter tab is open at home.
constexpr std::uint32_t Rank = 9;

GameHarnessOptions Options(const std::filesystem::path& dir) {
    GameHarnessOptions o = test::PastTheTutorial(3);
    o.dataDir = dir;
    auto past = o.setup;
    o.setup = [past] {
        if (past) past();
        auto load = StartupSequence::Bind(StartupEntry::PlayerData, {});
        StartupSequence::Bind(StartupEntry::PlayerData, [load] {
            if (load) load();
            PlayerData* player = PlayerData::Existing();
            if (!player || !player->baseData || player->RankLevel() >= Rank) return;
            player->baseData->RankLV = Rank;
            player->SetRankLvUpLast(std::int32_t(Rank)); // no rank-up pop-up for ranks never played
        });
    };
    return o;
}

/// What the player holds of every kind a level drop can pay in.
struct Holdings {
    double Gold = 0, Gem = 0;
    std::map<std::uint32_t, int> Props;

    static Holdings Of(const PlayerData& player, const std::vector<wh::DropPropData>& drops) {
        Holdings h{player.GoldNum(), player.GemNum(), {}};
        for (const wh::DropPropData& d : drops)
            if (d.PropType == wh::PropType::Prop) h.Props[d.PropID] = player.GetPropNum(d.PropID);
        return h;
    }
    /// These holdings plus `drops` paid `times` over.
    Holdings Plus(const std::vector<wh::DropPropData>& drops, int times) const {
        Holdings h = *this;
        for (const wh::DropPropData& d : drops) {
            if (d.PropType == wh::PropType::Gold) h.Gold += double(d.PropNum) * times;
            if (d.PropType == wh::PropType::Gem) h.Gem += double(d.PropNum) * times;
            if (d.PropType == wh::PropType::Prop) h.Props[d.PropID] += d.PropNum * times;
        }
        return h;
    }
};

void ExpectHolds(const Holdings& actual, const Holdings& expected, const char* when) {
    EXPECT_EQ(actual.Gold, expected.Gold) << when;
    EXPECT_EQ(actual.Gem, expected.Gem) << when;
    EXPECT_EQ(actual.Props, expected.Props) << when;
}

} // namespace

TEST(ChapterFlow, HomeToLevelToResultAndHomeWithTheWinPaidOnceAndSaved) {
    wh::test::TempFolder folder;
    std::vector<wh::DropPropData> drops, possibleKinds;
    Holdings after;
    {
        GameHarness game{Options(folder.Path())};
        game.StepFrames(3);
        ASSERT_TRUE(game.IsShowing("BottomBarUI")) << "the home";
        PlayerData& player = *PlayerData::Existing();
        ASSERT_EQ(player.GetCurLevelID(FirstLevel / 1000), FirstLevel) << "a fresh chapter";
        const int vit = player.VitNum();
        const wh::LevelData* row = wh::ConfigManager::Instance().LevelData->GetData(FirstLevel);
        ASSERT_TRUE(row);
        ASSERT_GE(vit, row->UseVit);

        // Home → the chapter tab → the map's Play → the level pop-up's Play.
        wh::TapResult tap = game.Tap("BottomCanvas/BottomBarUI/Bar/Pve");
        ASSERT_TRUE(tap) << tap.Reason;
        game.StepFrames(1);
        ASSERT_TRUE(game.IsShowing("FarLevelUI")) << "the chapter tab is open at this rank";
        tap = game.Tap("BottomCanvas/FarLevelUI/BtnPlayPVE");
        ASSERT_TRUE(tap) << tap.Reason;
        game.StepFrames(1);
        ASSERT_TRUE(game.IsShowing(LevelMsgUI::NAME));
        PVELevel& level = PVELevel::Instance();
        level.Unattended = true; // the story and the dialogues are read through
        tap = game.Tap("MiddleCanvas/LevelMsgUI/Content/BtnPlay");
        ASSERT_TRUE(tap) << tap.Reason;
        game.StepFrames(1);
        EXPECT_EQ(player.VitNum(), vit - row->UseVit) << "Play takes the level's stamina";
        EXPECT_EQ(player.GameType, EGameType::Level);

        // The loading, then the level with its HUD.
        ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("GameUI") && level.PlayStarted(); }, 20))
            << "loading, then play";
        EXPECT_TRUE(game.StepUntil([&] { return !game.IsShowing("LoadingUI"); }, 3)) << "the loading goes";
        EXPECT_EQ(level.LevelID(), FirstLevel);
        EXPECT_EQ(game.Text("BottomCanvas/GameUI/Top/LevelTitle/TextTitle"), row->LevelNameText())
            << "the HUD shows the level's name";
        // The screens see the level through their link: its targets, in the HUD's terms, and its price.
        ChapterLevelLink* link = ChapterLevelLink::Current();
        ASSERT_TRUE(link) << "the game installs its chapter level link";
        const std::vector<ChapterTarget> targets = link->LevelTarget();
        ASSERT_EQ(targets.size(), level.LevelTarget().size());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            EXPECT_EQ(targets[i].TargetType, std::int32_t(level.LevelTarget()[i].TargetType));
            EXPECT_EQ(targets[i].GroupName, level.LevelTarget()[i].GroupName);
        }
        EXPECT_EQ(link->UseVit(), row->UseVit);
        EXPECT_EQ(link->LevelID(), FirstLevel);
        EXPECT_FALSE(link->IsFirst()) << "nothing decided yet";
        const wh::DropData* table = wh::ConfigManager::Instance().DropData->GetData(row->FirstAwardID);
        ASSERT_TRUE(table);
        const std::vector<wh::DropPropData> possible(table->DropProp.begin(), table->DropProp.end()); // every kind the first clear may pay
        const Holdings before = Holdings::Of(player, possible);

        // The level to its end: the win is recorded the moment it is decided.
        ASSERT_TRUE(game.StepUntil([&] { return level.Result().Decided; }, level.GameTime + 10)) << "decided";
        ASSERT_TRUE(level.Result().Won) << "the first level is won on the armies' own AI";
        EXPECT_TRUE(level.Result().FirstClear);
        drops = level.Result().Drops;
        ASSERT_FALSE(drops.empty()) << "a first clear pays";
        const Holdings paid = Holdings::Of(player, possible);
        ExpectHolds(paid, before.Plus(drops, 1), "paid once when decided");
        EXPECT_GT(player.GetCurLevelID(FirstLevel / 1000), FirstLevel) << "the level counts as finished";
        EXPECT_TRUE(link->IsFirst());
        EXPECT_EQ(link->GrantedDrops().size(), drops.size());

        ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing(GameOverUI::NAME); }, 5)) << "the result";
        auto* result = UIManager::Instance().GetGameUIBase<GameOverUI>(GameOverUI::NAME);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->Entries().size(), drops.size()) << "the result lists what the level paid";
        for (std::size_t i = 0; i < drops.size(); ++i) {
            EXPECT_EQ(result->Entries()[i].PropID, drops[i].PropID);
            EXPECT_EQ(result->Entries()[i].PropNum, drops[i].PropNum);
        }

        ASSERT_TRUE(game.Tap("MiddleCanvas/GameOverUI/BtnHome"));
        ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("BottomBarUI"); }, 5)) << "back home";
        EXPECT_EQ(GameState::RunningController(), nullptr);
        EXPECT_FALSE(game.IsShowing("GameUI"));
        game.StepSeconds(2);
        after = Holdings::Of(player, possible);
        ExpectHolds(after, paid, "Home pays nothing a second time");
        possibleKinds = possible;
        game.Quit();
    }
    GameHarness again{Options(folder.Path())};
    again.StepFrames(3);
    PlayerData* player = PlayerData::Existing();
    ASSERT_TRUE(player);
    EXPECT_GT(player->GetCurLevelID(FirstLevel / 1000), FirstLevel) << "the clear was saved";
    ExpectHolds(Holdings::Of(*player, possibleKinds), after, "the drops were saved");
}
