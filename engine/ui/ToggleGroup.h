#pragma once
// Makes its toggles exclusive: turning one on turns the others off (their
// value-changed handlers run). Without AllowSwitchOff one toggle stays on:
// tapping the toggle that is on does nothing, and the first toggle is
// turned on at start when none is.
#include <vector>

#include "engine/core/Behaviour.h"

namespace wh {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Turns every other toggle off (with or without their callbacks).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    /// Turns the first toggle on when switching off is not allowed and none is on.
    void EnsureValidState();

    void Start() override;
    void LoadFields(FieldReader& fields) override;

private:
    std::vector<Ref<Toggle>> Toggles_; ///< in registration order
};

} // namespace wh
