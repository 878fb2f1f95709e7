/*
 * Keeps the member list and enforces exclusivity by calling back into each toggle's own setter,
 * which in turn consults AnyTogglesOn and AllowSwitchOff. The toggle being turned on must already
 * report itself as on before the others are switched off; otherwise the last of them would refuse.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/ui/Toggle.h"

namespace wh {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& t : Toggles_)
        if (t.Get() == &toggle) return;
    Toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Also drops entries whose toggle no longer exists.
    std::erase_if(Toggles_, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Toggles() returns a new vector, so a handler that registers or unregisters toggles does not
    // disturb this loop.
    for (Toggle* t : Toggles()) {
        if (t == &toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(Toggles_.begin(), Toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : Toggles_)
        if (Toggle* p = t.Get()) out.push_back(p);
    return out;
}

// Active means switched on here; whether the toggle's object is enabled is not checked.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allow = AllowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle straight back on.
    AllowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    AllowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> all = Toggles();
    // Uses SetIsOn, so the handlers of the first toggle run.
    if (!AllowSwitchOff && !AnyTogglesOn() && !all.empty()) all.front()->SetIsOn(true);
    // More than one on (set up that way in a layout): keep the first.
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::LoadFields(FieldReader& fields) {
    AllowSwitchOff = fields.Bool("allowSwitchOff", AllowSwitchOff);
}

} // namespace wh
