// Tasks on a set clock: opening, counting by type, claiming, successors, the
// daily reset at midnight and on resume, liveness chests, pages and texts.
#include <gtest/gtest.h>

#include <functional>

#include "RewardTestWorld.h"
#include "engine/platform/Clock.h"
#include "game/data/TaskManager.h"
#include "game/framework/MessageID.h"
#include "game/ui/home/BottomBarUI.h"
#include "game/ui/progression/GroupSkillUI.h"
#include "game/ui/progression/HeroUI.h"
#include "game/ui/progression/SoldierUI.h"
#include "support/ScreenRecorder.h"

using game::ETaskState;
using game::ETaskType;
using game::PlayerDataTask;
using game::TaskManager;

namespace {

// Runs the task manager against a handful of rows per test, with the wall clock, game time and
// scheduler all moved by hand. A test adds its rows first, then calls Start(), which loads the
// player and lets the manager build its task lists and run the first daily reset. From there it
// feeds progress with UpdateTaskType, or changes player data and calls UpdateTaskFinish, claims
// with GetTaskAward, and reads the resulting state from the player's task data. Time-dependent
// tests move the clock before ticking the scheduler or resuming, because the daily check compares
// dates.
constexpr std::uint32_t GoldDrop = 500;
constexpr std::uint32_t GemDrop = 501;

} // namespace

// Adds task rows, reward drops and start-up to the reward world. State is read back in two ways:
// StateOf() and Tasks() look at the live player data, while TaskFile() loads the saved section,
// which shows whether a claim reached the disk.
class TaskManagerTest : public RewardTestWorld {
protected:
    void SetUp() override {
        // The base clears the tables and sets its own morning time, so the clock and the drops
        // below have to come after it.
        RewardTestWorld::SetUp();
        // Two hours before midnight, so that a few hours of sleep cross into the next day.
        ASSERT_TRUE(wh::Clock::SetManual("2026-03-01T22:00:00"));
        Drop(GoldDrop, {Entry(wh::PropType::Gold, 0, 100)});
        Drop(GemDrop, {Entry(wh::PropType::Gem, 0, 5)});
        TaskManager::RegisterEntryPoints();
    }

    // Adds a task row to the table its id belongs to: below 10000 main, below 20000 daily,
    // anything above achievement. With the defaults it has no predecessor, gives no liveness and
    // grants 100 gold. The row is returned so that a test can change a field before Start(), as
    // with GradeLv = 5 for a task that waits for a rank.
    wh::BaseTaskData& Row(std::uint32_t id, ETaskType type, int target, std::uint32_t pre = 0,
                          int liveness = 0, std::uint32_t award = GoldDrop) {
        wh::BaseTaskData* row = nullptr;
        if (id < 10000)
            row = &AddTableRow<wh::MainTaskDataConfig, wh::MainTaskData>(tables.MainTaskData, id);
        else if (id < 20000)
            row = &AddTableRow<wh::DailyTaskDataConfig, wh::DailyTaskData>(tables.DailyTaskData, id);
        else
            row = &AddTableRow<wh::AchievementDataConfig, wh::AchievementData>(tables.AchievementData, id);
        row->TargetType = static_cast<int>(type);
        row->TargetNum = target;
        row->PreID = pre;
        row->Liveness = liveness;
        row->AwardID = award;
        // Rank 1 is met by a fresh save, so by default only the predecessor can keep a task
        // locked.
        row->GradeLv = 1;
        row->Des_EN = "{0}/{1}";
        return *row;
    }

