/*
 * Computes a centred marching block from a unit count, then answers slot positions from the stored
 * first slot.
 */
#include "game/battle/FormationLayout.h"

#include <algorithm>
#include <cmath>

namespace game {

glm::vec3 FormationLayout::Slot(int i) const {
    // Keeps the division valid when Columns was set to zero or less.
    const int c = std::max(1, Columns);
    return First + glm::vec3(float(i % c), 0.0f, -float(i / c)) * Spacing;
}

FormationLayout FormationLayout::For(int unitCount, float spacing) {
    FormationLayout f;
    f.Spacing = spacing;
    const int soldiers = std::max(0, unitCount - 1);
    f.Columns = unitCount < 2 ? 1 : std::max(1, int(std::ceil(std::sqrt(float(soldiers)))));
    // Integer division rounded up. Five units give 4 soldiers, 2 columns and 2 rows; with spacing
    // 1.5 slot 0 is at (-0.75, 0, 0.75).
    f.Rows = (soldiers + f.Columns - 1) / f.Columns;
    const float x0 = -float(f.Columns / 2) + (f.Columns % 2 == 0 ? 0.5f : 0.0f);
    const float z0 = float(f.Rows / 2) - (f.Rows % 2 == 0 ? 0.5f : 0.0f);
    f.First = glm::vec3(x0, 0.0f, z0) * spacing;
    f.Flag = glm::vec3(0.0f, 0.0f, f.First.z + spacing);
    return f;
}

} // namespace game
