/*
 * Sizes and places children as equal cells in two stages, both driven per axis by the layout pass.
 * CalculateLayoutInput reports the space the grid wants; SetLayout then works out columns and rows
 * and hands each child its cell. The y input of a flexible grid reads the rect's current width, so
 * the x axis must be finished before y begins. Cell placement for both axes happens in the y call,
 * when width and height are both known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace wh {

namespace {
// Rounds up without floating point: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. A divisor
// of zero or less gives 0.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
} // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int n = int(Children().size());
    // The field is public and can be written past the clamp in LoadFields, so it is limited again
    // here.
    const int count = std::max(1, ConstraintCount);
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (Constraint == GridConstraint::FixedColumnCount)
            minCols = prefCols = count;
        else if (Constraint == GridConstraint::FixedRowCount)
            minCols = prefCols = CeilDiv(n, count);
        else
            prefCols = std::max(1, int(std::ceil(std::sqrt(double(n)))));
        // The trailing subtraction drops the gap after the last column: 3 columns of 100 with
        // spacing 10 take 330 - 10 = 320. A flexible grid of 7 asks for at least 1 column and
        // prefers ceil(sqrt(7)) = 3.
        SetInputs(0, Pad.Horizontal() + (CellSize.x + Spacing.x) * float(minCols) - Spacing.x,
                  Pad.Horizontal() + (CellSize.x + Spacing.x) * float(prefCols) - Spacing.x, -1);
        return;
    }
    int rows;
    if (Constraint == GridConstraint::FixedColumnCount)
        rows = CeilDiv(n, count);
    else if (Constraint == GridConstraint::FixedRowCount)
        rows = count;
    else {
        // The number of cells per row follows from the real width: 320 with cells of 100 and
        // spacing 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing a column
        // that fits exactly.
        const float width = Rect().Size().x;
        const int perRow = std::max(
            1, int(std::floor((width - Pad.Horizontal() + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))));
        rows = CeilDiv(n, perRow);
    }
    const float h = Pad.Vertical() + (CellSize.y + Spacing.y) * float(rows) - Spacing.y;
    SetInputs(1, h, h, -1);
}

void GridLayoutGroup::SetLayout(int axis) {
    if (axis != 1) return; // both axes are placed once the width is known
    const std::vector<RectTransform*> children = Children();
    const int n = int(children.size());
    if (n == 0) return;
    const glm::vec2 size = Rect().Size();
    const int count = std::max(1, ConstraintCount);
    int cellsX, cellsY;
    if (Constraint == GridConstraint::FixedColumnCount) {
        cellsX = count;
        cellsY = CeilDiv(n, cellsX);
    } else if (Constraint == GridConstraint::FixedRowCount) {
        cellsY = count;
        cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = std::max(
            1, int(std::floor((size.x - Pad.Horizontal() + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))));
        cellsY = std::max(
            1, int(std::floor((size.y - Pad.Vertical() + Spacing.y + 0.001f) / (CellSize.y + Spacing.y))));
    }
    // The enum order matters here: the remainder tells right from left and the quotient lower from
    // upper, so LowerLeft (2) gives 0 and 1.
    const int cornerX = int(StartCorner) % 2, cornerY = int(StartCorner) / 2;
    int perMain, actualX, actualY;
    // The actual counts cover just the cells in use, so two children with room for five columns
    // are aligned as a block of two. As n is at least 1, the upper bounds never drop below 1,
    // which std::clamp needs.
    if (StartAxis == GridAxis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    const glm::vec2 required(float(actualX) * CellSize.x + float(actualX - 1) * Spacing.x,
                             float(actualY) * CellSize.y + float(actualY - 1) * Spacing.y);
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = StartAxis == GridAxis::Horizontal ? i % perMain : i / perMain;
        int y = StartAxis == GridAxis::Horizontal ? i / perMain : i % perMain;
        // Mirrors the index within the used block: with three columns, index 0 becomes 2 and the
        // fill runs from the right.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChild(*children[std::size_t(i)], 0, start.x + (CellSize.x + Spacing.x) * float(x), CellSize.x);
        SetChild(*children[std::size_t(i)], 1, start.y + (CellSize.y + Spacing.y) * float(y), CellSize.y);
    }
}

std::uint64_t GridLayoutGroup::LayoutSettings() const {
    std::uint64_t h = LayoutMix(LayoutGroup::LayoutSettings(), CellSize);
    h = LayoutMix(h, Spacing);
    h = LayoutMix(h, StartCorner);
    h = LayoutMix(h, StartAxis);
    h = LayoutMix(h, Constraint);
    return LayoutMix(h, ConstraintCount);
}

void GridLayoutGroup::LoadFields(FieldReader& fields) {
    LayoutGroup::LoadFields(fields);
    CellSize = fields.Vec2("cellSize", CellSize);
    Spacing = fields.Vec2("spacing", Spacing);
    // Enum names fall back to fixed defaults, not to the current value, so a missing or unknown
    // name selects UpperLeft, Horizontal or Flexible.
    const std::string corner = fields.String("startCorner", "UpperLeft");
    StartCorner = corner == "UpperRight"   ? GridCorner::UpperRight
                  : corner == "LowerLeft"  ? GridCorner::LowerLeft
                  : corner == "LowerRight" ? GridCorner::LowerRight
                                           : GridCorner::UpperLeft;
    StartAxis =
        fields.String("startAxis", "Horizontal") == "Vertical" ? GridAxis::Vertical : GridAxis::Horizontal;
    const std::string c = fields.String("constraint", "Flexible");
    Constraint = c == "FixedColumnCount" ? GridConstraint::FixedColumnCount
                 : c == "FixedRowCount"  ? GridConstraint::FixedRowCount
                                         : GridConstraint::Flexible;
    ConstraintCount = std::clamp(fields.Int("constraintCount", ConstraintCount), 1, 10000);
}

} // namespace wh
