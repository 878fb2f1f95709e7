#pragma once
// Children in a grid of equal cells, filled row by row (or column by
// column) from a start corner; the column or row count is fixed or follows
// the group's size.
#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace wh {

enum class GridCorner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis : std::uint8_t { Horizontal, Vertical };
enum class GridConstraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 CellSize{100.0f};
    glm::vec2 Spacing{0.0f};
    GridCorner StartCorner = GridCorner::UpperLeft;
    GridAxis StartAxis = GridAxis::Horizontal;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2; ///< >= 1

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    std::uint64_t LayoutSettings() const override;
    void LoadFields(FieldReader& fields) override;
};

} // namespace wh
