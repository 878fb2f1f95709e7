// The result screen: drops scaled by the placing's rate, the cups and place
// texts, an arena result paid once (or three times after the video), a
// chapter loss that pays nothing, a chapter win that shows what the level
// already granted, and the strengthen shortcut to the promote hub.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleScreenSupport.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/battle/GameOverUI.h"
#include "support/DesignRows.h"

using namespace game;
using game::test::FakeChapterLevel;
using game::test::Shown;

namespace {

constexpr std::uint32_t Drop = 9101;

GameOverUI* Result() {
    return UIManager::Instance().GetGameUIBase<GameOverUI>(GameOverUI::NAME);
}

wh::DropPropData Entry(wh::PropType type, std::uint32_t id, int num, int rate) {
    wh::DropPropData e(type, id, num);
    e.PropRate = rate;
    return e;
}

/// 101 gold always, 1 gem always, 10 of item 2 always, 500 gold never; the
/// player's rank drops it after an arena match.
const wh::DropData& BattleDrop() {
    auto& tables = wh::ConfigManager::Instance();
    auto& drop = AddTableRow<wh::DropDataConfig, wh::DropData>(tables.DropData, Drop);
    drop.DropProp[0] = Entry(wh::PropType::Gold, 0, 101, 10000);
    drop.DropProp[1] = Entry(wh::PropType::Gem, 0, 1, 10000);
    drop.DropProp[2] = Entry(wh::PropType::Prop, 2, 10, 10000);
    drop.DropProp[3] = Entry(wh::PropType::Gold, 0, 500, 0);
    tables.RankData->GetData(PlayerData::Existing()->RankLevel())->BattleDrop = Drop;
    return drop;
}

struct ResultScreen {
    ResultScreen() {
        Game.StepFrames(2);
        BattleDrop();
    }
    PlayerData& Player() { return *PlayerData::Existing(); }
    void ShowResult(EGameType type, bool win, std::uint32_t second) {
        Player().GameType = type;
        if (Game.IsShowing(GameOverUI::NAME)) UIManager::Instance().CloseGameUI(GameOverUI::NAME);
        Game.StepFrames(1);
        Game.Show(GameOverUI::NAME, wh::Args{win, second});
        ASSERT_TRUE(Game.IsShowing(GameOverUI::NAME));
    }
    GameHarness Game{test::PastTheTutorial(5)};
};

} // namespace

// Rate 0.5 halves every amount, drops no items and nothing whose half is below 1.
TEST(GameOverUI, ARateBelowOneScalesAmountsAndDropsNoItems) {
    ResultScreen s;
    s.ShowResult(EGameType::PVP, true, 1);
    GameOverUI* ui = Result();
    ASSERT_TRUE(ui);
    const struct {
        float Rate;
        std::vector<wh::DropPropData> Expected;
    } cases[] = {
        {0.5f, {wh::DropPropData(wh::PropType::Gold, 0, 50)}},
        {1.0f, {Entry(wh::PropType::Gold, 0, 101, 10000), Entry(wh::PropType::Gem, 0, 1, 10000),
                Entry(wh::PropType::Prop, 2, 10, 10000)}},
        {2.0f, {Entry(wh::PropType::Gold, 0, 202, 10000), Entry(wh::PropType::Gem, 0, 2, 10000),
                Entry(wh::PropType::Prop, 2, 20, 10000)}},
    };
    for (const auto& c : cases) {
        ui->ShowDrop(wh::ConfigManager::Instance().DropData->GetData(Drop), c.Rate);
        std::vector<wh::DropPropData> got = ui->Entries();
        for (auto& e : got) e.PropRate = 0;
        std::vector<wh::DropPropData> want = c.Expected;
        for (auto& e : want) e.PropRate = 0;
        EXPECT_EQ(got, want) << c.Rate;
        EXPECT_EQ(ui->dropCount(), int(want.size()));
    }
    ui->ShowDrop(nullptr, 1);
    EXPECT_EQ(ui->dropCount(), 0) << "a missing table rolls nothing";
}

// Places 1 to 3 have their cups; from 4 on the plain cup with "4th place" ...
TEST(GameOverUI, EachPlacingShowsItsCup) {
    ResultScreen s;
    const struct {
        std::uint32_t Placing;
        const char* Cup;
        const char* Text;
    } cases[] = {{1, "Succed_1", nullptr}, {2, "Succed_2", nullptr}, {3, "Succed_3", nullptr},
                 {4, "Succed_4", "4th place"}, {12, "Succed_4", "12th place"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Placing);
        s.ShowResult(EGameType::PVP, false, c.Placing);
        EXPECT_TRUE(Result()->isWin()) << "every arena placing is paid as a win";
        EXPECT_TRUE(Shown(GameOverUI::NAME, "Success"));
        EXPECT_FALSE(Shown(GameOverUI::NAME, "Fail"));
        for (const char* cup : {"Succed_0", "Succed_1", "Succed_2", "Succed_3", "Succed_4"})
            EXPECT_EQ(Shown(GameOverUI::NAME, std::string("Success/") + cup), std::string(cup) == c.Cup) << cup;
        if (c.Text) {
            EXPECT_EQ(s.Game.Text("MiddleCanvas/GameOverUI/Success/Succed_4/Text_result"), c.Text);
        }
        EXPECT_TRUE(Shown(GameOverUI::NAME, "Reward")) << "the placing rolled gold";
    }
}

