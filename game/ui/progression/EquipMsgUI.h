#pragma once
// The read-only card of an equipment grade, at strengthen level 1: quality,
// stars, name, kind, wear level, combat and stats. Opened from an item cell
// that shows an equipment reward.
//
// Arguments: [0] uint EquipDegreeData id.
#include <cstdint>

#include "game/ui/progression/EquipMsgUIBase.h"

namespace wh {
class EquipData;
class EquipDegreeData;
class EquipLevelData;
} // namespace wh

namespace game {

class EquipMsgUI : public EquipMsgUIBase {
public:
    static constexpr const char* NAME = "EquipMsgUI";
    static constexpr std::uint32_t WearLevelText = 86;

    const EquipStatRows& StatRows() const { return Stats; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;

private:
    void BtnEvnt_BtnClose();
    const wh::EquipData* BaseData = nullptr;
    const wh::EquipDegreeData* DegreeData = nullptr;
    const wh::EquipLevelData* LevelData = nullptr;
};

} // namespace game
