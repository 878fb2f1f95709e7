#pragma once
// An on/off switch. A tap flips it; setting IsOn in code also raises
// OnValueChanged (SetIsOnWithoutNotify does not). In a group, only one
// toggle is on at a time. The check-mark graphic is shown while on.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace wh {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> OnValueChanged;
    Ref<Graphic> CheckGraphic; ///< enabled while on

    bool IsOn() const { return IsOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return Group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
    void OnDestroy() override;
    void LoadFields(FieldReader& fields) override;

private:
    void Set(bool on, bool sendCallback);
    void ShowCheck();
    void Flip();

    bool IsOn_ = false;
    Ref<ToggleGroup> Group_;
};

} // namespace wh
