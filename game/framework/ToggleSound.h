#pragma once
// Plays a click when the toggle on its object is switched: only when it is
// switched on, unless onlyopen is false, then on every change. An empty
// sound name plays the default click "button".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace wh {
class FieldReader;
class Toggle;
} // namespace wh

namespace game {

class ToggleSound : public wh::Behaviour {
public:
    std::string soundname; ///< "" plays "button"
    bool onlyopen = true;

    void Start() override;
    void OnDestroy() override;
    /// Fields: "soundname", "onlyopen".
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void OnValueChanged(bool on);
    wh::Ref<wh::Toggle> Toggle_;
};

} // namespace game
