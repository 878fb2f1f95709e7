#include "game/skills/BuffFactory.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"

namespace game {

namespace {

std::map<wh::BuffType, BuffFactory::Maker>& Makers() {
    static std::map<wh::BuffType, BuffFactory::Maker> makers;
    return makers;
}

std::set<wh::BuffType>& Reported() {
    static std::set<wh::BuffType> reported;
    return reported;
}

} // namespace

std::shared_ptr<BuffBase> BuffFactory::CreateBuff(std::uint32_t buffID, Unit* attacker, Unit& owner) {
    const auto& table = wh::ConfigManager::Instance().BuffData;
    const wh::BuffData* row = table ? table->GetData(buffID) : nullptr;
    if (!row) return nullptr;
    const auto it = Makers().find(row->mBuffType);
    if (it == Makers().end() || !it->second) {
        if (Reported().insert(row->mBuffType).second)
            wh::Log::Warning("no buff kind " + std::to_string(int(row->mBuffType)) + " for buff " +
                             std::to_string(buffID));
        return nullptr;
    }
    return it->second(*row, attacker, owner);
}

void BuffFactory::Register(wh::BuffType type, Maker maker) {
    Makers()[type] = std::move(maker);
}

void BuffFactory::Reset() {
    Makers().clear();
    Reported().clear();
}

} // namespace game
