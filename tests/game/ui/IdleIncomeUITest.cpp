/*
 * Exercises the idle-income pop-ups by putting a known rate and an old collection stamp in place,
 * opening a screen, and comparing its labels and the player's gold with amounts worked out by
 * hand. The helpers and the screens meet in shared state: the player data, the rank row in the
 * config tables and the wh::Clock time. A harness has to be built before the helpers are used, and
 * rates, stamps and bonuses are set before the screen that shows them is opened. Moving the clock
 * ages a stamp, while stepping the game runs the frames in which a screen redraws or closes.
 * Rewarded videos are replaced by firing the ad manager's callback directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/services/GameADManager.h"
#include "game/services/GameADManagerSdk.h"
#include "game/ui/daily/IdleIncome.h"
#include "game/ui/daily/LigeanceRevenueUI.h"
#include "game/ui/daily/OnHookAwardUI.h"
#include "game/ui/daily/OnHookQuickUI.h"
#include "game/ui/daily/QuickGetUI.h"
#include "game/ui/home/GuideManager.h"
#include "support/GameHarness.h"

using game::IdleIncome;
using game::LigeanceRevenueUI;
using game::OnHookAwardUI;
using game::OnHookQuickUI;
using game::QuickGetUI;
using game::test::Shown;

namespace {

// Dereferences the existing player data without creating it, so a GameHarness must already be
// running in the test.
game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

// Reads the same clock that the tests advance or set by hand, in the unit of the revenue stamps.
// That unit is seconds: Now() - 30 * 60 is a stamp half an hour old.
std::uint64_t Now() {
    return game::CommonFunction::GetDateTime(wh::Clock::Now());
}

/// The rank row of the player's rank with these offline rates.
void OfflineRates(float gold, float goldCap, float exp = 0, float expCap = 0) {
    // Edits the config row in place, and only the row of the rank held at the time of the call. A
    // player who ranks up afterwards is on another row, which these rates do not touch. A failed
    // ASSERT_NE leaves this helper only; the calling test runs on.
    wh::RankData* row = wh::ConfigManager::Instance().RankData->GetData(Player().RankLevel());
    ASSERT_NE(row, nullptr);
    row->OnHoodGold = gold, row->MaxOnHoodGold = goldCap, row->OnHoodExp = exp, row->MaxOnHoodExp = expCap;
}

// Plays the part of a finished video: listeners get the placement name, then one frame runs so
// that the screen can react. No button is tapped, so this also reaches a screen whose video button
// is hidden.
void Video(GameHarness& game, const char* placement) {
    game::GameADManager::eventAwardVideoCallBack.Invoke(placement);
    game.StepFrames(1);
}

// The hint is a static that outlasts the tap that set it. A test expecting the same text twice has
// to clear it in between, or the old hint would pass for the new one.
std::string LastHint() {
    return game::CommonFunction::HintNeedShowInfo;
}

const std::string Award = "MiddleCanvas/OnHookAwardUI/Content/";

} // namespace

// The time to the cap is cap / rate in whole minutes: 600 / 10 = 60, 100 / 12.5 = 8, and 100 / 7 =
// 14.28 gives 14. A rate of 0 cannot be divided by, and the cap itself comes back as the minutes,
// here 100.
TEST(IdleIncome, RatesCapsAndTimeToCap) {
    const struct {
        float rate, cap;
        int minutes;
    } caps[] = {{10, 600, 60}, {12.5f, 100, 8}, {0, 100, 100}, {7, 100, 14}};
    for (const auto& c : caps) EXPECT_EQ(IdleIncome::TimeToCap(c.cap, c.rate), c.minutes) << c.rate;
    // The bonuses are fractions added to one: 10 * 1.2 = 12 a minute, and 600 * 1.5 = 900 for the
    // cap.
    IdleIncome income = IdleIncome::Make(10, 0.2f, 600, 0.5f);
    EXPECT_FLOAT_EQ(income.Per, 12);
    EXPECT_FLOAT_EQ(income.Limit, 900);
    EXPECT_EQ(IdleIncome::MinutesSince(1000, 900), 0.0f) << "clock set back: nothing accrued";
    EXPECT_FLOAT_EQ(IdleIncome::MinutesSince(0, 90), 1.5f);
}

// 10 gold a minute up to 600: 300 after 30 minutes, counting up each second,
// 600 from 60 minutes on and no more.
TEST(OnHookAwardUI, AccruesPerSecondUpToItsCap) {
    GameHarness game;
    game.StepFrames(2);
    OfflineRates(10, 600, 2, 60);
    Player().LastOnHoodRevenue = Now() - 30 * 60;
    game.Show(OnHookAwardUI::NAME);
    EXPECT_EQ(game.Text(Award + "Gold/TextGold"), "300");
    EXPECT_EQ(game.Text(Award + "Gold/TextPerSecondValue"), "Gold: 10/min");
    wh::Clock::Advance(5);
    game.StepSeconds(0.5);
    EXPECT_EQ(game.Text(Award + "Gold/TextGold"), "300") << "redrawn once a second";
    // Six seconds have now passed on the clock, which at 10 a minute is exactly one gold. The two
    // steps add up to 1.05 s, just past the one-second redraw.
    wh::Clock::Advance(1);
    game.StepSeconds(0.55);
    EXPECT_EQ(game.Text(Award + "Gold/TextGold"), "301");
    game.Tap(Award + "BtnClose");
    game.StepSeconds(0.1);

    Player().LastOnHoodRevenue = Now() - 60 * 60;
    game.Show(OnHookAwardUI::NAME);
    EXPECT_EQ(game.Text(Award + "Gold/TextGold"), "600");
    // The two caps work separately: an hour at 2 experience a minute would be 120, but its own cap
    // holds it at 60.
    EXPECT_EQ(game.Text(Award + "Exp/TextExp"), "60");
    wh::Clock::Advance(600);
    game.StepSeconds(2);
    EXPECT_EQ(game.Text(Award + "Gold/TextGold"), "600");
}

// A doubled claim truncates before doubling and pays the experience too;
// the stamp restarts and the pop-up closes. With nothing accrued the claim
// is refused and the stamp kept.
TEST(OnHookAwardUI, ClaimsTruncateThenMultiplyAndRefuseNothing) {
    GameHarness game;
    game.StepFrames(2);
    // The odd rate tells the two orders apart: 300.75 truncated and then doubled is 600, while
    // doubling first would give 601.5 and pay 601.
    OfflineRates(10.025f, 600, 2, 600);
    Player().LastOnHoodRevenue = Now() - 30 * 60; // 300.75 gold, 60 experience
    game.Show(OnHookAwardUI::NAME);
    auto* ui = game::UIManager::Instance().GetGameUIBase<OnHookAwardUI>(OnHookAwardUI::NAME);
    EXPECT_NEAR(ui->Gold().Cur, 300.75f, 0.01f);
    const double gold = Player().GoldNum();
    const double exp = Player().RankExp();
    const std::uint32_t rank = Player().RankLevel();
    // One callback serves every placement, so the screen has to check the name and leave other
    // videos alone.
    Video(game, "territory"); // another pop-up's video
    EXPECT_EQ(Player().GoldNum(), gold);
    Video(game, "offline");
    EXPECT_EQ(Player().GoldNum(), gold + 600);
    // The 120 experience can carry the player into the next rank, where the experience is no
    // longer the old sum; a higher rank therefore counts as paid too.
    EXPECT_TRUE(Player().RankExp() == exp + 120 || Player().RankLevel() > rank);
    EXPECT_EQ(Player().LastOnHoodRevenue, Now());
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.IsShowing(OnHookAwardUI::NAME));

    // The claim has just restarted the stamp, so the reopened pop-up has nothing accrued to give.
    game.Show(OnHookAwardUI::NAME);
    const std::uint64_t stamp = Player().LastOnHoodRevenue;
    ASSERT_TRUE(game.Tap(Award + "BtnGet"));
    EXPECT_EQ(Player().GoldNum(), gold + 600);
    EXPECT_EQ(LastHint(), game::CommonFunction::GetConstString(94));
    EXPECT_EQ(Player().LastOnHoodRevenue, stamp);
    EXPECT_TRUE(game.IsShowing(OnHookAwardUI::NAME));
}

// A passive bonus of 0.2 on the offline gold rate: 10 becomes 12, a quick
// collection 1200 becomes 1440.
TEST(OnHookAwardUI, RateBonusRaisesRateAndQuickCollection) {
    GameHarness game;
    game.StepFrames(2);
    OfflineRates(10, 600);
    Player().mGroupSkillBonus.mAddSpeedOfflineGlodSale = 0.2f;
    game.Show(OnHookAwardUI::NAME);
    EXPECT_EQ(game.Text(Award + "Gold/TextPerSecondValue"), "Gold: 12/min");
    EXPECT_EQ(game.Text(Award + "Gold/TextPerSecondAdd"), "Income bonus: +2");
    game.Show(OnHookQuickUI::NAME);
    // A quick collection is worth 120 minutes of the rate: 12 * 120 = 1440 with the bonus, 10 *
    // 120 = 1200 without it, which the label shortens to 1.2K.
    EXPECT_FLOAT_EQ(game::UIManager::Instance().GetGameUIBase<OnHookQuickUI>(OnHookQuickUI::NAME)->CurRevenue(),
                    1440);
    Player().mGroupSkillBonus.mAddSpeedOfflineGlodSale = 0;
    game.Tap("MiddleCanvas/OnHookQuickUI/Content/BtnClose");
    game.StepSeconds(0.1);
    game.Show(OnHookQuickUI::NAME);
    EXPECT_EQ(game.Text("MiddleCanvas/OnHookQuickUI/Content/Gold/TextGold"), "1.2K");
}

// Closing during guide 7 reopens guide 7; outside it nothing is asked.
TEST(OnHookAwardUI, CloseDuringGuideSevenReopensIt) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(OnHookAwardUI::NAME);
    game.Tap(Award + "BtnClose");
    game.StepSeconds(0.1);
    EXPECT_FALSE(game::GuideManager::Instance().InGuide);
    Player().SetCurGuideID(7);
    game.Show(OnHookAwardUI::NAME);
    // A tap beside the pop-up has to take the same closing path as BtnClose, guide check included.
    wh::UiTestDriver::TapAt(game.World(), {20.0f, 20.0f}); // the background
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.IsShowing(OnHookAwardUI::NAME));
    EXPECT_TRUE(game::GuideManager::Instance().InGuide) << "guide 7 opened again";
}

// Nine quick collections a day: the first free, then videos with 8 down to 1
// left, then only the end button (text 22); the next day starts again.
TEST(OnHookQuickUI, ButtonsOverADay) {
    GameHarness game;
    game.StepFrames(2);
    OfflineRates(10, 600, 1, 100);
    game::GameADManagerSdk::Existing()->DeveloperBypass = true; // a video is always ready
    const std::string q = "MiddleCanvas/OnHookQuickUI/Content/";
    game.Show(OnHookQuickUI::NAME);
    EXPECT_EQ(game.Text(q + "TextTimesValue"), "9");
    EXPECT_TRUE(Shown(OnHookQuickUI::NAME, "Content/BtnGet"));
    EXPECT_FALSE(Shown(OnHookQuickUI::NAME, "Content/BtnGetAD"));
    const double gold = Player().GoldNum();
    ASSERT_TRUE(game.Tap(q + "BtnGet"));
    EXPECT_EQ(Player().GoldNum(), gold + 1200);
    EXPECT_TRUE(game.IsShowing(OnHookQuickUI::NAME)) << "stays open";
    EXPECT_EQ(game.Text(q + "TextTimesValue"), "8");
    EXPECT_FALSE(Shown(OnHookQuickUI::NAME, "Content/BtnGet"));
    EXPECT_TRUE(Shown(OnHookQuickUI::NAME, "Content/BtnGetAD"));
    // Eight videos use up what the free collection left of the nine, each paying the same 1200.
    for (int i = 0; i < 8; ++i) Video(game, "fastOffline");
    EXPECT_EQ(Player().GoldNum(), gold + 9 * 1200);
    EXPECT_EQ(game.Text(q + "TextTimesValue"), "0");
    EXPECT_FALSE(Shown(OnHookQuickUI::NAME, "Content/BtnGetAD"));
    EXPECT_TRUE(Shown(OnHookQuickUI::NAME, "Content/BtnEnd"));
    Video(game, "fastOffline"); // a tenth video pays nothing
    EXPECT_EQ(Player().GoldNum(), gold + 9 * 1200);
    ASSERT_TRUE(game.Tap(q + "BtnEnd"));
    EXPECT_EQ(LastHint(), game::CommonFunction::GetConstString(22));
    game.Tap(q + "BtnClose");
    game.StepSeconds(0.1);

    // The pop-up was closed before the clock moves, so the new day's count is checked on a fresh
    // opening.
    wh::Clock::SetManual("2026-01-02T09:00:00");
    game.Show(OnHookQuickUI::NAME);
    EXPECT_EQ(game.Text(q + "TextTimesValue"), "9");
    EXPECT_TRUE(Shown(OnHookQuickUI::NAME, "Content/BtnGet"));
    EXPECT_FALSE(Shown(OnHookQuickUI::NAME, "Content/BtnEnd"));
}

// With no territory the territory pop-ups pay nothing and toast text 94 on
// both buttons; the quick count is not used up.
TEST(QuickGetUI, NoTerritoryPaysNothing) {
    GameHarness game;
    game.StepFrames(2);
    // No territory is expressed as a base revenue of 0.
    Player().BaseAllRevenue = 0;
    const double gold = Player().GoldNum();
    for (const char* screen : {QuickGetUI::NAME, LigeanceRevenueUI::NAME}) {
        SCOPED_TRACE(screen);
        // An hour has passed since the last collection, so a payout of nothing comes from the
        // missing territory and not from a fresh stamp.
        Player().LastOccupyRevenue = Now() - 3600;
        game.Show(screen);
        const std::string c = std::string("MiddleCanvas/") + screen + "/Content/";
        for (const char* button : {"BtnGet", std::string(screen) == QuickGetUI::NAME ? "BtnGetAD" : "BtnRewardAD"}) {
            // A button that the screen keeps hidden cannot be tapped and is passed over; the hint
            // is checked for those on show.
            if (!Shown(screen, std::string("Content/") + button)) continue;
            game::CommonFunction::HintNeedShowInfo.clear();
            ASSERT_TRUE(game.Tap(c + button)) << button;
            EXPECT_EQ(LastHint(), game::CommonFunction::GetConstString(94)) << button;
        }
        EXPECT_EQ(Player().GoldNum(), gold);
        EXPECT_TRUE(game.IsShowing(screen));
    }
    EXPECT_EQ(Player().CanGetRevenueQuickTimes(), 9);

    // With territory the quick collection pays 120 minutes of it.
    game.Tap("MiddleCanvas/LigeanceRevenueUI/Content/BtnClose");
    // Both pop-ups were left open by the loop. They are closed in reverse order, the last one
    // opened first, and each gets a few frames to go away before the next tap.
    game.StepSeconds(0.1);
    game.Tap("MiddleCanvas/QuickGetUI/Content/BtnClose");
    game.StepSeconds(0.1);
    Player().BaseAllRevenue = 5;
    game.Show(QuickGetUI::NAME);
    ASSERT_TRUE(game.Tap("MiddleCanvas/QuickGetUI/Content/BtnGet"));
    // 5 a minute for 120 minutes is 600, and this time the collection does use up one of the nine.
    EXPECT_EQ(Player().GoldNum(), gold + 600);
    EXPECT_EQ(Player().CanGetRevenueQuickTimes(), 8);
}
