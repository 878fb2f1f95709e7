// The welfare section's daily claims, sign-in, prayers and date-keyed
// counters, and the welfare hints with their time windows.
#include <gtest/gtest.h>

#include "RewardTestWorld.h"
#include "../services/RecordingAnalytics.h"
#include "engine/platform/Clock.h"
#include "game/data/RedPointManager.h"
#include "game/framework/MessageID.h"

using game::PlayerDataWelfare;

// The fixture offers two views of the same section: Welfare() is the live object and WelfareFile()
// a copy read back from disk. Comparing them after a setter, with no explicit save in between,
// shows that the setter wrote the file itself.
class WelfareTest : public RewardTestWorld {
protected:
    PlayerDataWelfare& Welfare() { return *Player().welfareData; }
    PlayerDataWelfare WelfareFile() {
        auto saved = game::FileUtils::LoadFile<PlayerDataWelfare>(PlayerDataWelfare::SectionName);
        // EXPECT rather than ASSERT, because gtest's fatal checks need a void function; a failed
        // load is recorded and an empty section is returned.
        EXPECT_TRUE(saved.has_value());
        return saved ? *saved : PlayerDataWelfare{};
    }
};

TEST_F(WelfareTest, DailyGiftClaimedPerDayCountedOverAllDaysAndWrittenAtOnce) {
    Loaded();
    auto analytics = RecordingAnalytics::Install();
    const wh::DateTime today = wh::Clock::Now();
    EXPECT_EQ(Welfare().TimeKey(today, 3), "2026-03-01_3");
    EXPECT_FALSE(Welfare().GetWelfareDailyState(today, 3));
    Welfare().SetWelfareDailyState(today, 3);
    EXPECT_TRUE(Welfare().GetWelfareDailyState(today, 3));
    EXPECT_FALSE(Welfare().GetWelfareDailyState(today.AddDays(1), 3));
    // The clock has not moved; the day comes from the argument alone. The claimed state belongs to
    // one day and gift, while DailyGetCount is keyed by the gift id only, so the second day brings
    // gift 3 to 2.
    Welfare().SetWelfareDailyState(today.AddDays(1), 3);
    EXPECT_EQ(*Welfare().DailyGetCount.Find(3), 2);
    EXPECT_EQ(analytics->Lines, (std::vector<std::string>{"Welfare Welfare_type=daily Welfare_id=#3 claim_count=#1",
                                                           "Welfare Welfare_type=daily Welfare_id=#3 claim_count=#2"}));
    EXPECT_EQ(WelfareFile(), Welfare()) << "a claimed gift survives a forced stop";
}

TEST_F(WelfareTest, SignInDaysAreTakenOnceAndWrittenAtOnce) {
    Loaded();
    auto analytics = RecordingAnalytics::Install();
    Welfare().SetSignedDay(1);
    Welfare().SetSignedDay(1);
    Welfare().SetSignedDay(2);
    EXPECT_EQ(Welfare().SignedDayNum(), 2);
    EXPECT_TRUE(Welfare().GetSignedData(2));
    EXPECT_FALSE(Welfare().GetSignedData(3));
    EXPECT_EQ(analytics->Lines, (std::vector<std::string>{"Welfare Welfare_type=sign_in Welfare_id=#1 claim_count=#1",
                                                           "Welfare Welfare_type=sign_in Welfare_id=#2 claim_count=#1"}))
        << "a day taken twice is reported once";
    EXPECT_EQ(WelfareFile().SignedDay, (std::vector<std::uint32_t>{1, 2}));
}

// Starts at 23:30 so that a single hour's advance crosses midnight.
TEST_F(WelfareTest, DailyLimitsRestartEachLocalDayAndKeepOldDays) {
    ASSERT_TRUE(wh::Clock::SetManual("2026-03-01T23:30:00"));
    Loaded();
    struct Limit {
        const char* name;
        std::function<bool()> can;
        std::function<void()> use;
        int perDay;
    };
    // Each row pairs a check with the call that uses up one take. The limits of 5 and 3 are the
    // section's own, while the store limit is passed in by the caller, here 2 for entry 8. The
    // lambdas call Welfare() afresh each time.
    const Limit limits[] = {
        {"pray", [&] { return Welfare().CanFree(); }, [&] { Welfare().SetPrayFree(); }, 5},
        {"treasure", [&] { return Welfare().CanTreasure(); }, [&] { Welfare().SetTreasure(); }, 3},
        {"store", [&] { return Welfare().CanStoreFree(8, 2); }, [&] { Welfare().SetStoreFree(8); }, 2},
    };
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.name);
        for (int i = 0; i < l.perDay; ++i) {
            EXPECT_TRUE(l.can());
            l.use();
        }
        EXPECT_FALSE(l.can());
    }
    // 3600 seconds take 23:30 on 1 March to 00:30 on 2 March, so the counters are looked up under
    // a new date key and start from nothing.
    wh::Clock::Advance(3600);
    for (const Limit& l : limits)
        EXPECT_TRUE(l.can()) << l.name;
    // The entries of 1 March keep their full counts, so the restart comes from the changed key and
    // not from clearing the maps.
    EXPECT_EQ(*Welfare().PrayFreeCount.Find("PrayFree_2026-03-01"), 5);
    EXPECT_EQ(*Welfare().TreasureGetCount.Find("TreasureKey_2026-03-01"), 3);
    EXPECT_EQ(*Welfare().StoreFreeCount.Find("StoreFree_2026-03-01_8"), 2);
    EXPECT_EQ(WelfareFile(), Welfare()) << "each use is on disk at once";
}

