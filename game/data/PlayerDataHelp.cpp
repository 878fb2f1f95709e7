/*
 * Keeps one record per assist slot, created on first access through GetDataBySlot; LevelUp and
 * UseHero change existing records only and return false otherwise.
 */
#include "game/data/PlayerDataHelp.h"

namespace game {

FHeroHelpData& PlayerDataHelp::GetDataBySlot(std::uint32_t slot) {
    // Indexing inserts an empty entry for a new slot, which the next line fills.
    auto& record = HelpData[slot];
    if (!record) record = std::make_shared<FHeroHelpData>(slot);
    return *record;
}

bool PlayerDataHelp::LevelUp(std::uint32_t slot) {
    std::shared_ptr<FHeroHelpData>* record = HelpData.Find(slot);
    if (!record || !*record) return false;
    ++(*record)->SlotLv;
    return true;
}

FHeroHelpData* PlayerDataHelp::GetHeroSlot(std::uint32_t heroUid) const {
    // With several matches, the first in map order wins.
    for (const auto& [slot, record] : HelpData)
        if (record && record->HeroUID == heroUid) return record.get();
    return nullptr;
}

bool PlayerDataHelp::UseHero(std::uint32_t slot, std::uint32_t heroUid) {
    std::shared_ptr<FHeroHelpData>* record = HelpData.Find(slot);
    if (!record || !*record) return false;
    (*record)->HeroUID = heroUid;
    return true;
}

} // namespace game
