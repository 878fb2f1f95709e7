/*
 * Works out what an equipment piece is worth and allows from its ids and the loaded config tables.
 * Rows are looked up on each call and not kept, so a changed DegreeID takes effect at once; a
 * table that isn't loaded counts as a missing row.
 */
#include "game/data/FEquipData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"

namespace game {

FEquipData::FEquipData(std::uint32_t degreeId, std::int32_t slot, std::int32_t equipType)
    : EquipID(degreeId / 1000), DegreeID(degreeId), SlotType(slot), EquipType(equipType) {}

const wh::EquipDegreeData* FEquipData::DegreeData() const {
    const auto& table = wh::ConfigManager::Instance().EquipDegreeData;
    return table ? table->GetData(DegreeID) : nullptr;
}

const wh::EquipData* FEquipData::BaseData() const {
    const auto& table = wh::ConfigManager::Instance().EquipData;
    return table ? table->GetData(EquipID) : nullptr;
}

float FEquipData::GetCombat(std::uint32_t slotLevel) const {
    const wh::EquipDegreeData* degree = DegreeData();
    if (!degree) {
        wh::Log::Error("equipment " + std::to_string(UID) + ": no grade row " + std::to_string(DegreeID));
        return 0.0f;
    }
    float combat = degree->Combat;
    // Strengthening adds to the grade's combat instead of scaling it: 100 from the grade and 30
    // from the level row give 130.
    if (const wh::EquipLevelData* level = CommonFunction::GetEquipLevelData(
            degree->LevelType, std::int32_t(slotLevel), degree->ColorType, degree->StarNum))
        combat = combat + level->Combat;
    return combat;
}

std::int32_t FEquipData::WearLevel() const {
    const wh::EquipData* row = BaseData();
    return row ? row->WearLevel : 0;
}

bool FEquipData::CanSale() const {
    const wh::EquipDegreeData* degree = DegreeData();
    return degree && degree->ColorType < 3;
}

// Both ids must change together, since BaseData reads EquipID: 12003 gives 12 by integer division.
// Slot, hero kind and wearer stay as they are.
void FEquipData::UpdateDegreeID(std::uint32_t degreeId) {
    DegreeID = degreeId;
    EquipID = degreeId / 1000;
}

} // namespace game
