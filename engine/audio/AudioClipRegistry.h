#pragma once
// Clips by name ("button", "bgm_home"). The game's resource layer adds clips
// (from WAV bytes, or generated PCM) or installs a loader that finds them by
// name on first use; a name is loaded once. Unknown names read as null.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace wh {

class AudioClipRegistry {
public:
    using Loader = std::function<std::shared_ptr<AudioClip>(const std::string& name)>;

    static AudioClipRegistry& Global();

    /// Adds (or replaces) a clip under its own name. False for null.
    bool Add(std::shared_ptr<AudioClip> clip);
    /// Adds a clip from metadata and PCM; false (and an error logged) when invalid.
    bool AddPcm(const std::string& name, int frequency, int channels, std::vector<std::int16_t> samples);
    /// Adds a clip from WAVE bytes; false (and an error naming `name`) when they are bad.
    bool AddWav(const std::string& name, std::span<const std::uint8_t> bytes);

    /// The clip, loading it through the loader on first use; null (logged once) when missing.
    std::shared_ptr<AudioClip> Find(const std::string& name);
    bool Contains(const std::string& name) const { return Clips_.count(name) != 0; }
    void Remove(const std::string& name) { Clips_.erase(name); }
    std::size_t Count() const { return Clips_.size(); }
    void SetLoader(Loader loader) { Loader_ = std::move(loader); }
    /// Forgets every clip, the loader and the missing-name reports.
    void Clear();

private:
    std::map<std::string, std::shared_ptr<AudioClip>> Clips_;
    std::set<std::string> Missing_;
    Loader Loader_;
};

} // namespace wh
