#pragma once
// Save section 8: task counters, the three task pages and the daily liveness.
// OtherTaskCount holds the same TaskState objects as the page maps (a counted
// task is reached from both); the file keeps that sharing with "$id"/"$ref",
// so counting through OtherTaskCount still moves the page entry after a load.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/data/SaveDateTime.h"
#include "game/data/SaveMap.h"
#include "game/data/TaskState.h"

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
