/*
 * Keeps equipment pieces under unique UIDs drawn from one saved counter. AddEquip advances the
 * counter, and Repair restores its lead after a load, so a new piece cannot replace an existing
 * one.
 */
#include "game/data/PlayerDataEquip.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

std::shared_ptr<FEquipData> PlayerDataEquip::AddEquip(FEquipData piece) {
    // Incremented first, as the counter holds the last UID given: a fresh 10000 yields 10001.
    piece.UID = ++EQUIP_UNITID;
    auto kept = std::make_shared<FEquipData>(std::move(piece));
    EquipData.Set(kept->UID, kept);
    return kept;
}

std::shared_ptr<FEquipData> PlayerDataEquip::GetEquipByUID(std::uint32_t uid) const {
    const auto* piece = EquipData.Find(uid);
    return piece ? *piece : nullptr;
}

std::vector<std::shared_ptr<FEquipData>> PlayerDataEquip::GetAllEquip(bool inEquipped) const {
    std::vector<std::shared_ptr<FEquipData>> out;
    for (const auto& [uid, piece] : EquipData)
        if (piece && (inEquipped || piece->HeroUID == 0)) out.push_back(piece);
    return out;
}

void PlayerDataEquip::Repair() {
    // Must precede the loop below, which dereferences every piece unchecked.
    if (const std::size_t dropped = DropNullRecords(EquipData))
        wh::Log::Warning("PlayerDataEquip: " + std::to_string(dropped) + " empty equipment records dropped");
    std::uint32_t highest = EQUIP_UNITID;
    // Key and stored UID both count: counter 10000, key 10004 and UID 10007 give 10007, so the
    // next piece gets 10008.
    for (const auto& [uid, piece] : EquipData)
        highest = std::max({highest, uid, piece->UID});
    if (highest != EQUIP_UNITID) {
        wh::Log::Warning("PlayerDataEquip: the UID counter " + std::to_string(EQUIP_UNITID) +
                         " is below a UID in use; moved to " + std::to_string(highest));
        EQUIP_UNITID = highest;
    }
}

} // namespace game