    // Loads the player before asking for the manager, whose Initialize() works on the player's
    // task data. Rows have to be in the tables by then. A reference kept from here must not be
    // used after Restart(), which drops the World.
    TaskManager& Start() {
        Loaded();
        TaskManager* tasks = TaskManager::Instance();
        EXPECT_NE(tasks, nullptr);
        tasks->Initialize();
        return *tasks;
    }
    // Looks the player up on each call instead of keeping a reference, so it also holds after
    // Restart().
    PlayerDataTask& Tasks() { return *Player().taskData; }
    ETaskState StateOf(std::uint32_t id) {
        auto task = Tasks().FindTask(id);
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns one. A task that is not listed fails the test here and reads as
        // Lock.
        EXPECT_NE(task, nullptr) << id;
        return task ? task->State : ETaskState::Lock;
    }
    PlayerDataTask TaskFile() {
        auto saved = game::FileUtils::LoadFile<PlayerDataTask>(PlayerDataTask::SectionName);
        EXPECT_TRUE(saved.has_value());
        return saved ? std::move(*saved) : PlayerDataTask{};
    }
};

TEST_F(TaskManagerTest, FreshSaveResetsOnceAndOpensWhatItsConditionsAllow) {
    Row(10001, ETaskType::Login, 0);
    Row(10002, ETaskType::AllGold, 100);
    Row(10003, ETaskType::Login, 0, 10002);
    Row(1, ETaskType::AllGold, 50);
    Row(2, ETaskType::LevelNum, 1, 1);
    Row(20001, ETaskType::PVPNum, 2).GradeLv = 5; // waits for rank 5

    TaskManager& tasks = Start();
    EXPECT_EQ(Tasks().GameTime, 1);
    // Locked tasks are listed as well: 10003 is one of the three.
    EXPECT_EQ(Tasks().DailyTaskList.size(), 3u);
    EXPECT_EQ(StateOf(10001), ETaskState::Unclaimed)
        << "a login task is claimable at the reset that makes it";
    EXPECT_EQ(StateOf(10002), ETaskState::Unlock);
    // Its predecessor 10002 is open but not finished, which is not enough.
    EXPECT_EQ(StateOf(10003), ETaskState::Lock);
    EXPECT_EQ(StateOf(1), ETaskState::Unlock);
    EXPECT_EQ(StateOf(2), ETaskState::Lock);
    EXPECT_EQ(StateOf(20001), ETaskState::Lock);

    // A second start-up on the same day neither resets nor duplicates.
    tasks.Initialize();
    EXPECT_EQ(Tasks().GameTime, 1);
    EXPECT_EQ(Tasks().MainTaskList.size(), 2u);
}

/// One row per task type: how to reach the target from a fresh save.
struct TypeCase {
    ETaskType type;
    int target;
    // Brings the task to its target in one of two ways: a counted type goes through
    // UpdateTaskType, while a type read from player data has the data set and is then re-checked
    // with UpdateTaskFinish.
    std::function<void(game::PlayerData&, TaskManager&)> reach;
};