TEST_F(WelfareTest, PendingPrayerIsKeptUntilGrantedAtStartUp) {
    Loaded();
    // Stores the outcome of a draw without granting it: the player gets nothing until
    // CheckLastPray runs.
    Welfare().SetLastPray({{wh::PropType::Gold, 0, 40}, {wh::PropType::Gem, 0, 3}});
    Restart(); // the draw was made, the game stopped before granting
    game::PlayerData& player = Loaded();
    ASSERT_EQ(player.welfareData->PrayDropData.size(), 2u);
    player.welfareData->CheckLastPray();
    EXPECT_EQ(player.GoldNum(), 40);
    EXPECT_EQ(player.GemNum(), 3);
    EXPECT_TRUE(player.welfareData->PrayDropData.empty());
    // The second start shows that the emptied list and the granted gold were both saved: a list
    // left on disk would be paid again and give 80 gold.
    Restart();
    game::PlayerData& again = Loaded();
    again.welfareData->CheckLastPray();
    EXPECT_EQ(again.GoldNum(), 40) << "granted once, not again after another start";
    EXPECT_TRUE(again.welfareData->PrayDropData.empty());
}

class WelfareHintTest : public WelfareTest {
protected:
    game::RedPointManager& Hints() { return *game::RedPointManager::Instance(); }
    // Adds a daily gift row whose claim window is given as "HH:MM" texts.
    void Gift(std::uint32_t id, const char* start, const char* end) {
        auto& row =
            AddTableRow<wh::WelfareDailyDataConfig, wh::WelfareDailyData>(tables.WelfareDailyData, id);
        row.AwardTime_Start = start;
        row.AwardTime_End = end;
    }
};

TEST_F(WelfareHintTest, TimeWindows) {
    Loaded();
    struct Window {
        const char* now;
        const char* start;
        const char* end;
        bool open;
    };
    // Both ends count as open to the minute: 14:00 is inside 12:00-14:00 and 14:01 is not. When
    // start and end share the current hour, the minutes decide, so 12:05 and 12:50 both miss
    // 12:15-12:45. A bound without minutes closes the window even at an hour that would fit.
    const Window cases[] = {
        {"2026-03-01T12:05:00", "12:15", "12:45", false}, // an in-hour window waits for its start
        {"2026-03-01T12:50:00", "12:15", "12:45", false}, {"2026-03-01T11:59:00", "12:00", "14:00", false},
        {"2026-03-01T12:00:00", "12:00", "14:00", true},  {"2026-03-01T13:59:00", "12:00", "14:00", true},
        {"2026-03-01T14:00:00", "12:00", "14:00", true},  {"2026-03-01T14:01:00", "12:00", "14:00", false},
        {"2026-03-01T13:00:00", "12", "14:00", false}, // malformed
    };
    for (const Window& w : cases) {
        ASSERT_TRUE(wh::Clock::SetManual(w.now));
        EXPECT_EQ(Hints().CheckTime(w.start, w.end), w.open) << w.now << " " << w.start << "-" << w.end;
    }
    // The clock went back before the last claim: nothing is open.
    ASSERT_TRUE(wh::Clock::SetManual("2026-03-05T13:00:00"));
    // This claim has to come after the table above, since a claim dated 5 March would close every
    // window tested on 1 March.
    Welfare().SetWelfareDailyState(wh::Clock::Now(), 9);
    ASSERT_TRUE(wh::Clock::SetManual("2026-03-04T13:00:00"));
    EXPECT_FALSE(Hints().CheckTime("12:00", "14:00"));
}

TEST_F(WelfareHintTest, DailyAndSignHintsFollowClaimsAndDaysPlayed) {
    ASSERT_TRUE(wh::Clock::SetManual("2026-03-01T12:30:00"));
    // At 12:30 only gift 1 is inside its window. Claiming it is therefore enough to clear the
    // daily hint, although gift 2 is still unclaimed.
    Gift(1, "12:00", "14:00");
    Gift(2, "18:00", "20:00");
    Loaded();
    MessageLog log({game::MessageID::REDPOINT_WELFADAILY, game::MessageID::REDPOINT_WELFASIGN});
    game::MessageCenter::Instance().RegisterObserver(log);
    // GameTime is the number of days played that the sign-in hint compares with the signed days.
    Player().taskData->GameTime = 2;
    Hints().UpdateWelfare();
    EXPECT_TRUE(Hints().WelfareDailyState);
    EXPECT_TRUE(Hints().WelfareSignState);
    Welfare().SetWelfareDailyState(wh::Clock::Now(), 1);
    Welfare().SetSignedDay(1);
    Hints().UpdateWelfare();
    EXPECT_TRUE(Hints().WelfareSignState) << "one day signed of two played";
    EXPECT_FALSE(Hints().WelfareDailyState);
    Welfare().SetSignedDay(2);
    Hints().UpdateWelfare();
    EXPECT_FALSE(Hints().WelfareSignState) << "signed days reach the days played";
    // Fourth update, with nothing changed since the third. Each hint went on once and off once,
    // which makes two messages apiece for four updates.
    Hints().UpdateWelfare();
    EXPECT_EQ(log.Count(game::MessageID::REDPOINT_WELFADAILY), 2) << "sent on change only";
    EXPECT_EQ(log.Count(game::MessageID::REDPOINT_WELFASIGN), 2);

    // With 40 days played, comparing 28 signed days with the days played alone would leave the
    // hint on, so this shows the cap.
    Player().taskData->GameTime = 40;
    for (std::uint32_t day = 3; day <= 28; ++day)
        Welfare().SetSignedDay(day);
    Hints().UpdateWelfareSign();
    EXPECT_FALSE(Hints().WelfareSignState) << "28 days is the whole calendar";
    // The log is a local object and the message centre is shared, so it must be taken off before
    // it goes out of scope.
    game::MessageCenter::Instance().RemoveObserver(log);
}
