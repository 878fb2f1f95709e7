// Chapter progress and income, quick claims across midnight, the treasure
// and store preferences.
#include <gtest/gtest.h>

#include "RewardTestWorld.h"
#include "engine/platform/Clock.h"
#include "game/framework/CommonFunction.h"

// Lays two chapters over RewardTestWorld. Level ids are chapter * 1000 + number, and a chapter's
// LevelNum tells which level is its last.
class PlayerDataMapTest : public RewardTestWorld {
protected:
    void SetUp() override {
        RewardTestWorld::SetUp();
        // Chapter 1: four levels, 1002 and 1004 occupiable; chapter 2: two levels.
        Chapter(1, 4, 100.0f);
        Chapter(2, 2, 50.0f);
        // The incomes of 1001 and 1003 are set though neither can be occupied; counted by mistake,
        // they would show up in BaseAllRevenue.
        Level(1001, 0, 7.0f);
        Level(1002, 1, 5.0f);
        Level(1003, 0, 9.0f);
        Level(1004, 1, 2.0f);
        Level(2001, 1, 3.0f);
        Level(2002, 1, 4.0f);
    }
    void Chapter(std::uint32_t id, int levels, float revenue) {
        auto& row = AddTableRow<wh::ChapterDataConfig, wh::ChapterData>(tables.ChapterData, id);
        row.LevelNum = levels;
        row.Revenue = revenue;
    }
    void Level(std::uint32_t id, int occupy, float revenue) {
        auto& row = AddTableRow<wh::LevelDataConfig, wh::LevelData>(tables.LevelData, id);
        row.CanOccupy = occupy;
        row.Revenue = revenue;
    }
    // Reads the section from disk again, so comparisons see what was written and not the object in
    // memory. A missing file fails the test and yields an empty section, rather than reading
    // through an empty optional.
    game::PlayerDataMap MapFile() {
        auto saved = game::FileUtils::LoadFile<game::PlayerDataMap>(game::PlayerDataMap::SectionName);
        EXPECT_TRUE(saved.has_value());
        return saved ? *saved : game::PlayerDataMap{};
    }
};

TEST_F(PlayerDataMapTest, NewPlayerStartsAtTheFirstLevel) {
    game::PlayerData& player = Loaded();
    EXPECT_EQ(player.GetCurLevelID(1), 1001u);
    // Chapter 2 has not been reached, and 0 says so.
    EXPECT_EQ(player.GetCurLevelID(2), 0u);
    EXPECT_EQ(player.BaseAllRevenue, 0.0f);
}

TEST_F(PlayerDataMapTest, LevelProgressOnlyGrowsAndTheLastLevelMovesTheChapter) {
    game::PlayerData& player = Loaded();
    struct Step {
        std::uint32_t finished;
        std::uint32_t best;    ///< chapter 1's highest finished level afterwards
        std::uint32_t chapter; ///< current chapter afterwards
        float revenue;
    };
    // Income follows two rules. An unfinished chapter pays its finished occupiable levels: 1002
    // gives 5. Finishing 1004 replaces that by the chapter's own 100, not 100 + 5 + 2; then 2001
    // adds 3 and gives 103.
    const Step steps[] = {
        {1001, 1001, 1, 0.0f},                            // not occupiable
        {1003, 1003, 1, 0.0f},                            // skips ahead; not occupiable
        {1002, 1003, 1, 5.0f},                            // 1003 then 1002 keeps 1003; 1002 is occupied
        {1004, 1004, 2, 100.0f},                          // the last level: the whole chapter's income
        {2001, 1004, 2, 103.0f}, {1002, 1004, 2, 103.0f}, // replaying an old chapter changes nothing
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.finished);
        player.FinishLevelID(s.finished);
        EXPECT_EQ(*player.mapData->chapterData.Find(1), s.best);
        EXPECT_EQ(player.GetCurChapterID(), s.chapter);
        EXPECT_FLOAT_EQ(player.BaseAllRevenue, s.revenue);
        EXPECT_EQ(MapFile(), *player.mapData) << "written at once";
    }
    EXPECT_EQ(player.GetCurLevelID(2), 2002u);
    EXPECT_EQ(player.GetNeedChapterAward(), 1u);
    EXPECT_TRUE(player.GetChapterAward(1));
    // The first call took the chapter off the list of rewards owed, so it cannot be taken twice.
    EXPECT_FALSE(player.GetChapterAward(1));
    EXPECT_EQ(player.GetNeedChapterAward(), 0u);
    EXPECT_TRUE(MapFile().needGetAward.empty()) << "taking the reward is written at once";

    player.FinishLevelID(2002);
    EXPECT_EQ(player.GetCurChapterID(), 3u) << "one past the last chapter";
    // Both chapters now pay their own figure, 100 + 50.
    EXPECT_FLOAT_EQ(player.BaseAllRevenue, 150.0f);
}