TEST_F(TaskManagerTest, EveryTypeBecomesClaimableOnlyWhenItsTargetIsMet) {
    auto count = [](ETaskType type, int num) {
        return
            [type, num](game::PlayerData&, TaskManager& m) { m.UpdateTaskType(static_cast<int>(type), num); };
    };
    auto rank = [](std::uint32_t level) {
        return [level](game::PlayerData& p, TaskManager& m) {
            p.baseData->RankLV = level;
            m.UpdateTaskFinish();
        };
    };
    auto group = [](game::PlayerData& p, TaskManager& m) {
        p.groupSkillData->GroupSkill.Set(4, 3);
        m.UpdateTaskFinish();
    };
    // The cases run in this order on one player, and each task must still be open when its turn
    // comes. So an earlier case may not meet a later target: rank 3 comes before rank 4, and hero
    // 12 before the count of three heroes.
    const std::vector<TypeCase> cases = {
        {ETaskType::None, 2, count(ETaskType::None, 0)}, // never counted: needs CurValue, stays open
        {ETaskType::LevelID, 1001,
         [](game::PlayerData& p, TaskManager& m) {
             p.mapData->chapterData.Set(1, 1001);
             m.UpdateTaskFinish();
         }},
        {ETaskType::LevelNum, 2, count(ETaskType::LevelNum, 2)},
        {ETaskType::GradeLv, 3, rank(3)},
        {ETaskType::OneHeroLv, 11005,
         [](game::PlayerData& p, TaskManager& m) {
             // Target 11005 reads as hero 11 at level 5, the id times 1000 plus the level. Soldier
             // target 31003 and group skill target 4003 are built the same way.
             for (auto& [uid, hero] : p.heroData->HeroData)
                 hero->Level = 5;
             m.UpdateTaskFinish();
         }},
        {ETaskType::HeroLv, 4, count(ETaskType::HeroLv, 4)},
        {ETaskType::OneSoldierLv, 31003,
         [](game::PlayerData& p, TaskManager& m) {
             p.soldierData->GetSoldierData(31).Level = 3;
             m.UpdateTaskFinish();
         }},
        {ETaskType::SoldierLv, 6, count(ETaskType::SoldierLv, 6)},
        {ETaskType::EquipLv, 7, count(ETaskType::EquipLv, 7)},
        {ETaskType::DegreeNum, 2, count(ETaskType::DegreeNum, 2)},
        {ETaskType::StrengthenNum, 2, count(ETaskType::StrengthenNum, 2)},
        {ETaskType::SoldierLevelUpNum, 2, count(ETaskType::SoldierLevelUpNum, 2)},
        {ETaskType::HeroLevelUpNum, 2, count(ETaskType::HeroLevelUpNum, 2)},
        {ETaskType::OneGroupSkillLv, 4003, group},
        {ETaskType::UnlockOneHero, 12,
         [](game::PlayerData& p, TaskManager& m) {
             p.heroData->AddHero(12, 1);
             m.UpdateTaskFinish();
         }},
        {ETaskType::RankLevel, 4, rank(4)},
        {ETaskType::OnlineTime, 2,
         [](game::PlayerData& p, TaskManager& m) {
             // Online time is kept in seconds and the target is in minutes: 120 s meets a target
             // of 2.
             p.taskData->DailyOnlineTime = 120.0f;
             m.UpdateTaskFinish();
         }},
        {ETaskType::AllGold, 300, count(ETaskType::AllGold, 300)},
        {ETaskType::AllGem, 30, count(ETaskType::AllGem, 30)},
        {ETaskType::PVPNum, 2, count(ETaskType::PVPNum, 2)},
        {ETaskType::PVPNo1, 1, count(ETaskType::PVPNo1, 1)},
        {ETaskType::AllHeroCount, 3,
         [](game::PlayerData& p, TaskManager& m) {
             // The third hero, after the one of the fresh save and hero 12 from the earlier case.
             p.heroData->AddHero(13, 1);
             m.UpdateTaskFinish();
         }},
        {ETaskType::HeroCombat, 500, count(ETaskType::HeroCombat, 500)},
        {ETaskType::QuickOnHookNum, 1, count(ETaskType::QuickOnHookNum, 1)},
        {ETaskType::QuickRevenueNum, 1, count(ETaskType::QuickRevenueNum, 1)},
        {ETaskType::KillGroup, 3, count(ETaskType::KillGroup, 3)},
        {ETaskType::WatchAd, 1, count(ETaskType::WatchAd, 1)},
        {ETaskType::PVPNo1Num, 1, count(ETaskType::PVPNo1Num, 1)},
    };
    AddTableRow<wh::GroupSkillDataConfig, wh::GroupSkillData>(tables.GroupSkillData, 4).UnlockGrade = 1;
    // The ids run from 10101 in the order of the cases, all in the daily range. The second loop
    // counts them again from the same start, so both loops must step alike.
    std::uint32_t id = 10100;
    for (const TypeCase& c : cases)
        Row(++id, c.type, c.target);
    TaskManager& tasks = Start();

    id = 10100;
    for (const TypeCase& c : cases) {
        ++id;
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(StateOf(id), ETaskState::Unlock) << "met before anything happened";
        c.reach(Player(), tasks);
        // None has no way to be met, so its task has to stay open even after the call.
        const ETaskState want = c.type == ETaskType::None ? ETaskState::Unlock : ETaskState::Unclaimed;
        EXPECT_EQ(StateOf(id), want);
    }
}

