/*
 * Sends pointer clicks and submits through Press, which ignores them while inactive or not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace wh {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnSubmit(PointerEventData&) {
    Press();
}

} // namespace wh
