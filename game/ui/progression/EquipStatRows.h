#pragma once
// The six stat rows of an equipment piece shown by the equipment detail and
// the equipment card: attack, attack rate, defence, defence rate, HP, HP
// rate. Each row shows the total of the strengthen row and the grade row
// when it is above 0, with the strengthen part as the gain.
//
// Paths under the stats parent P: "P/<S>", "P/<S>/Text<S>Value",
// "P/<S>/Text<S>Add" for S in Attack, AttackAdd, Defense, DefenseAdd, HP, HPAdd.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace wh {
class EquipLevelData;
class EquipDegreeData;
} // namespace wh

namespace game {

struct EquipStatRows {
    static constexpr std::array<const char*, 6> Names{"Attack", "AttackAdd", "Defense", "DefenseAdd", "HP", "HPAdd"};
    std::array<wh::Ref<wh::SceneObject>, 6> Row;
    std::array<wh::Ref<wh::Text>, 6> Value;
    std::array<wh::Ref<wh::Text>, 6> Gain;

    /// `level` null counts as all zeros.
    void Fill(const wh::EquipLevelData* level, const wh::EquipDegreeData& degree);
    bool Shown(int i) const;
};

} // namespace game
