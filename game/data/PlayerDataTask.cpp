/*
 * Drops null entries from the four task maps after a load and logs one warning with their total,
 * if there were some.
 */
#include "game/data/PlayerDataTask.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void PlayerDataTask::Repair() {
    std::size_t dropped = DropNullRecords(OtherTaskCount) + DropNullRecords(DailyTaskList) +
                          DropNullRecords(AchievementList) + DropNullRecords(MainTaskList);
    if (dropped)
        wh::Log::Warning("PlayerDataTask: " + std::to_string(dropped) + " empty task entries dropped");
}

} // namespace game
