#pragma once
// Developer test scene for the vibration plug-in: two sliders (amplitude and
// milliseconds) with their value texts, and a start button that sends the
// chosen pulse every 0.1 s of game time until it is pressed again or the
// scene goes away. It ignores the player's vibration setting.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/device/JavaObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace wh {
class FieldReader;
}

namespace game {

class TestVibrator : public wh::Behaviour {
public:
    static constexpr float Interval = 0.1f; ///< seconds of game time between pulses

    wh::Ref<wh::Slider> SliderAmplitude;
    wh::Ref<wh::Text> TextAmplitude;
    wh::Ref<wh::Slider> SliderMilliseconds;
    wh::Ref<wh::Text> TextMilliseconds;
    wh::Ref<wh::Button> BtnStart;

    void Start() override;
    void OnDestroy() override;
    /// Object references: "SliderAmplitude", "TextAmplitude", "SliderMilliseconds",
    /// "TextMilliseconds", "BtnStart".
    void LoadFields(wh::FieldReader& fields) override;

    /// What the start button does: (re)starts the pulse routine.
    void StartShock();

private:
    void OnAmplitude(float value);
    void OnMilliseconds(float value);
    wh::Routine Shock();
    wh::RoutineHandle Routine_;
    wh::JavaObject jo;
};

} // namespace game
