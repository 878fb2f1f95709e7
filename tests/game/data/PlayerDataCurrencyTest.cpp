// Gold, gems and stamina, stamina regeneration on the local clock, rank and
// grade experience.
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/framework/CommonFunction.h"
#include "tests/game/data/PlayerDataRulesSupport.h"

using game::ETaskType;
using game::PlayerData;

namespace {

// Records the amounts each currency event carries, so a test can compare what listeners were told
// with what the player data ended up holding.
class Currency : public PlayerRulesFixture {
protected:
    std::vector<double> goldEvents, gemEvents, vitEvents;
    int rankEvents = 0;

    // Loads the player, hooks up the recorders and then forgets the writes made so far, so that
    // WrittenSections reports what the test itself caused. Call it once per test: subscribing
    // again on the same player would record each event twice.
    PlayerData& Ready() {
        PlayerData& p = Loaded();
        p.eventUpdateGold +=
            wh::Delegate<void(double, bool)>::Lambda([this](double n, bool) { goldEvents.push_back(n); });
        p.eventUpdateGem +=
            wh::Delegate<void(double, bool)>::Lambda([this](double n, bool) { gemEvents.push_back(n); });
        p.eventUpdateVit +=
            wh::Delegate<void(double, bool)>::Lambda([this](double n, bool) { vitEvents.push_back(n); });
        p.eventUpdateRankLevel += wh::Delegate<void()>::Lambda([this] { ++rankEvents; });
        ForgetWrites();
        return p;
    }
    /// Rank rows 1..`last`, each filled by `exp`.
    void Ranks(std::uint32_t last, std::int32_t exp) {
        // Both ends are included. Exp is the amount needed to leave that level, so the last row
        // matters too, although no level follows it.
        for (std::uint32_t level = 1; level <= last; ++level)
            AddTableRow<wh::RankDataConfig, wh::RankData>(tables.RankData, level).Exp = exp;
    }
    // Positive for a stamp in the past, negative for one in the future. The exact comparisons in
    // these tests work because the clock moves by Advance and not by itself.
    static double StampAge(const PlayerData& p) {
        return wh::Clock::Now().SecondsSince(p.baseData->DTLastTime);
    }
};

TEST_F(Currency, GoldAndGemsStopAtZeroCountGainsAndWriteTheBaseSection) {
    PlayerData& p = Ready();
    // Set directly in the base data, which raises no event; goldEvents below holds the spending
    // alone.
    p.baseData->GoldNum = 100;
    p.UpdateGold(-150, true);
    EXPECT_EQ(p.GoldNum(), 0);
    // The event carries the amount asked for, -150, and not the 100 that could really be taken.
    EXPECT_EQ(goldEvents, std::vector<double>{-150});
    EXPECT_TRUE(Counted().empty()); // spending counts nothing
    EXPECT_EQ(RedPoints(), (std::vector<std::string>{"soldier", "groupskill", "hero"}));
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{"PlayBaseData"});

    p.UpdateGemNum(30, false);
    EXPECT_EQ(p.GemNum(), 30);
    EXPECT_EQ(gemEvents, std::vector<double>{30});
    EXPECT_EQ(Counted(), (TaskCounts{{ETaskType::AllGem, 30}}));

    // The written file holds the new amounts: a forced stop keeps them.
    Restart();
    EXPECT_EQ(Loaded().GemNum(), 30);
    // Player() reads the instance that Loaded() on the line before has just brought back from
    // disk.
    EXPECT_EQ(Player().GoldNum(), 0);
}

