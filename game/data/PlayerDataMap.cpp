/*
 * Closes the current chapter by queueing its reward and advancing curChapterID, even past the last
 * table row, which is just logged.
 */
#include "game/data/PlayerDataMap.h"

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"

namespace game {

void PlayerDataMap::FinishChapter(std::uint32_t chapter) {
    if (chapter != curChapterID) return;
    needGetAward.push_back(chapter);
    curChapterID += 1;
    auto& table = wh::ConfigManager::Instance().ChapterData;
    if (!table || !table->GetData(curChapterID)) wh::Log::Debug("通关所有关卡");
}

} // namespace game
