#pragma once
// Calls the player data makes into managers that live elsewhere: task
// counting, red-point recounts, analytics and the resource bar's fly-in
// delay. The owners of those managers set the entries from
// their registration functions; the player data never includes them, so an
// operation here works (and is testable) before those managers exist.
//
// An entry that is not set is skipped; a getter answers its documented default.
#include <cstdint>
#include <functional>

#include "game/data/TaskState.h"

namespace game {

struct DataHooks {
    // Tasks (TaskManager.UpdateTaskType): count `value` for every task of `type`.
    std::function<void(ETaskType type, std::int32_t value)> UpdateTaskType;

    // Red points (RedPointManager): recount requests.
    std::function<void()> RedPointSoldierUnlock; ///< RedPointManager.UpdateSoldierUnlock
    std::function<void()> RedPointGroupSkill;    ///< RedPointManager.UpdateGroupSkill
    std::function<void()> RedPointHero;          ///< RedPointManager.UpdateHero

    // Analytics (GameAnalyticManager).
    std::function<void(std::uint32_t level, std::uint32_t change)> AnalyticsRankLevel;
    std::function<void(std::uint32_t level, std::int32_t change)> AnalyticsGradeLevel;
    std::function<void(std::uint32_t npcId, std::int32_t level)> AnalyticsSoldierLevelUp;

    /// ResourceUI.AnimatorDelayTime: seconds the rank tip waits; unset: 0.
    std::function<float()> ResourceAnimatorDelayTime;
    /// CommonFunction.ShowFlyGold from the resource bar's centre (developer gold only).
    std::function<void(std::int64_t amount)> ShowFlyGold;

    static DataHooks& Get();
    /// Clears every entry (a new session in the same process, tests).
    static void Reset();

    // Callers: each skips an unset entry.
    static void TaskCount(ETaskType type, std::int32_t value);
    static void RecountSoldierUnlock();
    static void RecountGroupSkill();
    static void RecountHero();
};

} // namespace game