TEST_F(TaskManagerTest, CountedTasksIgnoreWhatHappenedBeforeTheyOpenedTotalsDoNot) {
    Row(1, ETaskType::KillGroup, 2);
    Row(2, ETaskType::KillGroup, 2, 1);
    Row(3, ETaskType::PVPNum, 2, 1);
    Row(10001, ETaskType::Login, 0); // keeps the daily list from being empty
    TaskManager& tasks = Start();
    tasks.UpdateTaskType(int(ETaskType::KillGroup), 2);
    tasks.UpdateTaskType(int(ETaskType::PVPNum), 2);
    EXPECT_EQ(StateOf(1), ETaskState::Unclaimed);
    // Claiming task 1 opens tasks 2 and 3 together. Two kills and two matches have been reported
    // by then, so the only difference between them is how their type counts.
    ASSERT_TRUE(tasks.GetTaskAward(1, 1));
    EXPECT_EQ(StateOf(2), ETaskState::Unlock) << "the kills before it opened do not count";
    EXPECT_EQ(StateOf(3), ETaskState::Unclaimed) << "a total counts from the start of the save";
    // The first of two kills since task 2 opened, so 1 of 2.
    tasks.UpdateTaskType(int(ETaskType::KillGroup), 1);
    EXPECT_EQ(StateOf(2), ETaskState::Unlock);
    tasks.UpdateTaskType(int(ETaskType::KillGroup), 1);
    EXPECT_EQ(StateOf(2), ETaskState::Unclaimed);
    // The page entry and the counted entry are one object.
    EXPECT_EQ(Tasks().OtherTaskCount.Find(2)->get(), Tasks().MainTaskList.Find(2)->get());
}

TEST_F(TaskManagerTest, ClaimGrantsOnceWritesTheSectionAndRefusesTasksNotClaimable) {
    Row(10001, ETaskType::Login, 0, 0, 10, GoldDrop);
    Row(10002, ETaskType::AllGem, 1000, 0, 10, GemDrop);
    TaskManager& tasks = Start();
    // Registered after Start(), so that updates sent during start-up are not in the count.
    MessageLog log({game::MessageID::UI_TASK_UPDATE});
    game::MessageCenter::Instance().RegisterObserver(log);

    EXPECT_FALSE(tasks.GetTaskAward(10002, 1)) << "open but not met";
    EXPECT_FALSE(tasks.GetTaskAward(10003, 1)) << "not listed";
    EXPECT_FALSE(tasks.GetTaskAward(30001, 1)) << "no such page";
    // A claim that was refused but still paid out would show here, as 10002 would give 5 gems.
    EXPECT_EQ(Player().GemNum(), 0);
    EXPECT_EQ(StateOf(10002), ETaskState::Unlock);
    EXPECT_EQ(log.Received.size(), 0u);

    ASSERT_TRUE(tasks.GetTaskAward(10001, 2));
    EXPECT_EQ(Player().GoldNum(), 200) << "the reward times the video multiplier";
    EXPECT_EQ(StateOf(10001), ETaskState::Finished);
    // The multiplier of 2 applies to the 100 gold but not to the liveness, which stays at the
    // row's 10.
    EXPECT_EQ(Tasks().DailyLiveness, 10);
    EXPECT_EQ(log.Count(game::MessageID::UI_TASK_UPDATE), 1);
    EXPECT_FALSE(tasks.GetTaskAward(10001, 1)) << "a finished task is not claimed twice";
    EXPECT_EQ(Player().GoldNum(), 200);

    // On disk at once, with the gold: a forced stop keeps both.
    const PlayerDataTask saved = TaskFile();
    ASSERT_NE(saved.DailyTaskList.Find(10001), nullptr);
    EXPECT_EQ((*saved.DailyTaskList.Find(10001))->State, ETaskState::Finished);
    // Drops the World without a quit notification, so what is loaded next can only come from what
    // the claim itself wrote.
    Restart();
    EXPECT_EQ(Loaded().GoldNum(), 200);
    EXPECT_EQ((*Player().taskData->DailyTaskList.Find(10001))->State, ETaskState::Finished);
    game::MessageCenter::Instance().RemoveObserver(log);
}

