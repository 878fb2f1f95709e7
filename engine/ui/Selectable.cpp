/*
 * Turns pointer events, the interactable flag and canvas-group vetoes into one of four states and
 * tints a target graphic to match. Handlers change their flag first and then call ApplyTransition,
 * which works the state out afresh through State() because no state is stored. Code that changes a
 * flag must keep that order, or the tint lags behind.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace wh {

void Selectable::Awake() {
    if (!TargetGraphic) TargetGraphic = GetObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTransition();
}

// Both flags are dropped so that a widget disabled under the pointer does not come back
// highlighted or pressed.
void Selectable::OnDisable() {
    Pressed_ = false;
    Hovered_ = false;
    ApplyTransition();
}

void Selectable::SetInteractable(bool on) {
    Interactable_ = on;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return Interactable_ && CanvasGroup::InheritedInteractable(GetObject());
}

// The order of the tests sets the priority: a widget both hovered and pressed reports Pressed, and
// a veto hides both.
SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (Pressed_) return SelectionState::Pressed;
    if (Hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* g = TargetGraphic.Get();
    // With transition None the graphic keeps its last tint; nothing resets it here.
    if (!g || Transition != SelectableTransition::ColorTint) return;
    switch (State()) {
    case SelectionState::Normal:
        g->Tint = Colors.Normal;
        break;
    case SelectionState::Highlighted:
        g->Tint = Colors.Highlighted;
        break;
    case SelectionState::Pressed:
        g->Tint = Colors.Pressed;
        break;
    case SelectionState::Disabled:
        g->Tint = Colors.Disabled;
        break;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    Hovered_ = true;
    ApplyTransition();
}
void Selectable::OnPointerExit(PointerEventData&) {
    Hovered_ = false;
    ApplyTransition();
}
void Selectable::OnPointerDown(PointerEventData&) {
    // Only the press is conditional; release clears the flag regardless, so a press begun before a
    // veto still ends.
    if (IsInteractable()) Pressed_ = true;
    ApplyTransition();
}
void Selectable::OnPointerUp(PointerEventData&) {
    Pressed_ = false;
    ApplyTransition();
}

void Selectable::LoadFields(FieldReader& fields) {
    Interactable_ = fields.Bool("interactable", Interactable_);
    const std::string t = fields.String("transition", "ColorTint");
    // A missing field or any value but "None" selects ColorTint.
    Transition = t == "None" ? SelectableTransition::None : SelectableTransition::ColorTint;
    Colors.Normal = fields.Color("normalColor", Colors.Normal);
    Colors.Highlighted = fields.Color("highlightedColor", Colors.Highlighted);
    Colors.Pressed = fields.Color("pressedColor", Colors.Pressed);
    Colors.Disabled = fields.Color("disabledColor", Colors.Disabled);
    if (fields.Has("targetGraphic")) TargetGraphic = fields.ComponentRef<Graphic>("targetGraphic");
    ApplyTransition();
}

} // namespace wh
