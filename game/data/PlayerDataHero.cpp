/*
 * Hands out hero UIDs from one running counter and stores each hero under its UID. CreateNew and
 * AddHero fill the section; Repair runs after a load and restores the rule that the counter is not
 * below a UID in use.
 */
#include "game/data/PlayerDataHero.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

PlayerDataHero PlayerDataHero::CreateNew() {
    PlayerDataHero data;
    data.curUseHeroUID = data.AddHero(StartHeroID, 1).UID;
    return data;
}

FHeroData& PlayerDataHero::AddHero(std::uint32_t heroId, std::int32_t level) {
    auto hero = std::make_shared<FHeroData>(heroId, level);
    const std::uint32_t uid = ++HERO_UNITID;
    hero->UID = uid;
    // The reference stays valid after the move because the map's shared_ptr then owns the same
    // object.
    FHeroData& kept = *hero;
    HeroData.Set(uid, std::move(hero));
    return kept;
}

FHeroData* PlayerDataHero::GetHero(std::uint32_t uid) const {
    const auto* hero = HeroData.Find(uid);
    return hero ? hero->get() : nullptr;
}

void PlayerDataHero::Repair() {
    // Nulls go first, since the loop below dereferences each hero.
    if (const std::size_t dropped = DropNullRecords(HeroData))
        wh::Log::Warning("PlayerDataHero: " + std::to_string(dropped) + " empty hero records dropped");
    std::uint32_t highest = HERO_UNITID;
    for (const auto& [uid, hero] : HeroData)
        highest = std::max({highest, uid, hero->UID});
    if (highest != HERO_UNITID) {
        wh::Log::Warning("PlayerDataHero: the UID counter " + std::to_string(HERO_UNITID) +
                         " is below a UID in use; moved to " + std::to_string(highest));
        HERO_UNITID = highest;
    }
}

} // namespace game
