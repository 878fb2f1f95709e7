// Owned heroes (the unlock chain, levels, skills, the army's chief) and the
// soldier records.
#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/data/TaskManager.h"
#include "game/framework/CommonFunction.h"
#include "game/services/GameAnalyticManager.h"

namespace game {

namespace {

// Hands out hero and soldier records by uid or NPC id and changes them: who leads the army, which
// heroes are owned, and their levels. AddHero is the gate for new heroes and moves curUnlockID
// along the chain of predecessors. The level-ups change the record first and then report to task
// counters, red points or listeners. Returned pointers lead into the loaded sections, which keep
// ownership; without a section, lookups fall back to null, zero, an empty map or a starting value.
constexpr std::int32_t HeroNPCType = 100;

} // namespace

// ---- heroes -----------------------------------------------------------------

FHeroData* PlayerData::GetHero(std::uint32_t uid) const {
    FHeroData* hero = GetHeroByUID(uid);
    if (!hero) wh::Log::Error("错误的英雄id " + std::to_string(uid));
    return hero;
}

const SaveMap<std::uint32_t, std::shared_ptr<FHeroData>>& PlayerData::GetHero() const {
    // A static empty map gives the returned reference something that outlives the call.
    static const SaveMap<std::uint32_t, std::shared_ptr<FHeroData>> none;
    return heroData ? heroData->HeroData : none;
}

FHeroData* PlayerData::GetHeroByNpcID(std::uint32_t npcId) const {
    if (!heroData) return nullptr;
    for (const auto& [uid, hero] : heroData->HeroData)
        if (hero && hero->HeroID == npcId) return hero.get();
    return nullptr;
}

std::uint32_t PlayerData::CurUseHeroUID() const {
    return heroData ? heroData->curUseHeroUID : 0;
}

std::uint32_t PlayerData::CurUseHeroID() const {
    // Yields StartHeroID when no section is loaded or the chief's uid matches no record, so
    // callers get an NPC id in either case.
    const FHeroData* hero = GetHeroByUID(CurUseHeroUID());
    return hero ? hero->HeroID : PlayerDataHero::StartHeroID;
}

std::uint32_t PlayerData::HeroCurUnlockID() const {
    return heroData ? heroData->curUnlockID : 0;
}

void PlayerData::SetCurUseHeroUID(std::uint32_t uid) {
    if (!heroData) return;
    if (!GetHeroByUID(uid)) {
        wh::Log::Error("没有这个角色 " + std::to_string(uid));
        return;
    }
    // Choosing the present chief again is no change, so listeners are not called.
    if (heroData->curUseHeroUID == uid) return;
    heroData->curUseHeroUID = uid;
    eventUpdateHeroUse.Invoke();
}

FHeroData* PlayerData::AddHero(std::uint32_t heroId, std::uint32_t preId) {
    if (!heroData) return nullptr;
    // A reward may name a hero with its starting level: npc * 1000 + level.
    const std::uint32_t npc =
        heroId <= CommonFunction::IdMultiplier ? heroId : heroId / CommonFunction::IdMultiplier;
    // With a multiplier of 1000, 12005 is NPC 12 at level 5, while 12 or 1000 itself is a plain
    // NPC id at level 1. 12000 gives level 0, which is raised to 1 when the record is made.
    const std::int32_t level = heroId <= CommonFunction::IdMultiplier
                                   ? 1
                                   : static_cast<std::int32_t>(heroId % CommonFunction::IdMultiplier);
    const wh::NPCData* row = CommonFunction::GetNPCData(npc);
    if (!row) {
        wh::Log::Error("角色id不存在 " + std::to_string(npc));
        return nullptr;
    }
    // The caller names the predecessor, and it must match the one in the table; 0 stands for a
    // hero without one.
    if (preId != row->PreID) {
        wh::Log::Error("角色前置id检测错误 " + std::to_string(npc));
        return nullptr;
    }
    if (row->NPCType != HeroNPCType) {
        wh::Log::Error("要添加一个不是英雄的角色，错误 " + std::to_string(npc));
        return nullptr;
    }
    // One record per hero: a second one (a reward for a hero already owned)
    // would lead the army, wear equipment and fill assist slots twice.
    if (GetHeroByNpcID(npc)) {
        wh::Log::Warning("hero " + std::to_string(npc) + " is already owned; no second record");
        return nullptr;
    }
    // A chained hero must follow the last unlocked one: with curUnlockID 3, a hero whose PreID is
    // 3 passes and one whose PreID is 4 is refused. The refusals all come before curUnlockID is
    // written, so a refused call leaves the chain where it was.
    if (preId != 0) {
        if (preId != heroData->curUnlockID) {
            wh::Log::Error("解锁顺序错误 " + std::to_string(npc));
            return nullptr;
        }
        heroData->curUnlockID = npc;
    }
    FHeroData& hero = heroData->AddHero(npc, level < 1 ? 1 : level);
    if (row->PreID != 0) heroData->curUnlockID = npc;
    return &hero;
}

void PlayerData::LevelUpHero(std::uint32_t uid) {
    FHeroData* hero = GetHeroByUID(uid);
    if (!hero) {
        wh::Log::Error("英雄id错误" + std::to_string(uid));
        return;
    }
    ++hero->Level;
    // HeroLv gets the level reached and HeroLevelUpNum a step of 1: going from 4 to 5 reports 5
    // and 1.
    TaskManager::Count(ETaskType::HeroLv, hero->Level);
    TaskManager::Count(ETaskType::HeroLevelUpNum, 1);
    SaveHeroData();
}

std::int32_t PlayerData::GetHeroSkillLevel(std::uint32_t uid, std::uint32_t skillId) const {
    FHeroData* hero = GetHeroByUID(uid);
    // An unknown hero reads as level 1, not 0.
    return hero ? hero->GetSkillLevel(skillId) : 1;
}

void PlayerData::HeroSkillLevelUp(std::uint32_t uid, std::uint32_t skillId) {
    if (FHeroData* hero = GetHeroByUID(uid)) {
        hero->SkillLevelUp(skillId);
        eventUpdateSkillLevel.Invoke();
    } else {
        wh::Log::Error("错误的角色id" + std::to_string(uid));
    }
    RedPointManager::RecountHero();
}

// ---- soldiers ---------------------------------------------------------------

FHeroData* PlayerData::GetSoldierData(std::uint32_t npcId) {
    // Null only while no soldier section is loaded.
    return soldierData ? &soldierData->GetSoldierData(npcId) : nullptr;
}

const SaveMap<std::uint32_t, std::shared_ptr<FHeroData>>& PlayerData::GetAllSoldierData() const {
    static const SaveMap<std::uint32_t, std::shared_ptr<FHeroData>> none;
    return soldierData ? soldierData->SoldierData : none;
}

void PlayerData::LevelUpSoldier(std::uint32_t npcId) {
    FHeroData* soldier = GetSoldierData(npcId);
    if (!soldier) return;
    ++soldier->Level;
    TaskManager::Count(ETaskType::SoldierLv, soldier->Level);
    TaskManager::Count(ETaskType::SoldierLevelUpNum, 1);
    RedPointManager::RecountSoldierUnlock();
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->SoldierLevelUp(npcId, soldier->Level);
}

} // namespace game