TEST_F(Currency, GrantsPastThirtyTwoBitsNeitherWrapTheAmountNorTheTaskCount) {
    PlayerData& p = Ready();
    const std::int64_t big = 3'000'000'000; // beyond int32
    p.UpdateGold(big, false);
    p.UpdateGold(big, false);
    EXPECT_EQ(p.GoldNum(), 6'000'000'000.0);
    // The stored amount and the task count have different limits. Gold reaches the full
    // 6,000,000,000, while the count stops at the int32 maximum of 2,147,483,647, which the first
    // grant alone already exceeds.
    EXPECT_EQ(Counted(), (TaskCounts{{ETaskType::AllGold, std::numeric_limits<std::int32_t>::max()}}));
    p.UpdateGemNum(-big, false);
    EXPECT_EQ(p.GemNum(), 0);
}

TEST_F(Currency, StaminaHasNoUpperBoundAndStopsAtZero) {
    PlayerData& p = Ready();
    p.UpdateVitNum(40, false);
    // A fresh player starts with 50 stamina, so a grant of 40 gives 90. The limit of 50 holds for
    // regeneration, not for grants.
    EXPECT_EQ(p.VitNum(), 90);
    p.UpdateVitNum(-200, false);
    EXPECT_EQ(p.VitNum(), 0);
    EXPECT_EQ(vitEvents, (std::vector<double>{40, -200}));
    EXPECT_TRUE(Counted().empty());
    EXPECT_TRUE(RedPoints().empty());
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{"PlayBaseData"});
    // The setters cut off negative values themselves, apart from the clamping in the Update
    // methods.
    p.SetGoldNum(-3);
    p.SetVitNum(-3);
    EXPECT_EQ(p.GoldNum(), 0);
    EXPECT_EQ(p.VitNum(), 0);
}

struct StaminaCase {
    const char* name;
    std::int32_t vit;
    double elapsed; ///< seconds from the stamp to now; negative = stamp in the future
    std::int32_t expectedVit;
    double stampAge; ///< seconds from the new stamp to now
    bool written;    ///< the step gave points, so it wrote the base section
};

TEST_F(Currency, StaminaStepTable) {
    // A period is 300 seconds, and a step gives points only when more than one period has passed.
    // After 1000 seconds three periods are complete: the stamp moves by 900, leaving an age of
    // 100, and of the three points only two fit between 48 and 50. At 301 seconds one point is
    // given and 1 second stays on the stamp, so no waiting time is lost.
    const StaminaCase cases[] = {
        {"two of three points fit below 50", 48, 1000, 50, 100, true},
        {"exactly one period gives nothing", 48, 300, 48, 300, false},
        {"one second more gives a point", 48, 301, 49, 1, true},
        {"full stamina only moves the stamp", 60, 1000, 60, 100, false},
        {"at 50 the stamp moves too", 50, 600, 50, 0, false},
        {"many periods at once", 0, 300.0 * 20 + 7, 20, 7, true},
        {"a stamp in the future stops the step", 10, -5000, 10, -5000, false},
    };
    PlayerData& p = Ready();
    for (const StaminaCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so writes and events of the previous case must be cleared
        // before the next.
        ForgetWrites();
        vitEvents.clear();
        p.baseData->VitNum = c.vit;
        p.baseData->DTLastTime = wh::Clock::Now().AddSeconds(-c.elapsed);
        p.VitRecover();
        EXPECT_EQ(p.VitNum(), c.expectedVit);
        EXPECT_DOUBLE_EQ(StampAge(p), c.stampAge);
        // Several points in one step still raise a single event. A step that moves nothing but the
        // stamp raises none and writes nothing.
        EXPECT_EQ(vitEvents.size(), c.written ? 1u : 0u);
        EXPECT_EQ(!WrittenSections().empty(), c.written);
    }
}

