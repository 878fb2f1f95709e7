#pragma once
// Save section 8: task counters, the three task pages and the daily liveness.
// OtherTaskCount holds the same TaskState objects as the page maps (a counted
// task is reached from both); the file keeps that sharing with "$id"/"$ref",
// so counting through OtherTaskCount still moves the page entry after a load.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/data/SaveDateTime.h"
#include "game/data/SaveMap.h"
#include "game/data/TaskState.h"

namespace wh {
class BaseTaskData;
}

namespace game {

using TaskMap = SaveMap<std::uint32_t, std::shared_ptr<TaskState>>; ///< task id -> state

class PlayerDataTask {
public:
    static constexpr const char* SectionName = "PlayerDataTask";

    std::int32_t GameTime = 0; ///< days played
    std::int32_t MaxHeroLevel = 0;
    std::int32_t MaxSoldierLevel = 0;
    std::int32_t MaxEquipLevel = 0;
    std::int32_t AllGoldNum = 0;
    std::int32_t AllGemNum = 0;
    std::int32_t AllPvpNum = 0;
    std::int32_t AllPvpNo1Num = 0;
    float MaxHeroCombat = 0;
    TaskMap OtherTaskCount;   ///< counted tasks; entries shared with the pages
    wh::DateTime DTDailyTime; ///< last daily reset; the minimum date at first
    std::int32_t DailyLiveness = 0;
    float DailyOnlineTime = 0; ///< seconds
    float TempOnlineTime = 0;  ///< game time at the last full save, seconds
    TaskMap DailyTaskList;
    std::vector<std::uint32_t> DailyLivenessGet; ///< liveness chests claimed today
    TaskMap AchievementList;
    TaskMap MainTaskList;
    float LastAddTime = 0; ///< not saved

    static PlayerDataTask CreateNew() { return {}; }
    /// After a load: drops empty task entries.
    void Repair();

    // ---- opening, counting and claiming (PlayerDataTask.Rules.cpp)
    /// Unlock when the rank, the days played and the pre-task (claimed, when
    /// the row names one) allow it; otherwise Lock.
    ETaskState CheckTaskCondition(const wh::BaseTaskData& row, const TaskState* pretask) const;
    /// For a task in state Unlock: reports it, runs the claimable test,
    /// enters a counted task in OtherTaskCount, re-tests online time.
    void OnTaskUnlock(const std::shared_ptr<TaskState>& task);
    /// The claimable test of a task in state Unlock; true when it became Unclaimed.
    bool UnclaimedTask(TaskState& task);
    bool UnclaimedMainTask(std::uint32_t id);
    bool UnclaimedDailyTask(std::uint32_t id);
    bool UnclaimedAchievementTask(std::uint32_t id);
    /// Marks the listed task Finished, adds its liveness and opens its
    /// successors in the same table. The row, or null when the task is not
    /// listed or its row is gone (then nothing changes but the state).
    const wh::BaseTaskData* GetAwardMainTask(std::uint32_t id);
    const wh::BaseTaskData* GetAwardDailyTask(std::uint32_t id);
    const wh::BaseTaskData* GetAwardAchievementTask(std::uint32_t id);
    /// Counts `num` of task type `type`, then re-tests the open tasks of that type.
    void UpdateTaskData(int type, int num);
    /// Re-tests every open task of the three lists.
    void UpdateTaskFinish();
    /// True for the types counted per task (2, 9 to 12, 24 to 29).
    static bool TaskSingleCount(int type);
    void UpdateOnlineTask() { UpdateTaskData(static_cast<int>(ETaskType::OnlineTime), 1); }
    /// Adds missing main tasks / achievements and re-opens locked ones.
    void CheckeMainTaskState();
    void CheckAchievement();
    /// The daily reset when `now` is on another day than the last one (never
    /// when the clock went back before it), the online time, and the
    /// re-opening of locked daily tasks. True when it reset.
    bool CheckDailyTask(const wh::DateTime& now);
    /// Whole minutes played today; `runSeconds` is the game time of this run.
    int OnlineMinutes(float runSeconds) const;
    /// The list a task id belongs to (id / 10000: main, daily, achievement), or null.
    TaskMap* ListOf(std::uint32_t id);
    /// The listed task `id`, or null.
    std::shared_ptr<TaskState> FindTask(std::uint32_t id);
    /// {progress, target} a task's description shows.
    std::pair<float, int> Progress(std::uint32_t taskid, int targetnum, int tasktype);

    template <class Archive> void Describe(Archive& a) {
        a("GameTime", GameTime);
        a("MaxHeroLevel", MaxHeroLevel);
        a("MaxSoldierLevel", MaxSoldierLevel);
        a("MaxEquipLevel", MaxEquipLevel);
        a("AllGoldNum", AllGoldNum);
        a("AllGemNum", AllGemNum);
        a("AllPvpNum", AllPvpNum);
        a("AllPvpNo1Num", AllPvpNo1Num);
        a("MaxHeroCombat", MaxHeroCombat);
        a("OtherTaskCount", OtherTaskCount);
        a("DTDailyTime", DTDailyTime);
        a("DailyLiveness", DailyLiveness);
        a("DailyOnlineTime", DailyOnlineTime);
        a("TempOnlineTime", TempOnlineTime);
        a("DailyTaskList", DailyTaskList);
        a("DailyLivenessGet", DailyLivenessGet);
        a("AchievementList", AchievementList);
        a("MainTaskList", MainTaskList);
    }
};

} // namespace game
