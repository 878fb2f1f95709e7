/*
 * Resizes the object's own rect, one axis per SetLayout call, to the minimum or preferred size
 * that LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"

namespace wh {

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(*rect, axis)
                                                : LayoutUtility::PreferredSize(*rect, axis);
    // A rect that already has this size is left alone, so a repeated pass writes nothing.
    if (rect->Size()[axis] != size) rect->SetSizeWithCurrentAnchors(axis, size);
}

namespace {
// The match is exact, case included; other text leaves the axis unfitted.
FitMode ParseFit(const std::string& s) {
    return s == "MinSize"         ? FitMode::MinSize
           : s == "PreferredSize" ? FitMode::PreferredSize
                                  : FitMode::Unconstrained;
}
} // namespace

void ContentSizeFitter::LoadFields(FieldReader& fields) {
    // The default is a fixed name, so a missing field resets the mode instead of keeping it.
    HorizontalFit = ParseFit(fields.String("horizontalFit", "Unconstrained"));
    VerticalFit = ParseFit(fields.String("verticalFit", "Unconstrained"));
}

} // namespace wh
