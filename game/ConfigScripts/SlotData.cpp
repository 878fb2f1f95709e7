/*
 * Builds an equipment slot, logging malformed degree ids; 0 passes silently as an empty slot.
 */
#include "game/ConfigScripts/SlotData.h"

#include <string>

#include "engine/core/Log.h"

namespace wh {

SlotData::SlotData(std::uint32_t degreeId, std::uint32_t level) : DegreeID(degreeId), Level(level) {
    if (degreeId > 0 && degreeId < 1000) {
        Log::Error("装备阶级配置错误 " + std::to_string(degreeId));
    }
}

} // namespace wh
