#pragma once
// Base of the layout groups: padding, child alignment, the children it
// lays out (active, with a rect, not ignoring layout), and the sizes it
// reports upwards (so groups nest and fitters can size to them).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Text.h"

namespace wh {

class RectTransform;

struct Padding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    Padding Pad;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    float MinSize(int axis) const override { return Min_[axis]; }
    float PreferredSize(int axis) const override { return Preferred_[axis]; }
    float FlexibleSize(int axis) const override { return Flexible_[axis]; }
    std::uint64_t LayoutSettings() const override;

    void LoadFields(FieldReader& fields) override;

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform& Rect() const;
    void SetInputs(int axis, float min, float preferred, float flexible);
    /// Where content of `required` size (padding excluded) starts on an axis.
    float StartOffset(int axis, float required) const;
    /// 0 = left/top, 0.5 = centre, 1 = right/bottom.
    float AlignmentOnAxis(int axis) const;
    void SetChild(RectTransform& child, int axis, float pos, float size) const;
    void SetChildPosition(RectTransform& child, int axis, float pos) const;

private:
    float Min_[2] = {0, 0}, Preferred_[2] = {0, 0}, Flexible_[2] = {0, 0};
};

/// Children in a row (Horizontal) or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ChildControlWidth = true, ChildControlHeight = true;
    bool ChildForceExpandWidth = true, ChildForceExpandHeight = true;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    std::uint64_t LayoutSettings() const override;
    void LoadFields(FieldReader& fields) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : Vertical_(vertical) {}

private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min, float& pref,
                    float& flex) const;
    bool Vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace wh
