#pragma once
// Stand-in for the sound-pool plug-in class (a build setting, by default
// "com.kestrane.device.SoundPoolPlugin"): `new SoundPoolPlugin(int
// maxStreams, Object activity)`, then "loadSound"(String fileName) -> int
// sound id (0 when it cannot load), "playSound"(int id, float volume[, int
// priority]) -> int stream id (0 when nothing plays), "unloadSound"(int id)
// -> boolean. Sounds are read from the sound folder and played through an
// output the device services connect to the engine's audio.
//
// The file name comes from game data and becomes a path: only a plain file
// name is accepted (letters, digits, '.', '_', '-'; no folder, no "..").
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/JavaInstance.h"

namespace wh {

/// Where the pool's sounds go. Either hook may be empty: without Load any
/// existing file loads; without Play the play is only recorded.
struct SoundPoolOutput {
    std::function<bool(const std::filesystem::path& file)> Load;
    std::function<void(const std::filesystem::path& file, float volume, int priority)> Play;
};

class SoundPoolPlugin : public JavaInstance {
public:
    static constexpr int MaxSounds = 1024;      ///< loaded at once per pool
    static constexpr std::size_t MaxName = 128; ///< file name length

    struct Play {
        int SoundId = 0;
        std::string FileName;
        float Volume = 0; ///< 0..1
        int Priority = 0;
    };

    /// The Java class: each `new` makes a pool; the class keeps them for inspection.
    class Class : public JavaStandInClass {
    public:
        Class(std::string className, std::filesystem::path soundFolder, SoundPoolOutput output);
        std::string ClassName() const override { return ClassName_; }
        JavaResult NewInstance(const JavaArgs& args) override;
        std::vector<std::shared_ptr<SoundPoolPlugin>> Pools() const;

    private:
        std::string ClassName_;
        std::filesystem::path Folder_;
        SoundPoolOutput Output_;
        mutable std::mutex Mutex_;
        std::vector<std::shared_ptr<SoundPoolPlugin>> Pools_;
    };

    SoundPoolPlugin(std::string className, int maxStreams, std::filesystem::path soundFolder,
                    SoundPoolOutput output);

    std::string ClassName() const override { return ClassName_; }
    JavaResult Invoke(std::string_view method, const JavaArgs& args) override;

    int MaxStreams() const { return MaxStreams_; }
    std::vector<Play> Plays() const;
    /// Loaded sounds: id -> file name.
    std::map<int, std::string> Loaded() const;

    /// True for a plain file name this pool may open.
    static bool ValidFileName(const std::string& name);

private:
    int LoadSound(const std::string& fileName);
    int PlaySound(int id, float volume, int priority);

    std::string ClassName_;
    int MaxStreams_;
    std::filesystem::path Folder_;
    SoundPoolOutput Output_;
    mutable std::mutex Mutex_;
    int NextSoundId_ = 1;
    int NextStreamId_ = 1;
    std::map<int, std::string> Sounds_;
    std::vector<Play> Plays_;
};

} // namespace wh
