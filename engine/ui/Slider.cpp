/*
 * Keeps a value inside a range and maps it to anchors for the fill and handle, and maps pointer
 * positions back to values. Pointer input runs through UpdateDrag, SetNormalizedValue and Set,
 * where the value is clamped, stored, drawn and then announced. Loading bypasses Set, so it raises
 * no event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace wh {

// A value that is not finite becomes the minimum. The limits are sorted because std::clamp is
// undefined when low exceeds high, which lets a range run backwards, such as 10 to 0.
float Slider::Clamp(float v) const {
    if (!std::isfinite(v)) v = Min_;
    v = std::clamp(v, std::min(Min_, Max_), std::max(Min_, Max_));
    return Whole_ ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    Min_ = Whole_ ? std::round(min) : min;
    Max_ = Whole_ ? std::round(max) : max;
    // Re-clamps the value to the new limits: 8 under a new range 0..5 becomes 5 and is announced,
    // while 3 stays and raises no event.
    Set(Value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    Whole_ = whole;
    // Passing the limits through SetRange again rounds them and the value; switching back to
    // fractions does not restore what was rounded off.
    SetRange(Min_, Max_);
}

void Slider::Set(float v, bool sendCallback) {
    const float c = Clamp(v);
    // Compared after clamping, so setting 12 on a 0..10 slider already at 10 is silent. The
    // visuals are still refreshed, as the range may have changed around an equal value.
    if (c == Value_) {
        UpdateVisuals();
        return;
    }
    Value_ = c;
    UpdateVisuals();
    if (sendCallback) OnValueChanged.Invoke(Value_);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. A backwards range works: 7.5 between 10 and 0 gives -2.5
    // / -10 = 0.25.
    if (Max_ == Min_) return 0.0f;
    return std::clamp((Value_ - Min_) / (Max_ - Min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    if (!std::isfinite(n)) return;
    SetValue(Min_ + (Max_ - Min_) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis =
        (Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft) ? 0 : 1;
    const bool reversed =
        Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    if (RectTransform* fill = FillRect.Get()) {
        glm::vec2 aMin = fill->AnchorMin(), aMax = fill->AnchorMax();
        // Only the slider's own axis is changed. At n = 0.25 a left-to-right fill spans 0..0.25, a
        // right-to-left one 0.75..1 with its handle at 0.75.
        aMin[axis] = reversed ? 1.0f - n : 0.0f;
        aMax[axis] = reversed ? 1.0f : n;
        fill->SetAnchors(aMin, aMax);
    }
    if (RectTransform* handle = HandleRect.Get()) {
        glm::vec2 aMin = handle->AnchorMin(), aMax = handle->AnchorMax();
        aMin[axis] = aMax[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(aMin, aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent rect, so the pointer is measured in the parent of the
    // handle, else of the fill, else in the slider's own rect.
    if (RectTransform* h = HandleRect.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = FillRect.Get()) area = f->ParentRect();
    if (!area) area = GetObject().GetComponent<RectTransform>();
    if (!area) return;
    Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    const ScreenProjection* cam = canvas && canvas->RenderMode == CanvasRenderMode::WorldSpace
                                      ? canvas->RootCanvas()->WorldCamera()
                                      : nullptr;
    glm::vec2 local;
    if (!UiSpace::ScreenPointToLocalPointInRectangle(*area, e.Position, cam, local)) return;
    const Rect r = area->GetRect();
    const int axis =
        (Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft) ? 0 : 1;
    const float size = r.Size()[axis];
    if (size <= 0) return;
    // With a minimum of -50 and a size of 200, a local position of 0 gives 0.25, or 0.75 when
    // reversed. Positions past the ends are clamped by SetNormalizedValue.
    float n = (local[axis] - r.Min()[axis]) / size;
    if (Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.UseDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::LoadFields(FieldReader& fields) {
    Selectable::LoadFields(fields);
    if (fields.Has("fillRect")) FillRect = fields.ComponentRef<RectTransform>("fillRect");
    if (fields.Has("handleRect")) HandleRect = fields.ComponentRef<RectTransform>("handleRect");
    const std::string d = fields.String("direction", "LeftToRight");
    if (d == "RightToLeft")
        Direction = SliderDirection::RightToLeft;
    else if (d == "BottomToTop")
        Direction = SliderDirection::BottomToTop;
    else if (d == "TopToBottom")
        Direction = SliderDirection::TopToBottom;
    else
        Direction = SliderDirection::LeftToRight;
    Whole_ = fields.Bool("wholeNumbers", Whole_);
    const float min = fields.Float("minValue", Min_), max = fields.Float("maxValue", Max_);
    if (std::isfinite(min) && std::isfinite(max)) {
        Min_ = min;
        Max_ = max;
    } else {
        fields.Error("minValue and maxValue must be numbers");
    }
    // Read last because Clamp depends on the whole-number flag and the limits loaded above.
    Value_ = Clamp(fields.Float("value", Value_));
    UpdateVisuals();
}

} // namespace wh
