// The rank-up, grade-up and promote pop-ups: pending rank-ups shown one
// after another with their rolled rewards, the plain block, a missing rank
// row skipped, the unlock list of a grade-up and the hub's shortcuts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/IObserver.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/store/GradeLevelUpUI.h"
#include "game/ui/store/RankLevelUPUI.h"
#include "game/ui/home/BottomBarUI.h"
#include "support/DesignRows.h"
#include "support/GameHarness.h"

using game::GradeLevelUpUI;
using game::PromoteUI;
using game::RankLevelUPUI;

namespace {

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

/// Counts the guide-update messages.
struct GuideCounter : game::IObserver {
    int count = 0;
    void OnRegister() override {}
    void OnRemove() override {}
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{game::MessageID::GUIDE_UPDATEGUIDE};
    }
    void NotificationHandle(std::uint32_t, const wh::Args&) override { ++count; }
};

/// Rank rows 1 and 2 give drop 9001 (100 gold always, a gem entry of
/// count 0 always, nothing never); rank row 2 gives nothing.
void RankTable() {
    auto& tables = wh::ConfigManager::Instance();
    auto& drop = AddTableRow<wh::DropDataConfig, wh::DropData>(tables.DropData, 9001);
    drop.DropProp[0] = wh::DropPropData(wh::PropType::Gold, 0, 100);
    drop.DropProp[0].PropRate = 10000;
    drop.DropProp[1] = wh::DropPropData(wh::PropType::Gem, 0, 0);
    drop.DropProp[1].PropRate = 10000;
    drop.DropProp[2] = wh::DropPropData(wh::PropType::Gem, 0, 500);
    drop.DropProp[2].PropRate = 0;
    tables.RankData->GetData(1)->AwardID = 9001;
    tables.RankData->GetData(2)->AwardID = 0;
}

RankLevelUPUI* RankUp() {
    return game::UIManager::Instance().GetGameUIBase<RankLevelUPUI>(RankLevelUPUI::NAME);
}

struct Listening {
    Listening() { Player().eventNeedTipRankUp += wh::Delegate(this, &Listening::Heard); }
    ~Listening() {
        if (game::PlayerData* p = game::PlayerData::Existing())
            p->eventNeedTipRankUp -= wh::Delegate(this, &Listening::Heard);
    }
    void Heard() {}
};

} // namespace

// Two ranks at once: rank 2 with the reward of row 1, taken; 0.1 s later
// rank 3, whose row-2 reward is none: the plain block, acknowledged on
// show. Only after the last does the guide update go out.
TEST(RankLevelUPUI, TwoRanksAtOnceThenThePlainBlock) {
    GameHarness game;
    game.StepFrames(2);
    RankTable();
    GuideCounter guide;
    game::MessageCenter::Instance().RegisterObserver(guide);
    Listening bar;
    Player().baseData->RankLV = 3;
    Player().SetRankLvUpLast(1);
    const double gold = Player().GoldNum(), gems = Player().GemNum();
    Player().UpdateRankLvUpTip();
    game.StepFrames(1);
    ASSERT_TRUE(game.IsShowing(RankLevelUPUI::NAME));
    EXPECT_TRUE(RankUp()->RewardBlock());
    EXPECT_EQ(game.Text("MiddleCanvas/RankLevelUPUI/Reward/IconRank/Text_Level"),
              std::to_string(wh::ConfigManager::Instance().RankData->GetData(2)->Level));
    ASSERT_EQ(RankUp()->Shown().size(), 2u) << "rate 10000 always, 0 never";
    EXPECT_EQ(RankUp()->Shown()[1].PropNum, 1) << "a count below 1 is granted as 1";
    ASSERT_TRUE(game.Tap("MiddleCanvas/RankLevelUPUI/Reward/BtnGet"));
    EXPECT_EQ(Player().GoldNum(), gold + 100);
    EXPECT_EQ(Player().GemNum(), gems + 1);
    EXPECT_EQ(Player().RankLvUpLast(), 2);
    EXPECT_EQ(guide.count, 0);

    game.StepSeconds(0.15);
    ASSERT_TRUE(game.IsShowing(RankLevelUPUI::NAME));
    EXPECT_FALSE(RankUp()->RewardBlock());
    EXPECT_EQ(Player().RankLvUpLast(), 3) << "acknowledged on show";
    const auto& rank3 = *wh::ConfigManager::Instance().RankData->GetData(3);
    EXPECT_EQ(game.Text("MiddleCanvas/RankLevelUPUI/Nomal/Text_CurRank"),
              rank3.Name() + std::to_string(rank3.Level));
    ASSERT_TRUE(game.Tap("MiddleCanvas/RankLevelUPUI/Nomal/BtnClose"));
    EXPECT_EQ(guide.count, 1);
    game.StepSeconds(0.15);
    EXPECT_FALSE(game.IsShowing(RankLevelUPUI::NAME));
    game::MessageCenter::Instance().RemoveObserver(guide);
}

