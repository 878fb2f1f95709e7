#pragma once
// A bridge to the device's sound-pool plug-in: sounds loaded by file name
// and played by id. The game keeps it ready but plays its sounds through
// SoundManager; only the developer sound test uses a pool directly.
#include <map>
#include <string>
#include <vector>

#include "engine/device/JavaObject.h"
#include "game/framework/MonoSingleton.h"

namespace game {

class AndroidSoundTool : public MonoSingleton<AndroidSoundTool> {
public:
    static constexpr int MaxStreams = 10; ///< sounds that may play at once

    /// The plug-in's class name (a build setting of the device layer).
    static std::string SoundPoolClassName();
    /// The player class's current activity, or a null handle.
    static wh::JavaObject CurrentActivity();

    /// Creates the plug-in object; false when the device layer has none.
    bool Initialize();
    /// The id of `name` ("{name}.{type}" on disk), loading it on first use; 0 when it cannot load.
    int LoadSound(const std::string& name, const std::string& type);
    void LoadSound(const std::vector<std::string>& names, const std::string& type);
    /// Plays a loaded sound when sound is on. `priority` is not passed on.
    void PlaySound(const std::string& name, int priority = 1);

    const std::map<std::string, int>& SoundMap() const { return _soundMap; }

private:
    wh::JavaObject soundObj;
    std::map<std::string, int> _soundMap;
};

} // namespace game
