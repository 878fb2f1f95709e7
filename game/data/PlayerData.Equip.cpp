// Equipment pieces (gain, removal, upgrades, wearing and the best-piece
// queries) and the item stacks of the bag.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/TaskManager.h"
#include "game/data/RedPointManager.h"
#include "game/framework/CommonFunction.h"

namespace game {

// ---- equipment queries ------------------------------------------------------

std::vector<std::shared_ptr<FEquipData>> PlayerData::GetEquip(std::int32_t equipType, std::int32_t slot,
                                                              std::int32_t heroLv, bool inEquipped) const {
    // A piece fits when its slot matches, its wear level is not above the hero's level, and its
    // type is either the requested one or 0, which suits every type. Whether worn pieces are
    // considered is left to GetAllEquip through inEquipped.
    std::vector<std::shared_ptr<FEquipData>> out;
    for (const auto& piece : GetAllEquip(inEquipped))
        if (piece->SlotType == slot && piece->WearLevel() <= heroLv &&
            (piece->EquipType == 0 || piece->EquipType == equipType))
            out.push_back(piece);
    return out;
}

std::vector<std::shared_ptr<FEquipData>> PlayerData::GetEquip(std::uint32_t degreeId, bool inEquipped,
                                                              std::uint32_t equipUid) const {
    // Finds the pieces of one degree id except equipUid, so a caller holding a piece can ask for
    // its equals without getting that piece back.
    std::vector<std::shared_ptr<FEquipData>> out;
    for (const auto& piece : GetAllEquip(inEquipped))
        if (piece->DegreeID == degreeId && piece->UID != equipUid) out.push_back(piece);
    return out;
}

std::shared_ptr<FEquipData> PlayerData::GetBaseEquip(std::int32_t equipType, std::int32_t slot,
                                                     std::int32_t heroLv, std::uint32_t slotLv) const {
    // Null when no piece fits. The first candidate is taken whatever its combat value, so a piece
    // worth 0 is still returned when it is the only one.
    std::shared_ptr<FEquipData> best;
    float bestCombat = 0;
    // The first of equal pieces (map order) wins: a strict comparison.
    for (const auto& piece : GetEquip(equipType, slot, heroLv, false)) {
        // The strengthening level belongs to the hero's slot, so every candidate is rated at the
        // same slotLv to keep the comparison fair.
        const float combat = piece->GetCombat(slotLv);
        if (!best || combat > bestCombat) {
            best = piece;
            bestCombat = combat;
        }
    }
    return best;
}

bool PlayerData::HaveBestEquip(std::int32_t equipType, std::int32_t slot, std::uint32_t equipUid,
                               std::int32_t heroLv, std::uint32_t slotLv) const {
    const std::shared_ptr<FEquipData> worn = GetEquipByUID(equipUid);
    // An empty slot or an unknown UID counts as 0, so a fitting piece with positive combat is then
    // an improvement. A merely equal piece is not.
    const float wornCombat = worn ? worn->GetCombat(slotLv) : 0.0f;
    for (const auto& piece : GetEquip(equipType, slot, heroLv, false))
        if (piece->GetCombat(slotLv) > wornCombat) return true;
    return false;
}

// ---- gaining, removing and upgrading ----------------------------------------

std::shared_ptr<FEquipData> PlayerData::AddEquip(std::uint32_t degreeId) {
    // Null means nothing was added. The new piece is only in memory: the caller saves, which lets
    // AddDropProp add several pieces and write once.
    if (!equipData) return nullptr;
    if (degreeId < CommonFunction::IdMultiplier) {
        wh::Log::Error("id错误 " + std::to_string(degreeId));
        return nullptr;
    }
    const auto& table = wh::ConfigManager::Instance().EquipData;
    // The degree id is not the table key itself; EquipID derives the row id from it. The row
    // supplies the slot and type that the piece keeps.
    const wh::EquipData* row = table ? table->GetData(CommonFunction::EquipID(degreeId)) : nullptr;
    if (!row) {
        wh::Log::Error("道具id不存在" + std::to_string(degreeId));
        return nullptr;
    }
    return equipData->AddEquip(FEquipData(degreeId, row->Slot, row->EquipType));
}

bool PlayerData::DelEquip(std::uint32_t uid) {
    if (!equipData) return false;
    // This shared pointer keeps the piece alive until the method returns, even after its removal
    // from the map. The slot is cleared only if it still names this UID, so another piece worn
    // there stays on. The caller has to save both sections.
    const std::shared_ptr<FEquipData> piece = equipData->GetEquipByUID(uid);
    if (!piece) return false;
    // A worn piece also leaves its hero's slot, so no slot names a piece that is gone.
    if (piece->HeroUID != 0)
        if (FHeroData* hero = GetHeroByUID(piece->HeroUID); hero && hero->GetEquipUid(piece->SlotType) == uid)
            hero->RemoveEquip(piece->SlotType);
    return equipData->EquipData.Remove(uid);
}

std::shared_ptr<FEquipData> PlayerData::EquipDegreeUp(std::uint32_t uid, std::uint32_t targetDegreeId) {
    const std::shared_ptr<FEquipData> piece = GetEquipByUID(uid);
    if (!piece) {
        wh::Log::Error("no equipment piece " + std::to_string(uid) + " to upgrade");
        return nullptr;
    }
    // The existing piece is changed and not replaced, so others holding this pointer see the new
    // degree too.
    piece->UpdateDegreeID(targetDegreeId);
    TaskManager::Count(ETaskType::DegreeNum, 1);
    eventUpdateEquip.Invoke();
    RedPointManager::RecountHero();
    return piece;
}

void PlayerData::EquipLevelUp(std::uint32_t heroUid, std::int32_t slot) {
    FHeroData* hero = GetHero(heroUid);
    if (!hero) return;
    // The level is stored with the hero's slot and not with the piece, so changing equipment keeps
    // it.
    hero->SlotLevelUp(slot);
    TaskManager::Count(ETaskType::StrengthenNum, 1);
    // Unlike the line above, this passes the level reached and not a step of 1, so it must follow
    // SlotLevelUp.
    TaskManager::Count(ETaskType::EquipLv, static_cast<std::int32_t>(hero->GetSlotLevel(slot)));
    SaveHeroData();
    eventUpdateEquip.Invoke();
    RedPointManager::RecountHero();
}

// ---- wearing ----------------------------------------------------------------

void PlayerData::WearEquip(std::uint32_t uid, std::uint32_t heroUid) {
    // A worn piece is recorded twice: the hero's slot holds its UID, and the piece holds the
    // hero's UID. Both sides are set here, and the callers save them.
    FHeroData* hero = GetHero(heroUid);
    if (!hero) return;
    const std::shared_ptr<FEquipData> piece = GetEquipByUID(uid);
    if (!piece) {
        wh::Log::Error("no equipment piece " + std::to_string(uid) + " to wear");
        return;
    }
    // The old UID has to be taken out before the new one goes in, otherwise the replaced piece
    // could no longer be found and released.
    const std::uint32_t old = hero->RemoveEquip(piece->SlotType);
    hero->AddEquip(piece->UID, piece->SlotType);
    piece->HeroUID = heroUid;
    // Putting on the piece already worn in that slot returns its own UID as the old one; without
    // this comparison the owner set just above would be reset to 0.
    if (old != 0 && old != piece->UID)
        if (const std::shared_ptr<FEquipData> previous = GetEquipByUID(old)) previous->HeroUID = 0;
}

void PlayerData::UseEquip(std::uint32_t uid, std::uint32_t heroUid) {
    WearEquip(uid, heroUid);
    // The link lies in two sections, so both are written; saving only one would let slots and
    // pieces disagree after loading.
    SaveHeroData();
    SaveEquipData();
    eventUpdateEquip.Invoke();
}

void PlayerData::UseEquip(const std::vector<std::uint32_t>& uids, std::uint32_t heroUid) {
    // An unknown UID is logged and skipped, and the rest are still worn. If two pieces share a
    // slot, the later one stays on and the earlier one is released.
    for (std::uint32_t uid : uids)
        WearEquip(uid, heroUid);
    SaveHeroData();
    SaveEquipData();
}

bool PlayerData::TakeOffEquip(std::uint32_t heroUid, std::int32_t slot) {
    FHeroData* hero = GetHero(heroUid);
    if (!hero) return false;
    // An empty slot is no failure: the method returns false only when the hero is missing.
    // UnloadEquip therefore saves and notifies for an empty slot as well.
    if (const std::uint32_t old = hero->RemoveEquip(slot))
        if (const std::shared_ptr<FEquipData> piece = GetEquipByUID(old)) piece->HeroUID = 0;
    return true;
}

void PlayerData::UnloadEquip(std::uint32_t heroUid, std::int32_t slot) {
    if (!TakeOffEquip(heroUid, slot)) return;
    SaveHeroData();
    SaveEquipData();
    RedPointManager::RecountHero();
    eventUpdateEquip.Invoke();
}

void PlayerData::UnloadEquipAll(std::uint32_t heroUid) {
    // Checked up front so that a missing hero causes no saves. The loop uses TakeOffEquip instead
    // of UnloadEquip to write once and not six times.
    if (!GetHero(heroUid)) return;
    for (std::int32_t slot = 1; slot <= FHeroData::SlotCount; ++slot)
        TakeOffEquip(heroUid, slot);
    SaveHeroData();
    SaveEquipData();
}

// ---- the bag ----------------------------------------------------------------

void PlayerData::AddProp(std::uint32_t id, std::int32_t num) {
    if (!bagData) return;
    std::shared_ptr<FPropData>* stack = bagData->propData.Find(id);
    // The table is needed only for the first unit of an item; an existing stack grows even if its
    // row has since gone.
    if (!stack) {
        const auto& table = wh::ConfigManager::Instance().PropData;
        const wh::PropData* row = table ? table->GetData(id) : nullptr;
        if (!row) {
            wh::Log::Error("错误的物品id " + std::to_string(id));
            return;
        }
        bagData->propData.Set(id, std::make_shared<FPropData>(id, row->CanSale > 0));
        // Looked up again to get the stack now held in the bag, which the addition below changes.
        stack = bagData->propData.Find(id);
    }
    // Counts are 32-bit on file: a huge grant stops at the largest count instead of wrapping.
    const std::int64_t sum = std::int64_t((*stack)->Num) + num;
    (*stack)->Num =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

bool PlayerData::UseProp(std::uint32_t id, std::int32_t num) {
    if (!bagData || num < 0) return false; // a negative use would add items
    std::shared_ptr<FPropData>* stack = bagData->propData.Find(id);
    // All or nothing: asking for 5 of 3 fails and leaves 3. A stack used up stays in the bag with
    // a count of 0, and a use of 0 succeeds only if a stack exists.
    if (!stack || (*stack)->Num < num) return false;
    (*stack)->Num -= num;
    SaveBagData();
    return true;
}

bool PlayerData::DelProp(std::uint32_t id) {
    // Drops the whole stack whatever its count, and leaves saving to the caller.
    return bagData && bagData->propData.Remove(id);
}

std::vector<std::shared_ptr<FPropData>> PlayerData::GetAllProp() const {
    std::vector<std::shared_ptr<FPropData>> out;
    if (bagData)
        for (const auto& [id, stack] : bagData->propData)
            if (stack) out.push_back(stack);
    return out;
}

// Counts entries, not units: two stacks of 99 and three pieces make 5. Worn pieces are included,
// since wearing does not take them out of EquipData.
std::int32_t PlayerData::GetAllBagNum() const {
    const std::size_t stacks = bagData ? bagData->propData.size() : 0;
    const std::size_t pieces = equipData ? equipData->EquipData.size() : 0;
    return static_cast<std::int32_t>(stacks + pieces);
}

} // namespace game
