#pragma once
// The square block an arena army marches in, in the army's local space: one
// slot per soldier, laid out in columns left to right and rows front to back,
// the block centred on the army's origin, and the flag soldier's slot one
// spacing ahead of the first row. A partly filled last row starts at the
// left column.
//
// For n units (flag soldier included) there are c = ceil(sqrt(n - 1))
// columns (1 for fewer than two units) and r = ceil((n - 1) / c) rows.
// With spacing 1.5 and n = 10: slots at x in {-1.5, 0, 1.5}, z in
// {1.5, 0, -1.5}, the flag slot at z = 3.
#include <glm/vec3.hpp>

namespace game {

struct FormationLayout {
    int Columns = 1;
    int Rows = 0;
    float Spacing = 1.5f;   ///< world units between neighbouring slots
    glm::vec3 First{0.0f};  ///< local position of slot 0 (front row, left column)
    glm::vec3 Flag{0.0f};   ///< local position of the flag soldier's slot

    /// Local position of soldier slot `i` (from 0, the flag soldier not counted).
    glm::vec3 Slot(int i) const;

    /// The block for `unitCount` units (the flag soldier included).
    static FormationLayout For(int unitCount, float spacing);
};

} // namespace game
