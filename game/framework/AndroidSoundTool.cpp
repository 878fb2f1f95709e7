/*
 * Creates one Java sound-pool object through the bridge and keeps the ids it hands out in a map
 * keyed by sound name. Initialize has to succeed before a load can reach the plug-in, and a sound
 * has to be loaded before PlaySound can find it, because playing never loads on demand.
 */
#include "game/framework/AndroidSoundTool.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/JavaClass.h"
#include "game/framework/SoundManager.h"

namespace game {

std::string AndroidSoundTool::SoundPoolClassName() {
    if (wh::DeviceServices* devices = wh::DeviceServices::Current())
        return devices->Settings().Classes.SoundPool;
    // Without a device layer the defaults of a fresh DeviceClassNames apply.
    return wh::DeviceClassNames{}.SoundPool;
}

wh::JavaObject AndroidSoundTool::CurrentActivity() {
    if (!wh::JavaBridge::Current()) return {};
    std::string player = wh::DeviceClassNames{}.Player;
    if (wh::DeviceServices* devices = wh::DeviceServices::Current())
        player = devices->Settings().Classes.Player;
    return wh::JavaClass(player).GetStatic<wh::JavaObject>("currentActivity");
}

bool AndroidSoundTool::Initialize() {
    // A repeated call keeps the existing pool, and with it the ids already stored in _soundMap.
    if (soundObj) return true;
    if (!wh::JavaBridge::Current()) return false;
    soundObj = wh::JavaObject::New(SoundPoolClassName(), std::int32_t(MaxStreams), CurrentActivity());
    return static_cast<bool>(soundObj);
}

int AndroidSoundTool::LoadSound(const std::string& name, const std::string& type) {
    // The key is the name without its type, so a loaded name returns its first id whatever type is
    // asked for.
    if (auto it = _soundMap.find(name); it != _soundMap.end()) return it->second;
    if (!soundObj) return 0;
    const int id = soundObj.Call<std::int32_t>("loadSound", name + "." + type);
    if (id == 0) {
        wh::Log::Error("AndroidSoundTool: cannot load " + name + "." + type);
        return 0; // not cached: a later call may find the file
    }
    _soundMap[name] = id;
    return id;
}

void AndroidSoundTool::LoadSound(const std::vector<std::string>& names, const std::string& type) {
    for (const std::string& name : names)
        LoadSound(name, type);
}

void AndroidSoundTool::PlaySound(const std::string& name, int /*priority*/) {
    SoundManager* sound = SoundManager::Existing();
    // Sound counts as on while no SoundManager exists.
    if (sound && !sound->SoundState()) return;
    auto it = _soundMap.find(name);
    if (it == _soundMap.end() || !soundObj) return;
    soundObj.Call<std::int32_t>("playSound", std::int32_t(it->second), 1.0f, std::int32_t(1));
}

} // namespace game