// Login tasks with target 0 are met the moment they open, so a successor goes straight from Lock
// to Unclaimed. Both predecessors are claimed before the checks, which leaves the differing table
// as the only reason for 3 and 10002 to stay locked.
TEST_F(TaskManagerTest, ClaimOpensOnlySuccessorsInTheSameTable) {
    Row(1, ETaskType::Login, 0);
    Row(2, ETaskType::Login, 0, 1);
    Row(3, ETaskType::Login, 0, 10001); // names a daily task: never opens
    Row(10001, ETaskType::Login, 0);
    Row(10002, ETaskType::Login, 0, 1); // names a main task: never opens
    Row(10003, ETaskType::Login, 0, 10001);
    TaskManager& tasks = Start();
    ASSERT_TRUE(tasks.GetTaskAward(1, 1));
    ASSERT_TRUE(tasks.GetTaskAward(10001, 1));
    EXPECT_EQ(StateOf(2), ETaskState::Unclaimed);
    EXPECT_EQ(StateOf(10003), ETaskState::Unclaimed);
    EXPECT_EQ(StateOf(3), ETaskState::Lock);
    EXPECT_EQ(StateOf(10002), ETaskState::Lock);
}

TEST_F(TaskManagerTest, DailyResetRunsAtMidnightByTheTimer) {
    Row(10001, ETaskType::Login, 0, 0, 5);
    Row(1, ETaskType::Login, 0, 0, 5);
    // Set before Start(), because the timer for the daily check is armed from the time the clock
    // shows then.
    ASSERT_TRUE(wh::Clock::SetManual("2026-03-01T23:59:50"));
    TaskManager& tasks = Start();
    // Taken with the daily check already armed, so an equal count at the end means that one timer
    // fired and one took its place.
    const std::size_t timers = game::Scheduler::Instance().TimerCount();
    ASSERT_TRUE(tasks.GetTaskAward(10001, 1));
    ASSERT_TRUE(tasks.GetTaskAward(1, 1));
    EXPECT_EQ(Tasks().DailyLiveness, 10) << "main tasks feed today's liveness too";
    // Ten seconds to midnight plus one, so the check lands at 00:00:01, inside the new day.
    EXPECT_DOUBLE_EQ(TaskManager::SecondsToNextDailyCheck(wh::Clock::Now()), 11.0);

    // The manual clock and game time do not move together, so each is advanced by itself. The
    // clock goes first, so that a timer firing during Step() already sees the new time.
    wh::Clock::Advance(5);
    Step(5);
    EXPECT_EQ(Tasks().GameTime, 1) << "not yet midnight";
    wh::Clock::Advance(6);
    // Brings game time to 11.2 s, just past the 11 s of the timer, while the clock stands at
    // 00:00:01.
    Step(6.2);
    EXPECT_EQ(Tasks().GameTime, 2);
    EXPECT_EQ(StateOf(10001), ETaskState::Unclaimed) << "today's task is new";
    EXPECT_EQ(Tasks().DailyLiveness, 0);
    EXPECT_EQ(StateOf(1), ETaskState::Finished) << "main tasks are not reset";
    EXPECT_EQ(game::Scheduler::Instance().TimerCount(), timers) << "the next day's check is armed once";
}

TEST_F(TaskManagerTest, DailyResetRunsWhenTheGameResumesAfterMidnight) {
    Row(10001, ETaskType::Login, 0);
    TaskManager& tasks = Start();
    Step(0.1); // the managers take part in the frame's phases
    const std::size_t timers = game::Scheduler::Instance().TimerCount();
    ASSERT_TRUE(tasks.GetTaskAward(10001, 1));
    world->SendApplicationPause(true);
    // From 22:00 to 02:00 the next day. Without a Step() the timer cannot fire, so the reset has
    // to come from the resume.
    wh::Clock::Advance(4 * 3600); // asleep over midnight: no game time passes
    world->SendApplicationPause(false);
    EXPECT_EQ(Tasks().GameTime, 2);
    EXPECT_EQ(StateOf(10001), ETaskState::Unclaimed);
    EXPECT_EQ(game::Scheduler::Instance().TimerCount(), timers) << "the timer is re-armed, not doubled";

    // A resume on the same day changes nothing.
    ASSERT_TRUE(tasks.GetTaskAward(10001, 1));
    // The daily task is claimed again first: a wrong second reset would turn it back from Finished
    // to Unclaimed.
    world->SendApplicationPause(true);
    world->SendApplicationPause(false);
    EXPECT_EQ(Tasks().GameTime, 2);
    EXPECT_EQ(StateOf(10001), ETaskState::Finished);
}

