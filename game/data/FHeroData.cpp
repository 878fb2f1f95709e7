/*
 * Holds a hero's worn equipment, slot levels and skill levels, and decides whether the player's
 * rank unlocks the hero. Equipment slots are filled with 0 from the start, while levels get their
 * entry of 1 when first asked for.
 */
#include "game/data/FHeroData.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"

namespace game {

FHeroData::FHeroData(std::uint32_t heroId, std::int32_t level) : HeroID(heroId), Level(level) {
    for (std::int32_t slot = 1; slot <= SlotCount; ++slot)
        AllEquip.emplace(slot, 0u);
}

std::uint32_t FHeroData::GetEquipUid(std::int32_t slot) const {
    const std::uint32_t* uid = AllEquip.Find(slot);
    return uid ? *uid : 0u;
}

void FHeroData::AddEquip(std::uint32_t uid, std::int32_t slot) {
    AllEquip.Set(slot, uid);
}

// Returns the UID taken off, or 0 if nothing was worn. The slot keeps its entry, set to 0.
std::uint32_t FHeroData::RemoveEquip(std::int32_t slot) {
    std::uint32_t* uid = AllEquip.Find(slot);
    if (!uid || *uid == 0) return 0;
    const std::uint32_t old = *uid;
    *uid = 0;
    return old;
}

std::uint32_t FHeroData::GetSlotLevel(std::int32_t slot) {
    return SlotLevel.emplace(slot, 1u).first->second;
}

// A slot not seen before is entered at 1 and then raised, so its first upgrade gives 2.
void FHeroData::SlotLevelUp(std::int32_t slot) {
    ++SlotLevel.emplace(slot, 1u).first->second;
}

std::int32_t FHeroData::GetSkillLevel(std::uint32_t skillId) {
    return SkillLevel.emplace(skillId, 1).first->second;
}

void FHeroData::SkillLevelUp(std::uint32_t skillId) {
    ++SkillLevel.emplace(skillId, 1).first->second;
}

bool FHeroData::IsUnlock() {
    if (UnlockLevel <= 0) {
        if (const wh::NPCData* row = CommonFunction::GetNPCData(HeroID))
            UnlockLevel = std::max(1, row->GradeLevel);
        else
            wh::Log::Error("没有找到npcid = " + std::to_string(HeroID));
    }
    const PlayerData* player = PlayerData::Existing();
    const std::int64_t rank = player ? std::int64_t(player->GradeLevel()) : 0;
    return rank >= UnlockLevel;
}

} // namespace game
