/*
 * Clicks, submits and SetIsOn all end in Set, which stores the new state, lets an active group
 * veto it or pass it on, updates the check mark and raises the event last. The group turns the
 * other toggles off through that same method, and the recursion ends because a toggle already in
 * the requested state returns at once.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace wh {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = Group_.Get()) old->UnregisterToggle(*this);
    Group_ = group;
    if (group) {
        group->RegisterToggle(*this);
        if (IsOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    if (IsOn_ == on) return;
    const bool was = IsOn_;
    IsOn_ = on;
    ToggleGroup* group = Group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // IsOn_ is already false here when switching off, so if this was the group's only lit
        // toggle, AnyTogglesOn finds none and the state goes back to true.
        if (IsOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff)) {
            IsOn_ = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowCheck();
    // A group that keeps its last toggle on leaves it unchanged: no event.
    if (sendCallback && IsOn_ != was) OnValueChanged.Invoke(IsOn_);
}

void Toggle::ShowCheck() {
    if (Graphic* g = CheckGraphic.Get()) g->SetEnabled(IsOn_);
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!IsOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}
void Toggle::OnSubmit(PointerEventData&) {
    Flip();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = Group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::LoadFields(FieldReader& fields) {
    Selectable::LoadFields(fields);
    if (fields.Has("graphic")) CheckGraphic = fields.ComponentRef<Graphic>("graphic");
    IsOn_ = fields.Bool("isOn", IsOn_);
    // Joined after isOn is read, because SetGroup turns the others off only if this toggle is
    // already on.
    if (fields.Has("group")) SetGroup(fields.ComponentRef<ToggleGroup>("group"));
    ShowCheck();
}

} // namespace wh
