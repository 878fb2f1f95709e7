/*
 * Shows two slider values as rounded text and, once the button is pressed, repeats a vibration
 * call from a routine. Start subscribes the handlers and OnDestroy removes the same ones. The
 * routine reads the sliders afresh on each pass, so moving one changes the next pulse without a
 * restart.
 */
#include "game/framework/TestVibrator.h"

#include <cmath>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/FieldReader.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/JavaClass.h"
#include "game/framework/VibratorTool.h"

namespace game {

void TestVibrator::Start() {
    if (auto* s = SliderAmplitude.Get()) {
        s->OnValueChanged += wh::Delegate(this, &TestVibrator::OnAmplitude);
        // Called by hand once, so the text shows the starting value before the slider is first
        // moved.
        OnAmplitude(s->Value());
    }
    if (auto* s = SliderMilliseconds.Get()) {
        s->OnValueChanged += wh::Delegate(this, &TestVibrator::OnMilliseconds);
        OnMilliseconds(s->Value());
    }
    if (auto* b = BtnStart.Get()) b->OnClick += wh::Delegate(this, &TestVibrator::StartShock);
}

void TestVibrator::OnDestroy() {
    if (auto* s = SliderAmplitude.Get()) s->OnValueChanged -= wh::Delegate(this, &TestVibrator::OnAmplitude);
    if (auto* s = SliderMilliseconds.Get())
        s->OnValueChanged -= wh::Delegate(this, &TestVibrator::OnMilliseconds);
    if (auto* b = BtnStart.Get()) b->OnClick -= wh::Delegate(this, &TestVibrator::StartShock);
}

void TestVibrator::OnAmplitude(float value) {
    if (auto* t = TextAmplitude.Get()) t->SetText(std::to_string(int(std::lround(value))));
}

void TestVibrator::OnMilliseconds(float value) {
    if (auto* t = TextMilliseconds.Get()) t->SetText(std::to_string(int(std::lround(value))));
}

void TestVibrator::StartShock() {
    // Without this each press would add another endless loop, and their pulses would overlap.
    if (Routine_) StopRoutine(Routine_);
    Routine_ = StartRoutine(Shock());
}

wh::Routine TestVibrator::Shock() {
    for (;;) {
        // Rounds to the nearest whole number, halves away from zero, so 49.5 becomes 50. A missing
        // slider counts as 0.
        const auto ms = std::int64_t(std::lround(SliderMilliseconds ? SliderMilliseconds->Value() : 0.0f));
        const auto amplitude = std::int32_t(std::lround(SliderAmplitude ? SliderAmplitude->Value() : 0.0f));
        // The plug-in is fetched on demand and tried again on each pass while jo is empty; until
        // then the loop keeps waiting and sends nothing.
        if (!jo && wh::JavaBridge::Current()) {
            const std::string cls = wh::DeviceServices::Current()
                                        ? wh::DeviceServices::Current()->Settings().Classes.Vibrator
                                        : wh::DeviceClassNames{}.Vibrator;
            jo = wh::JavaClass(cls).CallStatic<wh::JavaObject>("getInstance",
                                                               std::string(VibratorTool::InstanceName));
        }
        if (jo) jo.Call("StartShock", ms, amplitude);
        // Hands control back between passes; the loop has no exit of its own and ends only when
        // the routine is stopped.
        co_await wh::WaitForSeconds(Interval);
    }
}

void TestVibrator::LoadFields(wh::FieldReader& fields) {
    SliderAmplitude = fields.ComponentRef<wh::Slider>("SliderAmplitude");
    TextAmplitude = fields.ComponentRef<wh::Text>("TextAmplitude");
    SliderMilliseconds = fields.ComponentRef<wh::Slider>("SliderMilliseconds");
    TextMilliseconds = fields.ComponentRef<wh::Text>("TextMilliseconds");
    BtnStart = fields.ComponentRef<wh::Button>("BtnStart");
}

} // namespace game
