#pragma once
// The task facade: start-up synchronisation of the three task lists, the
// daily reset (at start-up, at 00:00:01 by a game-time timer, and again when
// the application resumes, since a phone asleep over midnight stops game
// time), the counting entry point every other part reports through, claims
// with their reward roll, the liveness chests, the lists and texts of the
// task screens and the Go buttons. All state lives in PlayerDataTask.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/TaskState.h"
#include "game/framework/MonoSingleton.h"

namespace game {

class PlayerDataTask;

enum class ETaskPage : std::int32_t { Main = 0, Daily = 1, Achievement = 2 };

class TaskManager : public MonoSingleton<TaskManager> {
public:
    static constexpr const char* ClaimSound = "get";
    static constexpr std::uint32_t AlreadyOnPvpText = 124; ///< constant text shown when the PVP tab is open

    /// Binds the start-up steps of tasks, red points and the pending prayer.
    static void RegisterEntryPoints();

    /// Start-up: the daily check with its timer, then the main tasks and
    /// achievements, then a re-test of every open task.
    void Initialize();
    bool IsInitialized() const { return Initialized_; }
    /// The daily check, then the timer for the next one (tomorrow 00:00:01).
    void DailyTask();
    void MainTask();
    void AchievementTask();
    void UpdateTaskFinish();
    /// The counting entry point (an ETaskType and an amount).
    void UpdateTaskType(int type, int num);
    /// Counts `value` for every task of `type` on the live manager; a process
    /// without one (the data layer alone) counts nothing.
    static void Count(ETaskType type, std::int32_t value);

    /// Claims a task in state Unclaimed and grants its reward `multip` times;
    /// the task section is written at once. False, and nothing granted, for a
    /// task that is not listed or not claimable.
    bool GetTaskAward(std::uint32_t taskid, int multip);
    /// Claims a reached, unclaimed liveness chest; the task section is written
    /// at once. False, and nothing granted, otherwise.
    bool GetLivenessAward(const wh::LivenessData& row);
    bool NeedTipLiveness();

    /// The tasks a page shows (main: neither locked nor finished; daily and
    /// achievements: not locked), in list order, as copies.
    std::vector<std::shared_ptr<TaskState>> GetTaskInfo(ETaskPage page);
    bool NeedTipTaskPage(ETaskPage page);
    /// The first claimable task (main, daily, achievements), else the first
    /// open one, else null; re-tests every open task first.
    std::shared_ptr<TaskState> GetQuickTaskContent();
    /// `des` with {0} the progress and {1} the target, in short number form.
    std::string TaskDesFormat(std::uint32_t taskid, const std::string& des, int targetnum, int tasktype);
    /// Opens the screen that serves a task type.
    void GoToTaskType(int tasktype, int targetnum);
    /// Selects a tab of the home bottom bar.
    void SwitchBottomBar(const std::string& uiname);
    /// Developer entry: one PVP match, won.
    void Test();

    /// Seconds from `now` (local) to 00:00:01 of the next day.
    static double SecondsToNextDailyCheck(const wh::DateTime& now);

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    PlayerDataTask* Tasks() const;
    /// Rolls drop `dropId` and grants what is won `multip` times.
    static void GrantDrop(std::uint32_t dropId, int multip);

    std::vector<const wh::LivenessData*> allLivenessData; ///< read once
    bool LivenessRead_ = false;
    bool Initialized_ = false;
};

} // namespace game