TEST_F(TaskManagerTest, ClockSetBackNeverResets) {
    Row(10001, ETaskType::Login, 0);
    TaskManager& tasks = Start();
    ASSERT_TRUE(tasks.GetTaskAward(10001, 1));
    // Another date than that of the last reset, but an earlier one; a check for a merely different
    // day would reset here and let the reward be claimed again.
    ASSERT_TRUE(wh::Clock::SetManual("2026-02-27T10:00:00"));
    tasks.DailyTask();
    EXPECT_EQ(Tasks().GameTime, 1);
    EXPECT_EQ(StateOf(10001), ETaskState::Finished);
    // The first day after the last reset, five seconds in. Having run with an earlier date does
    // not hold up the normal reset.
    ASSERT_TRUE(wh::Clock::SetManual("2026-03-02T00:00:05"));
    tasks.DailyTask();
    EXPECT_EQ(Tasks().GameTime, 2);
}

TEST_F(TaskManagerTest, LivenessChestsOpenAtTheirPointsAndAreClaimedOnce) {
    Row(10001, ETaskType::Login, 0, 0, 30);
    auto& chest = AddTableRow<wh::LivenessDataConfig, wh::LivenessData>(tables.LivenessData, 1);
    chest.Liveness = 30;
    chest.AwardID = GemDrop;
    auto& far = AddTableRow<wh::LivenessDataConfig, wh::LivenessData>(tables.LivenessData, 2);
    far.Liveness = 60;
    far.AwardID = GemDrop;
    TaskManager& tasks = Start();
    EXPECT_FALSE(tasks.NeedTipLiveness());
    EXPECT_FALSE(tasks.GetLivenessAward(chest)) << "not reached";
    // Gives 30 points: exactly what the first chest asks for and half of what the second one does.
    ASSERT_TRUE(tasks.GetTaskAward(10001, 1));
    EXPECT_TRUE(tasks.NeedTipLiveness());
    EXPECT_TRUE(tasks.GetLivenessAward(chest));
    EXPECT_EQ(Player().GemNum(), 5);
    EXPECT_FALSE(tasks.GetLivenessAward(chest)) << "claimed already";
    EXPECT_FALSE(tasks.GetLivenessAward(far));
    EXPECT_EQ(Player().GemNum(), 5);
    // The second chest is unclaimed, but a chest out of reach gives no tip.
    EXPECT_FALSE(tasks.NeedTipLiveness());
    EXPECT_EQ(TaskFile().DailyLivenessGet, std::vector<std::uint32_t>{1});
}

