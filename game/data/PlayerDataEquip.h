#pragma once
// Save section 6: the owned equipment pieces and their UID counter.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/FEquipData.h"
#include "game/data/SaveMap.h"

namespace game {

class PlayerDataEquip {
public:
    static constexpr const char* SectionName = "PlayerDataEquip";
    static constexpr std::uint32_t FirstUID = 10000; ///< counter of a fresh section; UIDs start after it

    std::uint32_t EQUIP_UNITID = FirstUID;                         ///< last equipment UID handed out
    SaveMap<std::uint32_t, std::shared_ptr<FEquipData>> EquipData; ///< UID -> piece

    /// Gives `piece` the next UID and keeps it; returns the kept piece.
    std::shared_ptr<FEquipData> AddEquip(FEquipData piece);
    std::shared_ptr<FEquipData> GetEquipByUID(std::uint32_t uid) const;
    /// Every piece when `inEquipped`, else only those in the bag; map order.
    std::vector<std::shared_ptr<FEquipData>> GetAllEquip(bool inEquipped) const;
    /// After a load: drops empty records and moves the counter past every UID in use.
    void Repair();

    static PlayerDataEquip CreateNew() { return {}; }
    template <class Archive> void Describe(Archive& a) {
        a("EQUIP_UNITID", EQUIP_UNITID);
        a("EquipData", EquipData);
    }
};

} // namespace game