TEST_F(PlayerDataMapTest, QuickClaimsStopAtNineAndRestartAtLocalMidnight) {
    // One hour before midnight, so the Advance(3600) below lands exactly on the next day.
    ASSERT_TRUE(wh::Clock::SetManual("2026-03-01T23:00:00"));
    game::PlayerData& player = Loaded();
    player.LoadRevenueQuickTimes();
    player.LoadOnHookQuickTimes();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(player.CanGetRevenueQuickTimes(), 9 - i);
        player.SetRevenueQuickTimes();
    }
    EXPECT_EQ(player.CanGetRevenueQuickTimes(), 0);
    player.SetOnHookQuickTimes();
    // The two kinds of claim count apart: one on-hook claim leaves 8 while the revenue claims are
    // used up.
    EXPECT_EQ(player.CanGetOnHookQuickTimes(), 8);
    // The day is part of the key, which is how a new date starts from zero. The on-hook key has no
    // underscore before the date; saved counts are found under these exact spellings.
    EXPECT_EQ(wh::Preferences::GetInt("key_RevenueQuick_Time_2026-03-01"), 9);
    EXPECT_EQ(wh::Preferences::GetInt("key_OnHookQuick_Time2026-03-01"), 1);

    // A forced stop (the preference store dropped unsaved) keeps the counts:
    // the gold of each quick claim is on disk already.
    wh::Preferences::Open(dir);
    // Zeroing the count in memory makes the reload prove itself: 0 claims left can only come from
    // the stored 9.
    player.curRevenueCount = 0;
    player.LoadRevenueQuickTimes();
    EXPECT_EQ(player.CanGetRevenueQuickTimes(), 0);

    wh::Clock::Advance(3600);
    EXPECT_EQ(player.CanGetRevenueQuickTimes(), 9) << "a new day, no write needed";
    EXPECT_EQ(player.CanGetOnHookQuickTimes(), 9);
    player.SetRevenueQuickTimes();
    EXPECT_EQ(wh::Preferences::GetInt("key_RevenueQuick_Time_2026-03-02"), 1);
    EXPECT_EQ(wh::Preferences::GetInt("key_RevenueQuick_Time_2026-03-01"), 9) << "old days are kept";
}

TEST_F(PlayerDataMapTest, TimestampsAndStoreCountersInThePreferences) {
    game::PlayerData& player = Loaded();
    // Stamps count in seconds, as the + 90 after Advance(90) shows below.
    const std::uint64_t now = game::CommonFunction::GetDateTime(wh::Clock::Now());
    EXPECT_EQ(player.LastOccupyRevenue, now) << "absent at the first load: reset to now";
    int occupy = 0;
    player.eventUpdateOccupyRevenue += wh::Delegate<void()>::Lambda([&] { ++occupy; });
    player.ResetLastOccupyRevenue();
    EXPECT_EQ(occupy, 1);
    EXPECT_EQ(wh::Preferences::GetString("key_LastOccupyRevenue"), std::to_string(now));

    // Moves the clock off the saved stamp; without this, reading it back and resetting to now
    // would look the same.
    wh::Clock::Advance(90);
    player.LoadLastOccupyRevenue();
    EXPECT_EQ(player.LastOccupyRevenue, now) << "present: read back";
    wh::Preferences::SetString("key_LastOnHoodRevenue", "not a time");
    player.LoadLastOnHoodRevenue();
    EXPECT_EQ(player.LastOnHoodRevenue, now + 90) << "a damaged stamp counts as absent";

    // 0 means that no time has been stored yet.
    EXPECT_EQ(player.GetTreasureTime(), 0u);
    player.SetTreasureTime();
    EXPECT_EQ(player.GetTreasureTime(), now + 90);
    EXPECT_EQ(player.GetStoreBuyTime(7), 0u);
    player.SetStoreBuyTime(7);
    EXPECT_EQ(player.GetStoreBuyTime(7), now + 90);
    player.SetStoreGiftBagCount(7);
    player.SetStoreGiftBagCount(7);
    EXPECT_EQ(player.GetStoreGiftBagCount(7), 2);
    EXPECT_EQ(wh::Preferences::GetInt("key_StoreBuyCount_7"), 2);
    wh::Preferences::Open(dir); // a forced stop: stamps and gift-bag counts were written at once
    EXPECT_EQ(player.GetTreasureTime(), now + 90);
    EXPECT_EQ(player.GetStoreGiftBagCount(7), 2);
    // Positions are kept by the first argument: setting 1 leaves 2 at its default of 0.
    player.SetStoreWealPos(1, 305);
    EXPECT_EQ(player.GetStoreWealPos(1), 305u);
    EXPECT_EQ(player.GetStoreWealPos(2), 0u);
}
