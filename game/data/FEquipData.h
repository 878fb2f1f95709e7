#pragma once
// One equipment piece: its quality grade (degree), the hero wearing it and
// the slot and hero kind it fits. The design rows it refers to are looked up
// in the loaded tables when needed, never saved.
#include <cstdint>

namespace wh {
class EquipData;
class EquipDegreeData;
} // namespace wh

namespace game {

class FEquipData {
public:
    std::uint32_t UID = 0;      ///< equipment UID (> 10000), set when added to the section
    std::uint32_t EquipID = 0;  ///< EquipData row = DegreeID / 1000
    std::uint32_t DegreeID = 0; ///< EquipDegreeData row, a composite id >= 1000
    std::uint32_t HeroUID = 0;  ///< hero wearing it; 0 = in the bag
    std::int32_t SlotType = 0;  ///< 1..6
    std::int32_t EquipType = 0; ///< hero kind it fits; 0 = any hero

    FEquipData() = default;
    FEquipData(std::uint32_t degreeId, std::int32_t slot, std::int32_t equipType);

    /// The grade row, or null when the tables lack it.
    const wh::EquipDegreeData* DegreeData() const;
    /// The equipment row, or null.
    const wh::EquipData* BaseData() const;
    /// Combat of the grade row plus that of the strengthen row at `slotLevel`
    /// (0 for a missing strengthen row). A piece whose grade row is missing is
    /// logged and valued 0.
    float GetCombat(std::uint32_t slotLevel) const;
    /// The equipment row's WearLevel; 0 when the row is missing.
    std::int32_t WearLevel() const;
    /// Grades below purple can be sold; false when the grade row is missing.
    bool CanSale() const;
    /// Sets DegreeID (and EquipID with it).
    void UpdateDegreeID(std::uint32_t degreeId);

    template <class Archive> void Describe(Archive& a) {
        a("UID", UID);
        a("EquipID", EquipID);
        a("DegreeID", DegreeID);
        a("HeroUID", HeroUID);
        a("SlotType", SlotType);
        a("EquipType", EquipType);
    }
    friend bool operator==(const FEquipData&, const FEquipData&) = default;
};

} // namespace game
