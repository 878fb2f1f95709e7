#pragma once
// A value between a minimum and a maximum shown by a fill rect (and an
// optional handle) stretched along the slider; dragging sets the value.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace wh {

class RectTransform;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Event<float> OnValueChanged;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;

    float MinValue() const { return Min_; }
    float MaxValue() const { return Max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return Whole_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return Value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void LoadFields(FieldReader& fields) override;

private:
    void Set(float v, bool sendCallback);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);

    float Min_ = 0, Max_ = 1, Value_ = 0;
    bool Whole_ = false;
};

} // namespace wh