TEST_F(Currency, PointsKeepComingEveryPeriodAndAfterARestart) {
    PlayerData& p = Ready();
    p.baseData->VitNum = 10;
    p.baseData->DTLastTime = wh::Clock::Now();
    // The stamp moves by the full period of 300, not to the present, so it is 1 second old
    // afterwards. Adding 298 gives 299, one more gives exactly 300, and only the next second
    // passes the limit.
    wh::Clock::Advance(301);
    p.VitRecover();
    EXPECT_EQ(p.VitNum(), 11);
    wh::Clock::Advance(298);
    p.VitRecover();
    EXPECT_EQ(p.VitNum(), 11);
    wh::Clock::Advance(1); // 300 s after the moved stamp: still nothing
    p.VitRecover();
    EXPECT_EQ(p.VitNum(), 11);
    wh::Clock::Advance(1);
    p.VitRecover();
    EXPECT_EQ(p.VitNum(), 12);

    // Closed for an hour: the missed points arrive with the load.
    p.SaveBaseData();
    Restart();
    // The clock moves between the restart and the load, so the hour counts as time away. With the
    // 1 second left over the stamp is 3601 seconds old: 12 periods, and 12 + 12 = 24.
    wh::Clock::Advance(3600);
    EXPECT_EQ(Loaded().VitNum(), 24);
}

TEST_F(Currency, ClockTurnedBackADayStopsRegeneration) {
    PlayerData& p = Ready();
    p.baseData->VitNum = 10;
    // After the hour below the stamp still lies 23 hours ahead. No points come, and the countdown
    // shows a whole period instead of a negative or huge time.
    p.baseData->DTLastTime = wh::Clock::Now().AddDays(1);
    wh::Clock::Advance(3600);
    p.VitRecover();
    EXPECT_EQ(p.VitNum(), 10);
    EXPECT_EQ(p.VitNeedTime(), 300);
}

TEST_F(Currency, VitNeedTimeCountsDownToTheNextPoint) {
    PlayerData& p = Ready();
    p.baseData->VitNum = 49;
    p.baseData->DTLastTime = wh::Clock::Now().AddSeconds(-10);
    EXPECT_EQ(p.VitNeedTime(), 290);
    // VitNeedTime uses the remainder within the period: 610 seconds are two periods and 10
    // seconds, so 290 are left, the same as at 10 seconds. At 50 stamina there is nothing to wait
    // for and it returns 0.
    p.baseData->DTLastTime = wh::Clock::Now().AddSeconds(-610);
    EXPECT_EQ(p.VitNeedTime(), 290);
    p.baseData->VitNum = 50;
    EXPECT_EQ(p.VitNeedTime(), 0);
}

TEST_F(Currency, RankExperienceOverTwoLevelsGivesOneTipTimerAndOneEvent) {
    Ranks(4, 100);
    PlayerData& p = Ready();
    const std::size_t timersBefore = game::Scheduler::Instance().TimerCount();
    // From level 1 the 250 points pay 100 for level 1 and 100 for level 2, and the remaining 50 do
    // not fill level 3. Both level-ups happen in one call, so event, analytics line and timer each
    // come once.
    p.AddRankExp(250, true);
    EXPECT_EQ(p.RankLevel(), 3u);
    EXPECT_EQ(p.RankExp(), 50);
    EXPECT_EQ(rankEvents, 1);
    EXPECT_EQ(analytics->Lines, std::vector<std::string>{"RankLevel current_rank=#3 level_change=#2"});
    EXPECT_EQ(game::Scheduler::Instance().TimerCount(), timersBefore + 1);
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{"PlayBaseData"});
    EXPECT_TRUE(p.NeedTipRankUp());

    // Without a level-up the event still comes, without analytics.
    p.AddRankExp(10, false);
    EXPECT_EQ(rankEvents, 2);
    EXPECT_EQ(analytics->Lines.size(), 1u);
}

TEST_F(Currency, TheLastRankKeepsItsExperience) {
    Ranks(2, 100);
    PlayerData& p = Ready();
    p.AddRankExp(100, false);
    ASSERT_EQ(p.RankLevel(), 2u);
    // With no row for level 3 the 450 points can buy nothing. They are kept in full, not cut to
    // the 100 of the last row.
    p.AddRankExp(450, false);
    EXPECT_EQ(p.RankLevel(), 2u);
    EXPECT_EQ(p.RankExp(), 450);
    EXPECT_EQ(rankEvents, 2);
}

