// Opening, counting, re-testing and claiming tasks; the daily reset.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/PlayerDataTask.h"
#include "game/services/GameAnalyticManager.h"

namespace game {

namespace {

constexpr std::uint32_t PageSize = 10000; ///< main < 10000 <= daily < 20000 <= achievement < 30000

/// What the rules read of the rest of the player's state.
struct PlayerView {
    // Null while no player data exists, so the accessors check it and the section they read, then
    // fall back to a neutral value such as rank 1 or level -1.
    PlayerData* Data = PlayerData::Existing();

    std::uint32_t RankLV() const { return Data && Data->baseData ? Data->baseData->RankLV : 1; }
    /// Level of the owned hero with NPC id `heroId`; -1 when none is owned.
    int HeroLevel(std::uint32_t heroId) const {
        if (!Data || !Data->heroData) return -1;
        // The map is keyed by UID, so finding an NPC id takes a scan; with two heroes of the same
        // id the first in map order decides.
        for (const auto& [uid, hero] : Data->heroData->HeroData)
            if (hero && hero->HeroID == heroId) return hero->Level;
        return -1;
    }
    int HeroCount() const { return Data && Data->heroData ? int(Data->heroData->HeroData.size()) : 0; }
    /// Level of the soldier kind `npcId`; -1 when the player has no record of it.
    int SoldierLevel(std::uint32_t npcId) const {
        if (!Data || !Data->soldierData) return -1;
        // Find leaves the map as it is, whereas GetSoldierData would create a level 1 record and
        // make an unowned soldier look owned.
        const auto* soldier = Data->soldierData->SoldierData.Find(npcId);
        return soldier && *soldier ? (*soldier)->Level : -1;
    }
    /// Owned level of a group skill whose row exists and whose rank gate is
    /// passed; -1 otherwise.
    int OpenGroupSkillLevel(std::uint32_t skillId) const {
        auto& tables = wh::ConfigManager::Instance();
        const wh::GroupSkillData* row =
            tables.GroupSkillData ? tables.GroupSkillData->GetData(skillId) : nullptr;
        // A negative UnlockGrade is raised to 0 before the cast; as an unsigned number -1 would be
        // a huge rank that nobody reaches.
        if (!row || std::uint32_t(std::max(row->UnlockGrade, 0)) > RankLV()) return -1;
        return Data && Data->groupSkillData ? Data->GetGroupSkillByID(skillId) : 0;
    }
    std::uint32_t CurLevelID() const {
        return Data && Data->mapData ? Data->GetCurLevelID(Data->mapData->curChapterID) : 0;
    }
};

template <class Config>
const wh::BaseTaskData* RowOf(const std::unique_ptr<Config>& table, std::uint32_t id) {
    return table ? table->GetData(id) : nullptr;
}

/// Totals never wrap: a long-lived save keeps its highest count.
std::int32_t SaturatedAdd(std::int32_t total, std::int32_t num) {
    // The 64-bit sum cannot overflow, so 2147483647 + 1 is clamped back to 2147483647 instead of
    // turning negative.
    const std::int64_t sum = std::int64_t(total) + num;
    return std::int32_t(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::shared_ptr<TaskState> NewTask(const wh::BaseTaskData& row, ETaskState state) {
    return std::make_shared<TaskState>(row.ID, state, row.TargetNum, static_cast<ETaskType>(row.TargetType));
}

/// Snapshot of the tasks in state Unlock (optionally of one type), in list order.
std::vector<std::shared_ptr<TaskState>> OpenTasks(const TaskMap& list, const ETaskType* type) {
    // The copied shared pointers keep the tasks alive and let callers change states without
    // walking the map itself.
    std::vector<std::shared_ptr<TaskState>> out;
    for (const auto& [id, task] : list)
        if (task && task->State == ETaskState::Unlock && (!type || task->eTaskType == *type))
            out.push_back(task);
    return out;
}

} // namespace

ETaskState PlayerDataTask::CheckTaskCondition(const wh::BaseTaskData& row, const TaskState* pretask) const {
    const PlayerView player;
    // Both limits are inclusive: a row with GameTime 3 stays locked while two days are counted and
    // can open on the third.
    if (player.RankLV() < row.GradeLv || GameTime < row.GameTime) return ETaskState::Lock;
    // A pre-task that is merely Unclaimed does not open its successor; its reward must have been
    // taken. A named pre-task that is not found also keeps the row locked.
    if (row.PreID != 0 && (!pretask || pretask->State != ETaskState::Finished)) return ETaskState::Lock;
    return ETaskState::Unlock;
}

void PlayerDataTask::OnTaskUnlock(const std::shared_ptr<TaskState>& task) {
    // Callers pass tasks straight from CheckTaskCondition, so one that stayed Lock ends here
    // without being reported.
    if (!task || task->State != ETaskState::Unlock) return;
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->TaskState(task->TaskID, ETaskState::Unlock);
    // The goal may already be met when the task opens, in which case it goes from Unlock to
    // Unclaimed within this call.
    UnclaimedTask(*task);
    // The map receives the same object the page holds, so counting here moves the page entry too.
    // An existing entry is kept along with its count.
    if (TaskSingleCount(static_cast<int>(task->eTaskType)) && !OtherTaskCount.Contains(task->TaskID))
        OtherTaskCount.emplace(task->TaskID, task);
    if (task->eTaskType == ETaskType::OnlineTime) UpdateOnlineTask();
}

// Decides where progress lives: a type listed here counts in the CurValue of its own tasks, the
// others use section totals or live player state. UpdateTaskData and Progress both branch on it,
// so moving a type in or out also needs a matching case in their switches and in UnclaimedTask.
bool PlayerDataTask::TaskSingleCount(int type) {
    using T = ETaskType;
    switch (static_cast<T>(type)) {
    case T::LevelNum:
    case T::DegreeNum:
    case T::StrengthenNum:
    case T::SoldierLevelUpNum:
    case T::HeroLevelUpNum:
    case T::QuickOnHookNum:
    case T::QuickRevenueNum:
    case T::KillGroup:
    case T::WatchAd:
    case T::PVPNo1Num:
    case T::PVPNumToday:
        return true;
    default:
        return false;
    }
}

int PlayerDataTask::OnlineMinutes(float runSeconds) const {
    // Fractions of a second are cut after adding, and the division drops the rest: 100.5 stored
    // plus 25.4 of this run gives 125 seconds, shown as 2 minutes. A sum of zero or less counts as
    // 0.
    const double seconds = std::trunc(double(DailyOnlineTime) + double(runSeconds));
    return seconds <= 0 ? 0 : int(seconds) / 60;
}

bool PlayerDataTask::UnclaimedTask(TaskState& task) {
    // This guard makes the step to Unclaimed happen once per opening, so repeated tests neither
    // report it again nor reopen a finished task.
    if (task.State != ETaskState::Unlock) return false;
    using T = ETaskType;
    const PlayerView player;
    const int target = task.TargetValue;
    // The task's own count decides the counted types and is the fallback where the player's data
    // gives no answer.
    const bool own = task.CurValue >= target;
    // The "one hero", "one soldier" and "one group skill" types pack two numbers into the target:
    // 12005 means owner 12 at level 5. A negative target gives owner 0.
    const std::uint32_t owner = std::uint32_t(std::max(target, 0)) / 1000;
    const int level = target % 1000;
    bool passed = false;
    switch (task.eTaskType) {
    case T::None:
        passed = own;
        break;
    case T::LevelID:
        // Strictly greater, because the player must have moved beyond the target: with target
        // 1005, level 1005 fails and 1006 passes. The 64-bit cast keeps a negative target from
        // comparing as a huge unsigned value.
        passed = std::int64_t(player.CurLevelID()) > target;
        break;
    case T::GradeLv:
    case T::RankLevel:
        passed = std::int64_t(player.RankLV()) >= target;
        break;
    case T::OneHeroLv: {
        const int heroLevel = player.HeroLevel(owner);
        // Once the hero is owned, its level alone decides; the task's own count matters just when
        // HeroLevel returned -1.
        passed = heroLevel >= 0 ? heroLevel >= level : own;
        break;
    }
    case T::HeroLv:
        passed = MaxHeroLevel >= target;
        break;
    case T::OneSoldierLv: {
        const int soldierLevel = player.SoldierLevel(owner);
        passed = soldierLevel >= 0 ? soldierLevel >= level : own;
        break;
    }
    case T::SoldierLv:
        passed = MaxSoldierLevel >= target;
        break;
    case T::EquipLv:
        passed = MaxEquipLevel >= target;
        break;
    case T::OneGroupSkillLv: {
        const int skillLevel = player.OpenGroupSkillLevel(owner);
        // Unlike the hero and soldier cases, an open skill that is still below the level also
        // falls back to the task's own count.
        passed = skillLevel >= 0 && skillLevel >= level ? true : own;
        break;
    }
    case T::UnlockOneHero:
        // Here the whole target is the NPC id, not a packed pair, and owning the hero at any level
        // from 0 up is enough.
        passed = target >= 0 && player.HeroLevel(std::uint32_t(target)) >= 0;
        break;
    case T::Login:
        passed = true;
        break;
    case T::OnlineTime:
        passed = OnlineMinutes(wh::Time::GameTime()) >= target;
        break;
    case T::AllGold:
        passed = AllGoldNum >= target;
        break;
    case T::AllGem:
        passed = AllGemNum >= target;
        break;
    case T::PVPNum:
        passed = AllPvpNum >= target;
        break;
    case T::PVPNo1:
        passed = AllPvpNo1Num >= target;
        break;
    case T::AllHeroCount:
        passed = player.HeroCount() >= target;
        break;
    case T::HeroCombat:
        // The fraction is cut first, so a combat value of 99.9 does not reach a target of 100.
        // Double holds each 32-bit target exactly, which float would not.
        passed = std::trunc(double(MaxHeroCombat)) >= double(target);
        break;
    default:
        passed = own;
        break; // the counted types
    }
    if (!passed) return false;
    task.State = ETaskState::Unclaimed;
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->TaskState(task.TaskID, ETaskState::Unclaimed);
    return true;
}

TaskMap* PlayerDataTask::ListOf(std::uint32_t id) {
    // Integer division picks the page: 9999 gives 0, 10000 gives 1, 20000 gives 2, and 30000 gives
    // 3, which has no list.
    switch (id / PageSize) {
    case 0:
        return &MainTaskList;
    case 1:
        return &DailyTaskList;
    case 2:
        return &AchievementList;
    default:
        return nullptr;
    }
}

std::shared_ptr<TaskState> PlayerDataTask::FindTask(std::uint32_t id) {
    TaskMap* list = ListOf(id);
    if (!list) return nullptr;
    // Find returns a pointer to the stored shared_ptr, or null, so the caller receives shared
    // ownership of the listed task rather than a copy of its state.
    const auto* task = list->Find(id);
    return task ? *task : nullptr;
}

bool PlayerDataTask::UnclaimedMainTask(std::uint32_t id) {
    const auto* task = MainTaskList.Find(id);
    return task && *task && UnclaimedTask(**task);
}
bool PlayerDataTask::UnclaimedDailyTask(std::uint32_t id) {
    const auto* task = DailyTaskList.Find(id);
    return task && *task && UnclaimedTask(**task);
}
bool PlayerDataTask::UnclaimedAchievementTask(std::uint32_t id) {
    const auto* task = AchievementList.Find(id);
    return task && *task && UnclaimedTask(**task);
}

namespace {

/// Finished, liveness, successors of the same table: the common claim step.
template <class Config>
const wh::BaseTaskData* ClaimIn(PlayerDataTask& tasks, TaskMap& list, const std::unique_ptr<Config>& table,
                                std::uint32_t id) {
    const auto* entry = list.Find(id);
    if (!entry || !*entry) return nullptr;
    TaskState& task = **entry;
    // Must come before the successors are looked at, because CheckTaskCondition opens them only
    // when this pre-task is Finished.
    task.State = ETaskState::Finished;
    const wh::BaseTaskData* row = RowOf(table, id);
    if (row) tasks.DailyLiveness += row->Liveness;
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->TaskState(id, ETaskState::Finished);
    if (!table) return row;
    for (const wh::BaseTaskData* next : table->GetDataByPreID(id)) {
        const auto* successor = list.Find(next->ID);
        // Successors that were already opened or claimed keep their state; one that has no entry
        // in the list yet is passed over.
        if (!successor || !*successor || (*successor)->State != ETaskState::Lock) continue;
        (*successor)->State = tasks.CheckTaskCondition(*next, &task);
        // Rank or days played may still hold the successor at Lock, and then this call does
        // nothing.
        tasks.OnTaskUnlock(*successor);
    }
    return row;
}

/// Missing entries get one; locked entries are re-evaluated with their pre-task.
template <class Config>
void Synchronise(PlayerDataTask& tasks, TaskMap& list, const std::unique_ptr<Config>& table) {
    if (!table) return;
    // Looks the pre-task up in the same list, so a chain of tasks cannot cross from one page to
    // another.
    auto preTaskOf = [&list](const wh::BaseTaskData& row) -> TaskState* {
        if (row.PreID == 0) return nullptr;
        const auto* pre = list.Find(row.PreID);
        return pre ? pre->get() : nullptr;
    };
    if (list.size() != table->Count()) {
        for (const wh::BaseTaskData* row : table->GetDataList()) {
            if (list.Contains(row->ID)) continue;
            auto task = NewTask(*row, tasks.CheckTaskCondition(*row, preTaskOf(*row)));
            // Listed before it is announced, so that the re-test started by OnTaskUnlock for
            // online time already finds the new task in its page.
            list.emplace(row->ID, task);
            tasks.OnTaskUnlock(task);
        }
    }
    std::vector<std::shared_ptr<TaskState>> locked;
    for (const auto& [id, task] : list)
        if (task && task->State == ETaskState::Lock) locked.push_back(task);
    for (const auto& task : locked) {
        const wh::BaseTaskData* row = RowOf(table, task->TaskID);
        if (!row) continue; // a task whose row is gone keeps its state
        // Run again on later calls, this opens tasks whose rank or day limit has been met since
        // the last one. A task opened here can leave the loop already Unclaimed.
        task->State = tasks.CheckTaskCondition(*row, preTaskOf(*row));
        tasks.OnTaskUnlock(task);
    }
}

} // namespace

const wh::BaseTaskData* PlayerDataTask::GetAwardMainTask(std::uint32_t id) {
    return ClaimIn(*this, MainTaskList, wh::ConfigManager::Instance().MainTaskData, id);
}
const wh::BaseTaskData* PlayerDataTask::GetAwardDailyTask(std::uint32_t id) {
    return ClaimIn(*this, DailyTaskList, wh::ConfigManager::Instance().DailyTaskData, id);
}
const wh::BaseTaskData* PlayerDataTask::GetAwardAchievementTask(std::uint32_t id) {
    return ClaimIn(*this, AchievementList, wh::ConfigManager::Instance().AchievementData, id);
}

void PlayerDataTask::CheckeMainTaskState() {
    Synchronise(*this, MainTaskList, wh::ConfigManager::Instance().MainTaskData);
}

void PlayerDataTask::CheckAchievement() {
    Synchronise(*this, AchievementList, wh::ConfigManager::Instance().AchievementData);
}

void PlayerDataTask::UpdateTaskData(int type, int num) {
    using T = ETaskType;
    // The meaning of num depends on the type: an amount to add for counts, gold, gems and matches,
    // but a value reached for levels and combat, where the highest is kept. The PVPNumToday call
    // below does not recurse further, since that type is not PVPNum.
    const T kind = static_cast<T>(type);
    // A finished match also counts for the tasks that count today's matches.
    if (kind == T::PVPNum) UpdateTaskData(static_cast<int>(T::PVPNumToday), num);
    if (TaskSingleCount(type)) {
        // Tasks enter this map when they open, so nothing is counted for a task that is still
        // locked. Entries past Unlock go on counting, though their state no longer changes here.
        for (auto& [id, task] : OtherTaskCount)
            if (task && task->eTaskType == kind) task->CurValue = SaturatedAdd(task->CurValue, num);
    } else {
        switch (kind) {
        case T::HeroLv:
            MaxHeroLevel = std::max(MaxHeroLevel, num);
            break;
        case T::SoldierLv:
            MaxSoldierLevel = std::max(MaxSoldierLevel, num);
            break;
        case T::EquipLv:
            MaxEquipLevel = std::max(MaxEquipLevel, num);
            break;
        case T::AllGold:
            AllGoldNum = SaturatedAdd(AllGoldNum, num);
            break;
        case T::AllGem:
            AllGemNum = SaturatedAdd(AllGemNum, num);
            break;
        case T::PVPNum:
            AllPvpNum = SaturatedAdd(AllPvpNum, num);
            break;
        case T::PVPNo1:
            AllPvpNo1Num = SaturatedAdd(AllPvpNo1Num, num);
            break;
        case T::HeroCombat:
            MaxHeroCombat = std::max(MaxHeroCombat, float(num));
            break;
        // Types without a stored total, such as GradeLv or OnlineTime, are read live by
        // UnclaimedTask; for them the call is just a request to re-test, and num is ignored.
        default:
            break;
        }
    }
    // Runs after the counting above, so the tests see the new totals.
    for (TaskMap* list : {&MainTaskList, &DailyTaskList, &AchievementList})
        for (const auto& task : OpenTasks(*list, &kind))
            UnclaimedTask(*task);
}

void PlayerDataTask::UpdateTaskFinish() {
    for (TaskMap* list : {&MainTaskList, &DailyTaskList, &AchievementList})
        for (const auto& task : OpenTasks(*list, nullptr))
            UnclaimedTask(*task);
}

bool PlayerDataTask::CheckDailyTask(const wh::DateTime& now) {
    // An empty list is due whatever the date. Otherwise the day must differ: comparing the year as
    // well catches a return on the same day number one year later.
    const bool due = DailyTaskList.empty() ||
                     (DTDailyTime <= now &&
                      (DTDailyTime.Year() != now.Year() || DTDailyTime.DayOfYear() != now.DayOfYear()));
    auto& daily = wh::ConfigManager::Instance().DailyTaskData;
    if (due) {
        // Raised before the rows are tested below, so a daily task that needs today's day count
        // opens in this same reset.
        GameTime += 1;
        DailyTaskList.clear();
        DailyLivenessGet.clear();
        // The online fields are cleared together; with TempOnlineTime and LastAddTime both 0, the
        // addition after this block contributes nothing on a reset.
        TempOnlineTime = 0;
        DailyLiveness = 0;
        DailyOnlineTime = 0;
        LastAddTime = 0;
        DTDailyTime = now;
        // Yesterday's counted daily tasks must leave before the new ones open: OnTaskUnlock keeps
        // an existing entry, so counts would go to the discarded object and not to the new page
        // entry. Ids are collected first because removing while iterating could break the loop.
        std::vector<std::uint32_t> stale;
        for (const auto& [id, task] : OtherTaskCount)
            if (id / PageSize == 1) stale.push_back(id);
        for (std::uint32_t id : stale)
            OtherTaskCount.Remove(id);
        if (daily) {
            for (const wh::BaseTaskData* row : daily->GetDataList()) {
                // No pre-task can be Finished right after the list was cleared, so null is passed
                // and rows that name one start locked.
                auto task = NewTask(*row, CheckTaskCondition(*row, nullptr));
                DailyTaskList.emplace(row->ID, task);
                OnTaskUnlock(task);
            }
        }
    }
    // Adds just the part not yet counted: with TempOnlineTime 300 and LastAddTime 0 it adds 300, a
    // repeat call adds 0, and at 420 it adds 120.
    DailyOnlineTime += TempOnlineTime - LastAddTime;
    LastAddTime = TempOnlineTime;
    std::vector<std::shared_ptr<TaskState>> locked;
    for (const auto& [id, task] : DailyTaskList)
        if (task && task->State == ETaskState::Lock) locked.push_back(task);
    for (const auto& task : locked) {
        const wh::BaseTaskData* row = RowOf(daily, task->TaskID);
        if (!row) continue;
        const auto* pre = row->PreID ? DailyTaskList.Find(row->PreID) : nullptr;
        // Also runs on days without a reset, so a rise in rank opens daily tasks at the next call.
        task->State = CheckTaskCondition(*row, pre ? pre->get() : nullptr);
        OnTaskUnlock(task);
    }
    return due;
}

std::pair<float, int> PlayerDataTask::Progress(std::uint32_t taskid, int targetnum, int tasktype) {
    using T = ETaskType;
    const PlayerView player;
    // Checked before the cast and the lookups; types outside the range show no progress at all,
    // {0, 0}.
    if (tasktype < 2 || tasktype > static_cast<int>(T::PVPNumToday)) return {0.0f, 0};
    const T kind = static_cast<T>(tasktype);
    if (TaskSingleCount(tasktype)) {
        const auto* entry = OtherTaskCount.Find(taskid);
        // A counted task that has not opened yet has no entry and shows 0 against its full target.
        return {entry && *entry ? float((*entry)->CurValue) : 0.0f, targetnum};
    }
    const std::uint32_t owner = std::uint32_t(std::max(targetnum, 0)) / 1000;
    switch (kind) {
    case T::GradeLv:
    case T::RankLevel:
        return {float(player.RankLV()), targetnum};
    case T::OneHeroLv:
        // The packed target is shown as its level part: 12005 gives hero 12's level against 5. An
        // unowned hero's -1 is shown as 0.
        return {float(std::max(player.HeroLevel(owner), 0)), targetnum % 1000};
    case T::HeroLv:
        return {float(MaxHeroLevel), targetnum};
    case T::OneSoldierLv:
        return {float(std::max(player.SoldierLevel(owner), 0)), targetnum % 1000};
    case T::SoldierLv:
        return {float(MaxSoldierLevel), targetnum};
    case T::EquipLv:
        return {float(MaxEquipLevel), targetnum};
    case T::OneGroupSkillLv:
        return {float(std::max(player.OpenGroupSkillLevel(owner), 0)), targetnum % 1000};
    case T::OnlineTime:
        return {float(OnlineMinutes(wh::Time::GameTime())), targetnum};
    case T::AllGold:
        return {float(AllGoldNum), targetnum};
    case T::AllGem:
        return {float(AllGemNum), targetnum};
    case T::PVPNum:
        return {float(AllPvpNum), targetnum};
    case T::PVPNo1:
        return {float(AllPvpNo1Num), targetnum};
    case T::AllHeroCount:
        return {float(player.HeroCount()), targetnum};
    case T::HeroCombat:
        // Shown with its fraction, while the claim test in UnclaimedTask cuts it off.
        return {MaxHeroCombat, targetnum};
    default:
        return {0.0f, 0}; // UnlockOneHero, Login
    }
}

} // namespace game
