#pragma once
// A button: a click (press and release over it, no drag) while it is
// interactable raises OnClick. Subclasses hook the pointer callbacks.
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace wh {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> OnClick;

    /// Clicks the button as a tap would (when active and interactable).
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(PointerEventData& e) override;
};

} // namespace wh