// The video takes the reward three times; a missing rank row is skipped
// with a log line and the next pending rank-up still shows.
TEST(RankLevelUPUI, VideoTripleAndAMissingRowIsSkipped) {
    GameHarness game;
    game.StepFrames(2);
    RankTable();
    Listening bar;
    Player().baseData->RankLV = 2;
    Player().SetRankLvUpLast(0); // no rank row 0: its rank-up cannot be shown
    Player().UpdateRankLvUpTip();
    game.StepFrames(2);
    EXPECT_TRUE(game.LogContains("RankLevelUPUI: no rank row 0", wh::LogLevel::Error));
    EXPECT_EQ(Player().RankLvUpLast(), 1);
    game.StepSeconds(0.15);
    ASSERT_TRUE(game.IsShowing(RankLevelUPUI::NAME));
    EXPECT_TRUE(RankUp()->RewardBlock());
    const double gold = Player().GoldNum();
    game::GameADManager::eventAwardVideoCallBack.Invoke(std::string("chapter"));
    EXPECT_EQ(Player().GoldNum(), gold);
    game::GameADManager::eventAwardVideoCallBack.Invoke(std::string(RankLevelUPUI::Placement));
    EXPECT_EQ(Player().GoldNum(), gold + 300);
    EXPECT_EQ(Player().RankLvUpLast(), 2);
    game.StepFrames(1);
    EXPECT_FALSE(game.IsShowing(RankLevelUPUI::NAME));
}

// A grade-up that unlocks only rows with icon "0" shows the level and an
// empty list; the close opens the due rate-the-app offer instead of the
// guide update, which goes out otherwise.
TEST(GradeLevelUpUI, UnlockListAndClose) {
    GameHarness game;
    game.StepFrames(2);
    auto& unlock = wh::ConfigManager::Instance().UnlockData;
    AddTableRow<wh::UnlockDataConfig, wh::UnlockData>(unlock, 9001).UnlockLevel = 900;
    unlock->GetData(9001)->Icon = "0";
    auto& shown = AddTableRow<wh::UnlockDataConfig, wh::UnlockData>(unlock, 9002);
    shown.UnlockLevel = 901;
    shown.Icon = "icon_store";
    shown.UnlockTip_EN = "The store opens";
    GuideCounter guide;
    game::MessageCenter::Instance().RegisterObserver(guide);

    game.Show(GradeLevelUpUI::NAME, wh::Args::Of(std::uint32_t{899}, std::uint32_t{900}));
    auto* grade = game::UIManager::Instance().GetGameUIBase<GradeLevelUpUI>(GradeLevelUpUI::NAME);
    EXPECT_TRUE(grade->Rows().empty());
    EXPECT_EQ(game.Text("TopCanvas/GradeLevelUpUI/Content/LevelBG/Text_Level"),
              std::to_string(Player().GradeLevel()));
    game.Show(GradeLevelUpUI::NAME, wh::Args::Of(std::uint32_t{899}, std::uint32_t{901})); // again while open
    ASSERT_EQ(grade->Rows().size(), 1u);
    EXPECT_EQ(grade->Rows()[0]->ID, 9002u);

    game::BottomBarUI::NeedOpenGotoMarket = true; // the rate offer is due once
    ASSERT_TRUE(game.Tap("TopCanvas/GradeLevelUpUI/BtnClose"));
    EXPECT_FALSE(game.IsShowing(GradeLevelUpUI::NAME));
    EXPECT_EQ(guide.count, 0);
    EXPECT_TRUE(game.IsShowing("GotoMarketUI"));
    EXPECT_FALSE(game::BottomBarUI::NeedOpenGotoMarket);
    game.Show(GradeLevelUpUI::NAME, wh::Args::Of(std::uint32_t{899}, std::uint32_t{900}));
    ASSERT_TRUE(game.Tap("TopCanvas/GradeLevelUpUI/BtnClose"));
    EXPECT_EQ(guide.count, 1);
    game::MessageCenter::Instance().RemoveObserver(guide);
}

// Each shortcut names its page for the bottom bar and closes the hub.
TEST(PromoteUI, ShortcutsNameTheBottomBarPage) {
    GameHarness game;
    game.StepFrames(2);
    const struct {
        const char* button;
        const char* page;
    } cases[] = {{"BtnHero", "HeroUI"},
                 {"BtnSoldier", "SoldierUI"},
                 {"BtnGroupSkill", "GroupSkillUI"},
                 {"BtnEquip", "EquipUI"}};
    for (const auto& c : cases) {
        game.Show(PromoteUI::NAME);
        ASSERT_TRUE(game.IsShowing(PromoteUI::NAME)) << c.button;
        ASSERT_TRUE(game.Tap(std::string("MiddleCanvas/PromoteUI/Content/") + c.button)) << c.button;
        game.StepSeconds(0.1);
        // The equipment page lives on the hero tab.
        EXPECT_TRUE(game.IsShowing(c.page) || (std::string(c.page) == "EquipUI" && game.IsShowing("HeroUI")))
            << c.page;
        EXPECT_FALSE(game.IsShowing(PromoteUI::NAME)) << c.button;
    }
}
