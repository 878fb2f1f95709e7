#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerData.h"
#include "game/data/PlayerDataWelfare.h"
#include "game/framework/CommonFunction.h"
#include "game/services/GameADManager.h"
#include "game/ui/economy/TreasureBoxUI.h"
#include "game/ui/home/CommonBtnUI.h"
#include "support/GameHarness.h"

using game::CommonBtnUI;
using game::TreasureBoxUI;

namespace {

constexpr const char* TimePath = "MiddleCanvas/CommonBtnUI/Guide5_0/GiftBox/GiftClose/TextGiftBoxTime";

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

std::int64_t Now() {
    return std::int64_t(game::CommonFunction::GetDateTime(wh::Clock::Now()));
}

/// A player at `rank` on guide `guide`, the top buttons shown afresh.
void Home(GameHarness& game, std::uint32_t rank, int guide) {
    Player().baseData->RankLV = rank;
    Player().baseData->RankLvUpLast = std::int32_t(rank);
    Player().SetCurGuideID(guide);
    game::UIManager::Instance().CloseGameUI(CommonBtnUI::NAME);
    game.StepFrames(1);
    game.Show(CommonBtnUI::NAME);
}

std::vector<std::string> Texts(const std::vector<wh::DropPropData>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(std::to_string(int(e.PropType)) + ":" + std::to_string(e.PropID) + "x" +
                      std::to_string(e.PropNum));
    return out;
}

} // namespace

// The wait is counted in signed seconds: a claim time in the future waits
// in full, one more than 10800 s ago is ready at once.
TEST(CommonBtnUI, TreasureWaitAndCountdownText) {
    const std::int64_t now = 1'800'000'000;
    const struct {
        std::int64_t claimed, wait;
    } cases[] = {{now, 10800}, {now - 3600, 7200}, {now + 500, 10800}, {now - 10801, -1}, {0, 10800 - now}};
    for (const auto& c : cases) EXPECT_EQ(CommonBtnUI::TreasureWait(c.claimed, now), c.wait) << c.claimed;
    EXPECT_EQ(CommonBtnUI::CountDownText(10799), "179:59");
    EXPECT_EQ(CommonBtnUI::CountDownText(59), "00:59");
    EXPECT_EQ(CommonBtnUI::CountDownText(6000 * 60), "6000:00") << "minutes are not capped";
}

// A box just claimed waits 10800 s: "179:59" after the first second, one
// second less a second later; the wait holds whatever the guide id, and a
// tap while waiting only says so.
TEST(CommonBtnUI, TreasureCountdownForEveryGuideOnceUnlocked) {
    for (const int guide : {3, 9}) {
        SCOPED_TRACE(guide);
        GameHarness game;
        game.StepFrames(2);
        Player().SetTreasureTime();
        Home(game, 9, guide);
        auto* buttons = game::UIManager::Instance().GetGameUIBase<CommonBtnUI>(CommonBtnUI::NAME);
        ASSERT_NE(buttons, nullptr);
        EXPECT_TRUE(buttons->CountingDown());
        EXPECT_EQ(game.Text(TimePath), "179:59");
        EXPECT_FALSE(game::test::Shown(CommonBtnUI::NAME, "Guide5_0/GiftBox/GiftOpen"));
        game.StepSeconds(1.0);
        EXPECT_EQ(game.Text(TimePath), "179:58");
        ASSERT_TRUE(game.Tap("MiddleCanvas/CommonBtnUI/Guide5_0/GiftBox"));
        EXPECT_FALSE(game.IsShowing(TreasureBoxUI::NAME));
        EXPECT_TRUE(game.LogContains(game::CommonFunction::GetConstString(CommonBtnUI::NotReadyText)));
    }
}

// Below its grade the box shows its lock and no countdown; a box never
// claimed is ready at once and opens the treasure screen.
TEST(CommonBtnUI, TreasureLockAndReadyBox) {
    GameHarness game;
    game.StepFrames(2);
    Home(game, 1, 9);
    EXPECT_TRUE(game::test::Shown(CommonBtnUI::NAME, "Guide5_0/GiftBox/BtnLockTreasure"));
    EXPECT_EQ(game.Text(TimePath), "");
    Home(game, 9, 9);
    EXPECT_FALSE(game::test::Shown(CommonBtnUI::NAME, "Guide5_0/GiftBox/BtnLockTreasure"));
    EXPECT_TRUE(game::test::Shown(CommonBtnUI::NAME, "Guide5_0/GiftBox/GiftOpen"));
    ASSERT_TRUE(game.Tap("MiddleCanvas/CommonBtnUI/Guide5_0/GiftBox"));
    EXPECT_TRUE(game.IsShowing(TreasureBoxUI::NAME));
}

// The box's contents are rolled once: closing and reopening shows the same
// prizes, a special entry included (picked once and kept with the box). A
// claim by video pays every entry three times, counts one box for the day
// and restarts the wait; the next box is a new roll.
TEST(TreasureBoxUI, RolledOnceClaimedOnce) {
    GameHarness game;
    game.StepFrames(2);
    Home(game, 9, 9);
    const auto& special = *wh::ConfigManager::Instance().SpecialDropData;
    const wh::SpecialDropData* group = nullptr;
    for (const wh::SpecialDropData* row : special.GetDataList())
        if (row->AllCount > 1) {
            group = row;
            break;
        }
    ASSERT_NE(group, nullptr);
    // A stored box with a special entry (group id = its first row's id - 1).
    wh::Preferences::SetString("key_Treasure_DropProps", std::to_string(group->ID - 1) + ",8,2:0,1,500");

    game.Show(TreasureBoxUI::NAME);
    auto* box = game::UIManager::Instance().GetGameUIBase<TreasureBoxUI>(TreasureBoxUI::NAME);
    const std::vector<std::string> first = Texts(box->Shown());
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(box->Shown()[0].PropType, wh::PropType::Special);
    EXPECT_EQ(box->Shown()[0].PropNum, 2);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(game.Tap("MiddleCanvas/TreasureBoxUI/Content/BtnClose"));
        game.StepSeconds(0.1);
        ASSERT_FALSE(game.IsShowing(TreasureBoxUI::NAME));
        game.Show(TreasureBoxUI::NAME);
        EXPECT_EQ(Texts(box->Shown()), first) << "reopening cannot draw another prize";
    }
    EXPECT_TRUE(game::test::Shown(TreasureBoxUI::NAME, "Content/DropParent"));

    const double gold = Player().GoldNum();
    game::GameADManager::eventAwardVideoCallBack.Invoke(std::string("replenish")); // another screen's
    EXPECT_EQ(Player().GoldNum(), gold);
    game::GameADManager::eventAwardVideoCallBack.Invoke(std::string(TreasureBoxUI::Placement));
    game::GameADManager::eventAwardVideoCallBack.Invoke(std::string(TreasureBoxUI::Placement));
    EXPECT_EQ(Player().GoldNum(), gold + 3 * 500) << "three times, once";
    EXPECT_EQ(Player().welfareData->TreasureGetCount.size(), 1u);
    EXPECT_EQ(Player().GetTreasureTime(), std::uint64_t(Now()));
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.IsShowing(TreasureBoxUI::NAME));
    EXPECT_EQ(game.Text(TimePath), "179:59") << "the claim restarts the wait";
    EXPECT_FALSE(wh::Preferences::HasKey("key_Treasure_DropProps") &&
                 wh::Preferences::GetString("key_Treasure_DropProps").find(",8,") != std::string::npos);
}