TEST_F(TaskManagerTest, PagesQuickTaskAndDescriptions) {
    Row(1, ETaskType::AllGold, 50);
    Row(2, ETaskType::Login, 0, 1);
    Row(10001, ETaskType::AllGold, 2000);
    Row(20001, ETaskType::Login, 0);
    Row(20002, ETaskType::OneHeroLv, 11010);
    TaskManager& tasks = Start();
    EXPECT_EQ(tasks.GetQuickTaskContent()->TaskID, 20001u)
        << "a claimable achievement beats an open main task";
    EXPECT_TRUE(tasks.NeedTipTaskPage(game::ETaskPage::Achievement));
    // Task 1 is open but has no gold counted yet, and task 2 is still locked behind it.
    EXPECT_FALSE(tasks.NeedTipTaskPage(game::ETaskPage::Main));

    // Meets the 50 of task 1 but stays below the 2000 of 10001, so the daily task is still open
    // when its text is formatted.
    tasks.UpdateTaskType(int(ETaskType::AllGold), 1500);
    ASSERT_TRUE(tasks.GetTaskAward(1, 1));
    ASSERT_TRUE(tasks.GetTaskAward(20001, 1));
    auto main = tasks.GetTaskInfo(game::ETaskPage::Main);
    ASSERT_EQ(main.size(), 1u) << "finished main tasks leave the page";
    EXPECT_EQ(main[0]->TaskID, 2u);
    EXPECT_EQ(tasks.GetTaskInfo(game::ETaskPage::Achievement).size(), 2u) << "finished achievements stay";
    // A page number outside the known ones gives an empty list.
    EXPECT_TRUE(tasks.GetTaskInfo(static_cast<game::ETaskPage>(3)).empty());

    // 1500 counted plus the 100 gold each of the two claims granted.
    EXPECT_EQ(tasks.TaskDesFormat(10001, "{0}/{1}", 2000, int(ETaskType::AllGold)), "1.7K/2K");
    // The text shows levels, not the combined ids: 11010 is hero 11 at level 10, and the hero
    // stands at level 1.
    EXPECT_EQ(tasks.TaskDesFormat(20002, "{0}/{1}", 11010, int(ETaskType::OneHeroLv)), "1/10");
    // A login task has no progress to show: both numbers are 0 even though a target of 5 is passed
    // in.
    EXPECT_EQ(tasks.TaskDesFormat(20001, "{0}/{1}", 5, int(ETaskType::Login)), "0/0");
}

TEST_F(TaskManagerTest, GoButtonsLeadToTheScreenOfTheirType) {
    Loaded();
    // Has to be in place before the first jump, so that the screens it asks for are recorded.
    wh::test::ScreenRecorder screens;
    TaskManager& tasks = *TaskManager::Instance();
    struct Go {
        ETaskType type;
        const char* tab;
        const char* screen;
    };
    // A type can lead to a tab, a screen, both or nothing: QuickOnHookNum selects PVPUI and shows
    // OnHookQuickUI, while Login does neither.
    const Go cases[] = {
        {ETaskType::OneHeroLv, "HeroUI", ""},    {ETaskType::HeroCombat, "HeroUI", ""},
        {ETaskType::SoldierLv, "SoldierUI", ""}, {ETaskType::OneGroupSkillLv, "GroupSkillUI", ""},
        {ETaskType::PVPNo1, "PVPUI", ""},        {ETaskType::QuickOnHookNum, "PVPUI", "OnHookQuickUI"},
        {ETaskType::WatchAd, "", "StoreUI"},     {ETaskType::Login, "", ""},
        {ETaskType::QuickRevenueNum, "", ""},
    };
    for (const Go& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Both are emptied for each case, or a type that leads nowhere would seem to repeat the
        // jump before it.
        game::BottomBarUI::needopen.clear();
        screens.Shown.clear();
        // Each type gets the same target. Only those that focus something make use of it, which
        // the checks after the loop look at.
        tasks.GoToTaskType(int(c.type), 11005);
        EXPECT_EQ(game::BottomBarUI::needopen, c.tab) << "no bar yet: its next show selects the tab";
        EXPECT_EQ(screens.Shown.empty() ? std::string() : screens.Shown.front(), c.screen);
        if (*c.screen) {
            EXPECT_TRUE(screens.IsShowing(c.screen));
        }
    }
    // A hero level id focuses its hero; the soldier and group-skill jumps keep their level ids.
    EXPECT_EQ(game::HeroUI::NeedShowHeroID(), 11u);
    EXPECT_EQ(game::SoldierUI::needShowSoldierLvID, 0u) << "no soldier-level task among the cases";
    EXPECT_EQ(game::GroupSkillUI::needShowGroupSkillID, 11005u);
    // These values are static and outlive the test, so they are put back to 0 for the tests that
    // follow.
    game::HeroUI::SetNeedShowHeroID(0);
    game::GroupSkillUI::SetNeedShowGroupSkill(0);
}
