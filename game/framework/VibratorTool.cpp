/*
 * Turns vibration requests into StartShock calls on a plug-in object. A light request only sets a
 * counter, which Update acts on and counts down, while a strong one is sent at once. Both
 * StartVibrator overloads respect the saved setting; SetVibrator does not look at it.
 */
#include "game/framework/VibratorTool.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/JavaClass.h"
#include "engine/platform/Preferences.h"

namespace game {

namespace {

std::string VibratorClassName() {
    // The class name is a build setting of the device layer.
    if (wh::DeviceServices* devices = wh::DeviceServices::Current())
        return devices->Settings().Classes.Vibrator;
    return wh::DeviceClassNames{}.Vibrator;
}

} // namespace

void VibratorTool::Init() {
    _vibatorState = LoadVibatorState();
    ObtainPlugin();
    _needVivrate = 0;
}

void VibratorTool::ObtainPlugin() {
    // Called again before each pulse, so a plug-in that was unavailable in Init can still be
    // picked up later.
    if (jo) return;
    if (!wh::JavaBridge::Current()) return; // no device layer (a bare test world): nothing to vibrate
    wh::JavaClass jc(VibratorClassName());
    if (!jc.IsValid()) return;
    jo = jc.CallStatic<wh::JavaObject>("getInstance", std::string(InstanceName));
}

void VibratorTool::StartVibrator() {
    if (_vibatorState && _needVivrate <= 0) _needVivrate = LightRequestFrames;
}

void VibratorTool::StartVibrator(int type) {
    if (type == 1) {
        StartVibrator();
        return;
    }
    if (_vibatorState) SetVibrator(StrongMilliseconds, StrongAmplitude);
}

void VibratorTool::SetVibrator(std::int64_t time, int amplitude) {
    ObtainPlugin();
    if (jo) jo.Call("StartShock", time, std::int32_t(amplitude));
}

void VibratorTool::Update() {
    if (_needVivrate <= 0) return;
    // A request sets the counter to 2. The next Update sends the pulse and leaves 1, the one after
    // only counts down to 0, and then a new light request is accepted.
    if (_needVivrate == LightRequestFrames) SetVibrator(LightMilliseconds, LightAmplitude);
    --_needVivrate;
}

void VibratorTool::SetVibatorState(bool state) {
    _vibatorState = state;
    SaveVibatorState();
}

bool VibratorTool::LoadVibatorState() const {
    // A missing preference reads as 1, so vibration starts switched on.
    return wh::Preferences::GetInt(key_VibatorState, 1) == 1;
}

void VibratorTool::SaveVibatorState() const {
    wh::Preferences::SetInt(key_VibatorState, _vibatorState ? 1 : 0);
}

} // namespace game