// Home pays the rolled drops once; the video pays them three times; a
// video of another placement pays nothing here.
TEST(GameOverUI, AnArenaResultPaysOnceOrThreeTimesAfterTheVideo) {
    ResultScreen s;
    const float rate1 = wh::ConfigManager::Instance().RankDropRateData->GetData(1)->DropRate;
    const double share = std::floor(101 * rate1);
    s.ShowResult(EGameType::PVP, true, 1);
    double gold = s.Player().GoldNum();
    GameADManager::eventAwardVideoCallBack.Invoke("chapter");
    EXPECT_EQ(s.Player().GoldNum(), gold);
    EXPECT_TRUE(s.Game.IsShowing(GameOverUI::NAME));
    ASSERT_TRUE(s.Game.Tap("MiddleCanvas/GameOverUI/BtnHome"));
    EXPECT_EQ(s.Player().GoldNum(), gold + share);
    EXPECT_FALSE(s.Game.IsShowing(GameOverUI::NAME));
    Result()->GetDrop(1);
    EXPECT_EQ(s.Player().GoldNum(), gold + share) << "paid once";

    s.ShowResult(EGameType::PVP, true, 1);
    gold = s.Player().GoldNum();
    GameADManager::eventAwardVideoCallBack.Invoke("arena");
    EXPECT_EQ(s.Player().GoldNum(), gold + 3 * share);
    EXPECT_FALSE(s.Game.IsShowing(GameOverUI::NAME));
}

// A chapter level pays when its result is decided: the screen shows the
// win's drops without paying them again, the video adds two shares, and a
// loss pays nothing at all.
TEST(GameOverUI, AChapterResultNeverPaysTwiceAndALossPaysNothing) {
    ResultScreen s;
    FakeChapterLevel level;
    level.Drops = {wh::DropPropData(wh::PropType::Gold, 0, 100)};

    s.ShowResult(EGameType::Level, false, Drop);
    EXPECT_TRUE(Shown(GameOverUI::NAME, "Fail"));
    EXPECT_FALSE(Shown(GameOverUI::NAME, "Reward"));
    EXPECT_EQ(Result()->dropCount(), 0);
    double gold = s.Player().GoldNum();
    ASSERT_TRUE(s.Game.Tap("MiddleCanvas/GameOverUI/BtnHome"));
    EXPECT_EQ(s.Player().GoldNum(), gold) << "a loss pays nothing";

    s.ShowResult(EGameType::Level, true, Drop);
    EXPECT_TRUE(Shown(GameOverUI::NAME, "Success/Succed_0"));
    EXPECT_EQ(Result()->dropCount(), 1);
    gold = s.Player().GoldNum();
    ASSERT_TRUE(s.Game.Tap("MiddleCanvas/GameOverUI/BtnHome"));
    EXPECT_EQ(s.Player().GoldNum(), gold) << "the level paid already";

    s.ShowResult(EGameType::Level, true, Drop);
    gold = s.Player().GoldNum();
    GameADManager::eventAwardVideoCallBack.Invoke("main");
    EXPECT_EQ(s.Player().GoldNum(), gold + 200) << "the video's two more shares";
}

// After a lost level, "Get stronger" opens the promote hub; its shortcut
// leaves the battle for the page it names.
TEST(GameOverUI, TheStrengthenButtonLeadsThroughThePromoteHub) {
    ResultScreen s;
    FakeChapterLevel level;
    s.Player().baseData->RankLV = 6;
    s.ShowResult(EGameType::Level, false, Drop);
    ASSERT_TRUE(s.Game.Tap("MiddleCanvas/GameOverUI/Fail/BtnBetter"));
    s.Game.StepFrames(1);
    ASSERT_TRUE(s.Game.IsShowing("PromoteUI"));
    ASSERT_TRUE(s.Game.Tap("MiddleCanvas/PromoteUI/Content/BtnHero"));
    s.Game.StepSeconds(0.2);
    EXPECT_FALSE(s.Game.IsShowing("PromoteUI"));
    EXPECT_FALSE(s.Game.IsShowing(GameOverUI::NAME));
    EXPECT_TRUE(s.Game.IsShowing("HeroUI"));

    s.Player().baseData->RankLV = 5;
    s.ShowResult(EGameType::Level, false, Drop);
    ASSERT_TRUE(s.Game.Tap("MiddleCanvas/GameOverUI/Fail/BtnBetter"));
    s.Game.StepFrames(1);
    EXPECT_FALSE(s.Game.IsShowing("PromoteUI")) << "locked below its rank";
    EXPECT_TRUE(s.Game.IsShowing(GameOverUI::NAME));
}
