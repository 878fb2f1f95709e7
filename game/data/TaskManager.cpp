/*
 * Connects the saved task data with the clock, the scheduler, the reward roll and the screens.
 * Every method fetches the task data anew through Tasks() and gives up quietly or with an empty
 * result when it is not loaded. Initialize brings the lists up to date and arms the daily timer,
 * which DailyTask then renews on each run. Claims follow one order: check, open a SaveStep, mark,
 * grant, save, close the step, and only then notify the screens.
 */
#include "game/data/TaskManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Clock.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/Scheduler.h"
#include "game/framework/SoundManager.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/BottomBarUI.h"
#include "game/ui/home/ResourceUI.h"
#include "game/ui/progression/GroupSkillUI.h"
#include "game/ui/progression/HeroUI.h"
#include "game/ui/progression/SoldierUI.h"

namespace game {

void TaskManager::RegisterEntryPoints() {
    StartupSequence::Bind(StartupEntry::TaskManager, [] {
        if (TaskManager* tasks = TaskManager::Instance()) tasks->Initialize();
    });
    StartupSequence::Bind(StartupEntry::CheckLastPray, [] {
        PlayerData* data = PlayerData::Existing();
        if (data && data->welfareData) data->welfareData->CheckLastPray();
    });
    RedPointManager::RegisterEntryPoints();
}

// Uses Existing rather than Instance, so reporting progress works from code that runs without a
// manager.
void TaskManager::Count(ETaskType type, std::int32_t value) {
    if (TaskManager* tasks = TaskManager::Existing()) tasks->UpdateTaskType(static_cast<int>(type), value);
}

// The pointer is borrowed from PlayerData, which owns the task data. Use it within the call and do
// not store it.
PlayerDataTask* TaskManager::Tasks() const {
    PlayerData* data = PlayerData::Existing();
    return data ? data->taskData.get() : nullptr;
}

void TaskManager::Initialize() {
    if (!Tasks()) {
        wh::Log::Error("TaskManager: the player data is not loaded");
        return;
    }
    // Set only once the data is there. OnApplicationPause and OnDestroy test it, so a resume
    // before start-up has succeeded does not run the daily check.
    Initialized_ = true;
    DailyTask();
    MainTask();
    AchievementTask();
    // Comes last, so that the re-test sees the lists as the three checks above left them.
    UpdateTaskFinish();
}

// Always aims at the next calendar day, even just after midnight: 23:59:30 gives 31 seconds and
// 00:00:00 gives 86401. The result is thus above 1 and at most 86401, never zero or negative. The
// extra second keeps a slightly early timer on the new day.
double TaskManager::SecondsToNextDailyCheck(const wh::DateTime& now) {
    const wh::DateTime next = now.Date().AddDays(1).AddSeconds(1);
    return double(next.Ticks() - now.Ticks()) / double(wh::DateTime::TicksPerSecond);
}

void TaskManager::DailyTask() {
    PlayerDataTask* tasks = Tasks();
    if (!tasks) return;
    // One reading of the clock serves both the check and the delay, so midnight cannot fall
    // between the two.
    const wh::DateTime now = wh::Clock::Now();
    tasks->CheckDailyTask(now);
    // One pending timer at a time: a resume re-arms it from the new now.
    const OnScheduler callback(this, &TaskManager::DailyTask);
    Scheduler::Instance().RemoveTimer(callback);
    // A float near 86400 has steps of 1/128 second, so the rounding stays far below the one-second
    // margin.
    Scheduler::Instance().AddTimer(float(SecondsToNextDailyCheck(now)), false, callback);
}

void TaskManager::OnDestroy() {
    // The scheduler outlives scene objects: no timer may call a manager that is gone.
    if (Initialized_) Scheduler::Instance().RemoveTimer(OnScheduler(this, &TaskManager::DailyTask));
}

void TaskManager::OnApplicationPause(bool paused) {
    // Game time stands still while the device sleeps, so the timer alone
    // would miss a midnight passed meanwhile.
    if (!paused && Initialized_) DailyTask();
}

void TaskManager::MainTask() {
    if (PlayerDataTask* tasks = Tasks()) tasks->CheckeMainTaskState();
}

void TaskManager::AchievementTask() {
    if (PlayerDataTask* tasks = Tasks()) tasks->CheckAchievement();
}

void TaskManager::UpdateTaskFinish() {
    if (PlayerDataTask* tasks = Tasks()) tasks->UpdateTaskFinish();
}

void TaskManager::UpdateTaskType(int type, int num) {
    if (PlayerDataTask* tasks = Tasks()) tasks->UpdateTaskData(type, num);
}

// The drop is rolled once and the multiplier goes with each entry: multip 2 doubles the result of
// one roll and does not roll twice.
void TaskManager::GrantDrop(std::uint32_t dropId, int multip) {
    PlayerData* data = PlayerData::Existing();
    if (!data) return;
    for (const wh::DropPropData& entry : data->RollDrop(dropId))
        data->AddDropProp(entry, multip, true);
}

bool TaskManager::GetTaskAward(std::uint32_t taskid, int multip) {
    PlayerDataTask* tasks = Tasks();
    PlayerData* data = PlayerData::Existing();
    if (!tasks || !data) return false;
    const std::shared_ptr<TaskState> task = tasks->FindTask(taskid);
    // Checked before the step opens, so a refused claim writes nothing and grants nothing.
    if (!task || task->State != ETaskState::Unclaimed) {
        wh::Log::Warning("TaskManager: task " + std::to_string(taskid) + " is not claimable");
        return false;
    }
    // The claim and the currencies it grants reach the disk together, so a
    // forced stop can neither lose the reward nor offer the task again.
    std::optional<SaveStep> step(std::in_place);
    const wh::BaseTaskData* row = nullptr;
    // The ID range picks the list: 0 to 9999 is main, 10000 to 19999 daily, and from 20000 on
    // achievement. For example 10007 / 10000 is 1, a daily task. New task rows must keep to these
    // ranges.
    switch (taskid / 10000) {
    case 0:
        row = tasks->GetAwardMainTask(taskid);
        break;
    case 1:
        row = tasks->GetAwardDailyTask(taskid);
        break;
    default:
        row = tasks->GetAwardAchievementTask(taskid);
        break;
    }
    if (row) GrantDrop(row->AwardID, multip);
    data->SaveTaskData();
    // Ends the step here, not at the end of the function, so the files are written before any
    // listener reacts. If the caller holds a step of its own, the write waits for that one.
    step.reset();
    MessageCenter::Instance().SendNotification(MessageID::UI_TASK_UPDATE);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound(ClaimSound, 1.0f, 1.0f);
    return true;
}

bool TaskManager::NeedTipLiveness() {
    PlayerDataTask* tasks = Tasks();
    if (!tasks) return false;
    // Stays false while the table is not loaded, so a later call tries again. The list holds
    // pointers to the table's rows, which must stay alive as long as this manager uses them.
    if (!LivenessRead_) {
        auto& table = wh::ConfigManager::Instance().LivenessData;
        if (table) allLivenessData.assign(table->GetDataList().begin(), table->GetDataList().end());
        LivenessRead_ = table != nullptr;
    }
    const auto& got = tasks->DailyLivenessGet;
    // True when some chest is reached but not yet taken. With liveness 60, chests at 20, 40 and
    // 100 and the first one taken, the chest at 40 gives true.
    return std::any_of(allLivenessData.begin(), allLivenessData.end(), [&](const wh::LivenessData* row) {
        return row->Liveness <= tasks->DailyLiveness &&
               std::find(got.begin(), got.end(), row->ID) == got.end();
    });
}

bool TaskManager::GetLivenessAward(const wh::LivenessData& row) {
    PlayerDataTask* tasks = Tasks();
    PlayerData* data = PlayerData::Existing();
    if (!tasks || !data) return false;
    auto& got = tasks->DailyLivenessGet;
    if (row.Liveness > tasks->DailyLiveness || std::find(got.begin(), got.end(), row.ID) != got.end()) {
        wh::Log::Warning("TaskManager: liveness chest " + std::to_string(row.ID) + " is not claimable");
        return false;
    }
    std::optional<SaveStep> step(std::in_place);
    // The ID in this list is the only mark of a taken chest; it is added inside the same step as
    // the reward so both are saved together.
    got.push_back(row.ID);
    GrantDrop(row.AwardID, 1);
    data->SaveTaskData();
    step.reset();
    MessageCenter::Instance().SendNotification(MessageID::UI_TASKLIVENESS_UPDATE);
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->LivenessCount(row.ID);
    return true;
}

std::vector<std::shared_ptr<TaskState>> TaskManager::GetTaskInfo(ETaskPage page) {
    std::vector<std::shared_ptr<TaskState>> out;
    PlayerDataTask* tasks = Tasks();
    if (!tasks) return out;
    const TaskMap* list = nullptr;
    switch (page) {
    case ETaskPage::Main:
        list = &tasks->MainTaskList;
        break;
    case ETaskPage::Daily:
        list = &tasks->DailyTaskList;
        break;
    case ETaskPage::Achievement:
        list = &tasks->AchievementList;
        break;
    default:
        return out;
    }
    for (const auto& [id, task] : *list) {
        // Null entries are skipped too. Finished tasks are left out on the main page only; the
        // other pages keep showing them.
        if (!task || task->State == ETaskState::Lock) continue;
        if (page == ETaskPage::Main && task->State == ETaskState::Finished) continue;
        out.push_back(std::make_shared<TaskState>(*task));
    }
    return out;
}

// Judges by the states as they stand and does not re-test tasks first, unlike GetQuickTaskContent.
bool TaskManager::NeedTipTaskPage(ETaskPage page) {
    const auto list = GetTaskInfo(page);
    return std::any_of(list.begin(), list.end(),
                       [](const auto& task) { return task->State == ETaskState::Unclaimed; });
}

std::shared_ptr<TaskState> TaskManager::GetQuickTaskContent() {
    PlayerDataTask* tasks = Tasks();
    if (!tasks) return nullptr;
    tasks->UpdateTaskFinish();
    const TaskMap* lists[] = {&tasks->MainTaskList, &tasks->DailyTaskList, &tasks->AchievementList};
    // The state is the outer loop, so a claimable achievement comes before a main task that is
    // merely open. The result is the live entry, not a copy as in GetTaskInfo, so changing it
    // changes the player's data.
    for (ETaskState wanted : {ETaskState::Unclaimed, ETaskState::Unlock})
        for (const TaskMap* list : lists)
            for (const auto& [id, task] : *list)
                if (task && task->State == wanted) return task;
    return nullptr;
}

std::string TaskManager::TaskDesFormat(std::uint32_t taskid, const std::string& des, int targetnum,
                                       int tasktype) {
    PlayerDataTask* tasks = Tasks();
    // Without task data both placeholders are filled from 0, so the text still appears.
    const auto [progress, target] =
        tasks ? tasks->Progress(taskid, targetnum, tasktype) : std::pair<float, int>{0, 0};
    return wh::Format(des, wh::FloatExtension::ToShortFormat(progress),
                      wh::FloatExtension::ToShortFormat(target));
}

void TaskManager::SwitchBottomBar(const std::string& uiname) {
    BottomBarUI::SwitchTo(uiname);
}

// Types without a case, such as Login or KillGroup, open nothing, and so does a number outside the
// enumeration.
void TaskManager::GoToTaskType(int tasktype, int targetnum) {
    using T = ETaskType;
    auto show = [](const char* name) { UIManager::ShowIfUp(name); };
    switch (static_cast<T>(tasktype)) {
    case T::OneHeroLv:
    case T::UnlockOneHero:
        // For this kind of task the target is a hero ID. It is set before the tab switch so the
        // screen can find it when it opens. The clamp turns -1 into 0 instead of 4294967295.
        HeroUI::SetNeedShowHeroID(std::uint32_t(std::max(targetnum, 0)));
        SwitchBottomBar("HeroUI");
        break;
    case T::HeroLv:
    case T::EquipLv:
    case T::DegreeNum:
    case T::StrengthenNum:
    case T::HeroLevelUpNum:
    case T::AllHeroCount:
    case T::HeroCombat:
        SwitchBottomBar("HeroUI");
        break;
    case T::OneSoldierLv:
        SoldierUI::SetNeedShowSoldier(std::uint32_t(std::max(targetnum, 0)));
        SwitchBottomBar("SoldierUI");
        break;
    case T::SoldierLv:
    case T::SoldierLevelUpNum:
        SwitchBottomBar("SoldierUI");
        break;
    case T::OneGroupSkillLv:
        GroupSkillUI::SetNeedShowGroupSkill(std::uint32_t(std::max(targetnum, 0)));
        SwitchBottomBar("GroupSkillUI");
        break;
    case T::RankLevel:
    case T::PVPNum:
    case T::PVPNo1:
    case T::PVPNo1Num:
    case T::PVPNumToday:
        if (UIManager::IsShowing("PVPUI"))
            CommonFunction::ShowHint(CommonFunction::GetConstString(AlreadyOnPvpText));
        else
            SwitchBottomBar("PVPUI");
        break;
    case T::QuickOnHookNum:
        SwitchBottomBar("PVPUI");
        show("OnHookQuickUI");
        break;
    case T::WatchAd:
        show("StoreUI");
        break;
    default:
        break;
    }
}

// Counts on the live task data, so what it adds is real progress and not a dry run.
void TaskManager::Test() {
    UpdateTaskType(static_cast<int>(ETaskType::PVPNum), 1);
    UpdateTaskType(static_cast<int>(ETaskType::PVPNo1), 1);
    UpdateTaskType(static_cast<int>(ETaskType::PVPNo1Num), 1);
}

} // namespace game
