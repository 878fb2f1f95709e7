#pragma once
// Reads the layout sizes of an object from its layout elements: for each of
// min, preferred and flexible, the highest-priority enabled element with a
// value >= 0 wins; preferred is never below min. Without any value a size
// is 0 (flexible: 0 too).
#include "engine/ui/RectTransform.h"

namespace wh {

class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
    /// True when a layout element on the object asks to be left out.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace wh
