/*
 * Adds the strengthen and grade parts of six stats and writes each total and gain to its row,
 * hiding rows whose total is not above 0.
 */
#include "game/ui/progression/EquipStatRows.h"

#include "game/ConfigScripts/EquipTables.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

void EquipStatRows::Fill(const wh::EquipLevelData* level, const wh::EquipDegreeData& degree) {
    // The order here, in D and in ValueText must match Names, since one index addresses them all.
    const float L[6] = {level ? float(level->Attack) : 0,  level ? float(level->AttackAdd) : 0,
                        level ? float(level->Defense) : 0, level ? float(level->DefenseAdd) : 0,
                        level ? float(level->HP) : 0,      level ? float(level->HPAdd) : 0};
    const float D[6] = {float(degree.Attack),  float(degree.AttackAdd), float(degree.Defense),
                        float(degree.DefenseAdd), float(degree.HP),      float(degree.HPAdd)};
    constexpr std::uint32_t ValueText[6] = {113, 114, 115, 116, 117, 118};
    constexpr std::uint32_t GainText = 119;
    for (int i = 0; i < 6; ++i) {
        const float total = L[i] + D[i];
        SetActive(Row[std::size_t(i)], total > 0);
        // Odd indexes are the rates, stored in thousandths: 50 from strengthening and 100 from the
        // grade give 150, passed to Percent as 0.15.
        const bool rate = i % 2 == 1;
        const std::string shown = rate ? Percent(total / 1000.0f, "0.0%") : Short(total);
        const std::string gain = rate ? Percent(L[i] / 1000.0f, "0.0%") : Short(L[i]);
        SetText(Value[std::size_t(i)], ConstText(ValueText[i], shown));
        SetText(Gain[std::size_t(i)], ConstText(GainText, gain));
    }
}

bool EquipStatRows::Shown(int i) const {
    // The range test comes first, so an index outside 0 to 5 gives false without touching the
    // array.
    return i >= 0 && i < 6 && IsActive(Row[std::size_t(i)]);
}

} // namespace game
