/*
 * Loads named sounds into a Java pool object and keeps the returned ids by position, so an index
 * into AllSound selects the id to play or unload. LoadAll has to come first. The pool handle is
 * static and shared by all instances, while each instance has its own id list.
 */
#include "game/framework/TestSound.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "game/framework/AndroidSoundTool.h"

namespace game {

void TestSound::LoadAll() {
    soundObj = wh::JavaObject::New(AndroidSoundTool::SoundPoolClassName(), std::int32_t(MaxStreams),
                                   AndroidSoundTool::CurrentActivity());
    allSoundIdx.clear();
    for (const std::string& name : AllSound) {
        wh::Log::Info(name);
        // Without a pool object the id is 0 but is still stored, which keeps both lists aligned.
        const std::int32_t id = soundObj ? soundObj.Call<std::int32_t>("loadSound", name + ".ogg") : 0;
        allSoundIdx.push_back(id);
        wh::Log::Info(std::to_string(id));
    }
}

bool TestSound::Valid(int idx) const {
    if (idx >= 0 && std::size_t(idx) < allSoundIdx.size() && soundObj) return true;
    wh::Log::Error("TestSound: no sound loaded at " + std::to_string(idx) + " (call LoadAll first)");
    return false;
}

bool TestSound::Play(int idx) {
    if (!Valid(idx)) return false;
    soundObj.Call<std::int32_t>("playSound", allSoundIdx[std::size_t(idx)], 1.0f);
    return true;
}

bool TestSound::Unload(int idx) {
    if (!Valid(idx)) return false;
    return soundObj.Call<bool>("unloadSound", allSoundIdx[std::size_t(idx)]);
}

void TestSound::LoadFields(wh::FieldReader& fields) {
    if (!fields.Has("AllSound")) return;
    const auto& list = fields.Fields()["AllSound"];
    if (!list.is_array()) {
        fields.Error("\"AllSound\" must be a list of sound names");
        return;
    }
    // The new list replaces the old one and non-string items are skipped: ["a", 3, "b"] leaves "b"
    // at index 1.
    AllSound.clear();
    for (const auto& v : list)
        if (v.is_string()) AllSound.push_back(v.get<std::string>());
}

} // namespace game
