/*
 * Holds the shared arithmetic of layout groups and the full layout of rows and columns. For each
 * axis, CalculateLayoutInput folds the children's sizes into totals stored through SetInputs, and
 * SetLayout later reads those totals back to divide the real size. SetLayout therefore depends on
 * the inputs of the same axis being current. A row or column sums its children along its own
 * direction and takes the largest across it; both cases share one code path, chosen by alongOther.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace wh {

RectTransform& LayoutGroup::Rect() const {
    return *GetObject().GetOrAddComponent<RectTransform>();
}

// Returns a fresh list in sibling order, which is also the order of placement. The pointers are
// borrowed, so the list should not be kept beyond the current call.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform().Children()) {
        SceneObject& o = t->GetObject();
        if (!o.ActiveInHierarchy()) continue;
        RectTransform* r = o.GetComponent<RectTransform>();
        if (r && !LayoutUtility::IgnoresLayout(*r)) out.push_back(r);
    }
    return out;
}

void LayoutGroup::SetInputs(int axis, float min, float preferred, float flexible) {
    Min_[axis] = min;
    Preferred_[axis] = preferred;
    Flexible_[axis] = flexible;
}

// Reads the anchor as a cell of a 3 by 3 table stored row by row: value 5 has column 2 and row 1,
// giving 1.0 across (right) and 0.5 down (middle).
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = int(ChildAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

// For a width of 200, padding of 10 on both sides and content of 100, the surplus is 80 and
// centred content starts at 10 + 40 = 50. A negative surplus works the same way, so centred
// content that is too large sticks out equally on both sides.
float LayoutGroup::StartOffset(int axis, float required) const {
    const float requiredWithPadding = required + (axis == 0 ? Pad.Horizontal() : Pad.Vertical());
    const float available = Rect().Size()[axis];
    const float surplus = available - requiredWithPadding;
    return (axis == 0 ? Pad.Left : Pad.Top) + surplus * AlignmentOnAxis(axis);
}

// Positions are measured from the left or top edge, so a larger y position lies further down.
void LayoutGroup::SetChild(RectTransform& child, int axis, float pos, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

// Moves the child but passes its own size delta back as the size, for children the group does not
// control.
void LayoutGroup::SetChildPosition(RectTransform& child, int axis, float pos) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos,
                                        child.SizeDelta()[axis]);
}

std::uint64_t LayoutGroup::LayoutSettings() const {
    std::uint64_t h = LayoutMix(0, Pad.Left);
    h = LayoutMix(h, Pad.Right);
    h = LayoutMix(h, Pad.Top);
    h = LayoutMix(h, Pad.Bottom);
    return LayoutMix(h, ChildAlignment);
}

void LayoutGroup::LoadFields(FieldReader& fields) {
    if (fields.Has("padding")) {
        // [left, right, top, bottom]
        const glm::vec4 p = fields.Color("padding", glm::vec4(0.0f));
        Pad = {p.x, p.y, p.z, p.w};
    }
    const std::string a = fields.String("childAlignment", "UpperLeft");
    if (!ParseTextAnchor(a, ChildAlignment)) fields.Error("unknown childAlignment '" + a + "'");
}

// ---------------------------------------------------------------- rows and columns

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool expand,
                                                 float& min, float& pref, float& flex) const {
    // An uncontrolled child reports its present size as both minimum and preferred, so its slot
    // neither shrinks nor grows by interpolation.
    if (!control) {
        min = child.SizeDelta()[axis];
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::MinSize(child, axis);
        pref = LayoutUtility::PreferredSize(child, axis);
        flex = LayoutUtility::FlexibleSize(child, axis);
    }
    // Forced expansion raises the weight to at least 1 and keeps a larger one. It also applies to
    // uncontrolled children, whose slot then grows while their own size stays.
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float padding = axis == 0 ? Pad.Horizontal() : Pad.Vertical();
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    const bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    // True when the axis runs across the group's direction: y for a row, x for a column.
    const bool alongOther = Vertical_ != (axis == 1);
    float totalMin = padding, totalPref = padding, totalFlex = 0;
    const std::vector<RectTransform*> children = Children();
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(*c, axis, control, expand, min, pref, flex);
        if (alongOther) {
            totalMin = std::max(min + padding, totalMin);
            totalPref = std::max(pref + padding, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + Spacing;
            totalPref += pref + Spacing;
            totalFlex += flex;
        }
    }
    // The loop adds a gap after each child, so one is taken off again: three children of 50 with
    // spacing 10 total 180 - 10 = 170, plus padding. An empty group has no gap to remove and
    // reports just its padding.
    if (!alongOther && !children.empty()) {
        totalMin -= Spacing;
        totalPref -= Spacing;
    }
    // The preferred size is never reported below the minimum, which SetLayout relies on when it
    // interpolates between the two.
    SetInputs(axis, totalMin, std::max(totalMin, totalPref), totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = Rect().Size()[axis];
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    const bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    const float align = AlignmentOnAxis(axis);
    const bool alongOther = Vertical_ != (axis == 1);
    const float padding = axis == 0 ? Pad.Horizontal() : Pad.Vertical();
    const std::vector<RectTransform*> children = Children();
    if (alongOther) {
        const float inner = size - padding;
        for (RectTransform* c : children) {
            float min, pref, flex;
            ChildSizes(*c, axis, control, expand, min, pref, flex);
            // Across the direction each child is sized on its own. With 200 inside the padding and
            // a preferred size of 80, a child without flexible weight gets 80, and one with weight
            // gets the full 200.
            const float required = std::clamp(inner, min, flex > 0 ? size : std::max(pref, min));
            const float start = StartOffset(axis, required);
            if (control)
                SetChild(*c, axis, start, required);
            else
                SetChildPosition(*c, axis, start + (required - c->SizeDelta()[axis]) * align);
        }
        return;
    }
    float pos = axis == 0 ? Pad.Left : Pad.Top;
    float flexMultiplier = 0;
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        // With no flexible weight to take up the surplus, the whole block is shifted by the
        // alignment. Padding is subtracted because the stored preferred size includes it and
        // StartOffset adds it again.
        if (FlexibleSize(axis) == 0)
            pos = StartOffset(axis, PreferredSize(axis) - padding);
        else
            flexMultiplier = surplus / FlexibleSize(axis);
    }
    float lerp = 0;
    // Tells how far the group is between its minimum (0) and preferred size (1). The test avoids
    // dividing by zero when they are equal. For a minimum of 100, a preferred size of 200 and a
    // real size of 150, lerp is 0.5, so a child ranging from 20 to 60 gets 40.
    if (MinSize(axis) != PreferredSize(axis))
        lerp = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(*c, axis, control, expand, min, pref, flex);
        // Flexible space comes on top of the preferred size. Two children preferring 50 with
        // weights 1 and 2 in a size of 160 share a surplus of 60 at 20 per weight, and become 70
        // and 90.
        float childSize = min + (pref - min) * lerp + flex * flexMultiplier;
        // An uncontrolled child keeps its size and is aligned inside its slot: 40 in a slot of
        // 100, centred, moves in by 30. The next position advances by the slot, not by the child.
        if (control)
            SetChild(*c, axis, pos, childSize);
        else
            SetChildPosition(*c, axis, pos + (childSize - c->SizeDelta()[axis]) * align);
        pos += childSize + Spacing;
    }
}

std::uint64_t HorizontalOrVerticalLayoutGroup::LayoutSettings() const {
    std::uint64_t h = LayoutMix(LayoutGroup::LayoutSettings(), Spacing);
    h = LayoutMix(h, ChildControlWidth);
    h = LayoutMix(h, ChildControlHeight);
    h = LayoutMix(h, ChildForceExpandWidth);
    return LayoutMix(h, ChildForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::LoadFields(FieldReader& fields) {
    LayoutGroup::LoadFields(fields);
    Spacing = fields.Float("spacing", Spacing);
    ChildControlWidth = fields.Bool("childControlWidth", ChildControlWidth);
    ChildControlHeight = fields.Bool("childControlHeight", ChildControlHeight);
    ChildForceExpandWidth = fields.Bool("childForceExpandWidth", ChildForceExpandWidth);
    ChildForceExpandHeight = fields.Bool("childForceExpandHeight", ChildForceExpandHeight);
}

} // namespace wh
