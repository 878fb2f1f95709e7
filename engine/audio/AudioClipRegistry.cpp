/*
 * Keeps clips by name and loads unknown ones on demand, remembering failures as well as successes.
 * Find asks the stored clips, then the set of missing names, then the loader.
 */
#include "engine/audio/AudioClipRegistry.h"

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace wh {

AudioClipRegistry& AudioClipRegistry::Global() {
    static AudioClipRegistry registry;
    return registry;
}

bool AudioClipRegistry::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip) return false;
    // Forgets an earlier failure for this name, so the missing set never hides a clip that has
    // since been added.
    Missing_.erase(clip->Name());
    Clips_[clip->Name()] = std::move(clip);
    return true;
}

bool AudioClipRegistry::AddPcm(const std::string& name, int frequency, int channels,
                               std::vector<std::int16_t> samples) {
    std::string error;
    auto clip = AudioClip::FromPcm(name, frequency, channels, std::move(samples), &error);
    if (!clip) {
        Log::Error("audio clip '" + name + "': " + error);
        return false;
    }
    return Add(std::move(clip));
}

bool AudioClipRegistry::AddWav(const std::string& name, std::span<const std::uint8_t> bytes) {
    std::string error;
    auto clip = WavFile::Read(bytes, name, error);
    if (!clip) {
        Log::Error("audio clip '" + name + "': " + error);
        return false;
    }
    return Add(std::move(clip));
}

std::shared_ptr<AudioClip> AudioClipRegistry::Find(const std::string& name) {
    if (auto it = Clips_.find(name); it != Clips_.end()) return it->second;
    // A failed name is neither loaded nor logged again until Add supplies it or Clear forgets it.
    if (Missing_.count(name)) return nullptr;
    std::shared_ptr<AudioClip> loaded = Loader_ ? Loader_(name) : nullptr;
    if (!loaded) {
        Missing_.insert(name);
        Log::Error("audio clip not found: " + name);
        return nullptr;
    }
    // Stored under the requested name, which may differ from the clip's own: "Sound/button" can
    // yield a clip named "button".
    Clips_[name] = loaded;
    return loaded;
}

void AudioClipRegistry::Clear() {
    Clips_.clear();
    Missing_.clear();
    // The loader may hold a reference to its database, so it must go before that database does.
    Loader_ = nullptr;
}

} // namespace wh
