#pragma once
// Haptic feedback through the vibration plug-in: a light pulse (rewards,
// level-ups, kills), sent in the frame after the request and deduplicated
// over two frames, and a strong pulse (the player's chief falls, a level
// ends), sent at once. The player's setting is kept in the preference store.
// The plug-in reports nothing back; a failing call changes nothing here.
#include <cstdint>

#include "engine/device/JavaObject.h"
#include "game/framework/MonoSingleton.h"

namespace game {

class VibratorTool : public MonoSingleton<VibratorTool> {
public:
    static constexpr const char* key_VibatorState = "key_VibatorState"; ///< int preference, 1 on, 0 off
    static constexpr const char* InstanceName = "Main";                 ///< passed to getInstance
    static constexpr std::int64_t LightMilliseconds = 50;
    static constexpr int LightAmplitude = 6;
    static constexpr std::int64_t StrongMilliseconds = 100;
    static constexpr int StrongAmplitude = 10;
    static constexpr int LightRequestFrames = 2; ///< frames a light request stays pending

    /// A light pulse, unless vibration is off or one is pending.
    void StartVibrator();
    /// Type 1: a light pulse; any other type: a strong pulse at once.
    void StartVibrator(int type);
    /// Sends a pulse of `time` ms at `amplitude`, whatever the setting.
    void SetVibrator(std::int64_t time, int amplitude);
    void SetVibatorState(bool state);
    bool GetVibatorState() const { return _vibatorState; }
    bool LoadVibatorState() const;
    void SaveVibatorState() const;
    /// Does nothing.
    void HandheldVibrate(int /*type*/) {}

    int PendingFrames() const { return _needVivrate; }

    void Init() override;

protected:
    void Update() override;

private:
    void ObtainPlugin();

    bool _vibatorState = true;
    int _needVivrate = 0;
    wh::JavaObject jo; ///< the plug-in's instance, obtained once
};

} // namespace game
