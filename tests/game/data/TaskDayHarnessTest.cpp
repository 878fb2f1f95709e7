// One day of play on the whole game with its shipped tasks: earn gold, finish
// and claim tasks, sleep over midnight, see the daily tasks start again, and
// after a restart find nothing claimable twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/Clock.h"
#include "game/data/PlayerData.h"
#include "game/data/TaskManager.h"
#include "support/GameHarness.h"

using game::ETaskState;
using game::ETaskType;
using game::PlayerData;
using game::TaskManager;

namespace {

constexpr std::uint32_t DailyLogin = 10001;   // Login
constexpr std::uint32_t DailyBattles = 10002; // 3 PVP matches today
constexpr std::uint32_t FirstGold = 20001;    // gain 10000 gold in all

ETaskState StateOf(std::uint32_t id) {
    PlayerData* data = PlayerData::Existing();
    auto task = data ? data->taskData->FindTask(id) : nullptr;
    return task ? task->State : ETaskState::Lock;
}

struct TempFolder {
    std::filesystem::path Path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-day-XXXXXX").string();
        if (mkdtemp(pattern.data())) Path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

} // namespace

TEST(TaskDay, EarnClaimSleepOverMidnightAndRestartWithoutDoubleClaims) {
    TempFolder folder;
    ASSERT_FALSE(folder.Path.empty());
    double goldAfterClaims = 0;
    {
        GameHarnessOptions options;
        options.seed = 3;
        options.clock = "2026-01-01T21:00:00";
        options.dataDir = folder.Path;
        GameHarness game{options};
        game.StepFrames(3);
        TaskManager* tasks = TaskManager::Existing();
        PlayerData* player = PlayerData::Existing();
        ASSERT_NE(tasks, nullptr) << "start-up initialises the task manager";
        ASSERT_TRUE(tasks->IsInitialized());
        EXPECT_EQ(player->taskData->GameTime, 1);
        EXPECT_EQ(StateOf(DailyLogin), ETaskState::Unclaimed);
        EXPECT_EQ(StateOf(DailyBattles), ETaskState::Unlock);

        player->UpdateGold(10000, false); // counted through the player data's hook
        EXPECT_EQ(StateOf(FirstGold), ETaskState::Unclaimed);
        for (int match = 0; match < 3; ++match)
            tasks->UpdateTaskType(int(ETaskType::PVPNum), 1);
        EXPECT_EQ(StateOf(DailyBattles), ETaskState::Unclaimed);

        const double before = player->GoldNum();
        for (std::uint32_t id : {DailyLogin, DailyBattles, FirstGold})
            EXPECT_TRUE(tasks->GetTaskAward(id, 1)) << id;
        for (std::uint32_t id : {DailyLogin, DailyBattles, FirstGold})
            EXPECT_FALSE(tasks->GetTaskAward(id, 1)) << id;
        EXPECT_GT(player->taskData->DailyLiveness, 0);
        goldAfterClaims = player->GoldNum();
        EXPECT_GE(goldAfterClaims, before);

        // The phone sleeps over midnight: no game time passes, the resume resets.
        game.Pause();
        wh::Clock::Advance(3 * 3600 + 30);
        game.Resume();
        game.StepFrames(1);
        EXPECT_EQ(player->taskData->GameTime, 2);
        EXPECT_EQ(StateOf(DailyLogin), ETaskState::Unclaimed) << "today's login is new";
        // Daily battles count today's matches: yesterday's three do not make
        // the new day's task claimable, three more do.
        EXPECT_EQ(StateOf(DailyBattles), ETaskState::Unlock);
        for (int match = 0; match < 2; ++match)
            tasks->UpdateTaskType(int(ETaskType::PVPNum), 1);
        EXPECT_EQ(StateOf(DailyBattles), ETaskState::Unlock) << "two of three matches";
        tasks->UpdateTaskType(int(ETaskType::PVPNum), 1);
        EXPECT_EQ(StateOf(DailyBattles), ETaskState::Unclaimed);
        EXPECT_EQ(StateOf(FirstGold), ETaskState::Finished) << "achievements are not reset";
        EXPECT_EQ(player->taskData->DailyLiveness, 0);
        EXPECT_TRUE(tasks->GetTaskAward(DailyLogin, 1));
        goldAfterClaims = player->GoldNum();
        // A forced stop right here: the claims must already be on disk.
    }
    {
        GameHarnessOptions options;
        options.seed = 3;
        options.clock = "2026-01-02T00:40:00";
        options.dataDir = folder.Path;
        GameHarness game{options};
        game.StepFrames(3);
        TaskManager* tasks = TaskManager::Existing();
        PlayerData* player = PlayerData::Existing();
        ASSERT_NE(tasks, nullptr);
        EXPECT_EQ(player->taskData->GameTime, 2) << "the same day: no second reset";
        EXPECT_EQ(player->GoldNum(), goldAfterClaims);
        EXPECT_EQ(StateOf(DailyLogin), ETaskState::Finished);
        EXPECT_EQ(StateOf(FirstGold), ETaskState::Finished);
        EXPECT_FALSE(tasks->GetTaskAward(DailyLogin, 1));
        EXPECT_FALSE(tasks->GetTaskAward(FirstGold, 1));
        EXPECT_EQ(player->GoldNum(), goldAfterClaims);
    }
}