TEST_F(Currency, RankWithoutItsRowChangesNothing) {
    PlayerData& p = Ready();
    // The capture must exist before the calls whose messages it is to hold. No rank or grade rows
    // were added, so the experience is dropped and an error is logged.
    wh::LogCapture log;
    p.AddRankExp(100, false);
    p.AddGradeExp(100, false);
    EXPECT_EQ(p.RankExp(), 0);
    EXPECT_EQ(p.GradeExp(), 0);
    EXPECT_EQ(rankEvents, 0);
    EXPECT_TRUE(log.Contains("no row for rank level 1", wh::LogLevel::Error));
}

TEST_F(Currency, RankTipOnlyWhenSomeoneListensAndRewardsWait) {
    Ranks(3, 100);
    PlayerData& p = Ready();
    p.AddRankExp(100, false);
    // Asking without a listener does not use up the tip: it still arrives below, from the timer
    // that AddRankExp started.
    p.UpdateRankLvUpTip(); // nobody listens: no screen
    EXPECT_TRUE(screens->Shown.empty());
    int tips = 0;
    p.eventNeedTipRankUp += wh::Delegate<void()>::Lambda([&] { ++tips; });
    Step(1.5); // the tip waits for the fly-in's roll-up delay
    EXPECT_EQ(tips, 0);
    Step(0.2);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(screens->Shown, std::vector<std::string>{"RankLevelUPUI"});
    // Taking the reward clears the pending tip, so the next request shows nothing although a
    // listener is now attached.
    p.GetRankLvUpAward(); // the reward of level 2 taken
    EXPECT_FALSE(p.NeedTipRankUp());
    p.UpdateRankLvUpTip();
    EXPECT_EQ(tips, 1);
}

TEST_F(Currency, GradeExperienceUsesTheRowsOfTheRankLevel) {
    AddTableRow<wh::GradeDataConfig, wh::GradeData>(tables.GradeData, 1).Exp = 100;
    AddTableRow<wh::GradeDataConfig, wh::GradeData>(tables.GradeData, 2).Exp = 1000;
    PlayerData& p = Ready();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> steps;
    p.eventUpdateGradeLevel += wh::Delegate<void(std::uint32_t, std::uint32_t)>::Lambda(
        [&](std::uint32_t a, std::uint32_t b) { steps.emplace_back(a, b); });
    // No rank rows exist in this test; grade experience reads the grade table alone. 50 of 100
    // brings no grade, but it is saved at once.
    p.AddGradeExp(50, false);
    EXPECT_TRUE(screens->Shown.empty());
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{"PlayBaseData"});
    p.AddGradeExp(100, false); // 150 >= 100: one grade, the rest measured against rank row 2
    EXPECT_EQ(p.baseData->GradeLV, 2u);
    EXPECT_EQ(p.GradeExp(), 50);
    EXPECT_EQ(p.RankLevel(), 1u);
    EXPECT_EQ(p.GradeLevel(), 1u); // the gate follows the rank, not the grade counter
    EXPECT_EQ(steps, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 2}}));
    ASSERT_EQ(screens->Shown, std::vector<std::string>{"GradeLevelUpUI"});
    // The screen receives the same old and new grade as the event, in that order.
    EXPECT_EQ(screens->ShownArgs[0].TryGet<std::uint32_t>(0), 1u);
    EXPECT_EQ(screens->ShownArgs[0].TryGet<std::uint32_t>(1), 2u);
}

TEST_F(Currency, DeveloperOperations) {
    // Six rows leave room for the jump to rank 5.
    Ranks(6, 100);
    PlayerData& p = Ready();
    p.AddGold();
    EXPECT_EQ(p.GoldNum(), 5000);
    p.SetRankLv1();
    EXPECT_EQ(p.RankLevel(), 2u);
    EXPECT_EQ(rankEvents, 1);
    p.SetRankLv();
    EXPECT_EQ(p.RankLevel(), 5u);
    // Brings the last rewarded rank up to the present one, 5.
    p.SetLastRankLv();
    EXPECT_EQ(p.RankLvUpLast(), 5);
}

} // namespace
