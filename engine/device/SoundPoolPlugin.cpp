#include "engine/device/SoundPoolPlugin.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"

namespace wh {

namespace {
constexpr std::size_t kMaxPlays = 10000;
constexpr int kMaxStreams = 64;
} // namespace

SoundPoolPlugin::Class::Class(std::string className, std::filesystem::path soundFolder,
                              SoundPoolOutput output)
    : ClassName_(std::move(className)), Folder_(std::move(soundFolder)), Output_(std::move(output)) {}

JavaResult SoundPoolPlugin::Class::NewInstance(const JavaArgs& args) {
    if (!MatchArgs(args, {JavaKind::Int, JavaKind::Object})) return JavaStandInClass::NewInstance(args);
    const int maxStreams = *args[0].AsInt();
    if (maxStreams < 1 || maxStreams > kMaxStreams)
        return JavaResult::Fail("maxStreams out of range: " + std::to_string(maxStreams));
    auto pool = std::make_shared<SoundPoolPlugin>(ClassName_, maxStreams, Folder_, Output_);
    {
        std::lock_guard lock(Mutex_);
        Pools_.push_back(pool);
    }
    return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(pool)));
}

std::vector<std::shared_ptr<SoundPoolPlugin>> SoundPoolPlugin::Class::Pools() const {
    std::lock_guard lock(Mutex_);
    return Pools_;
}

SoundPoolPlugin::SoundPoolPlugin(std::string className, int maxStreams, std::filesystem::path soundFolder,
                                 SoundPoolOutput output)
    : ClassName_(std::move(className)), MaxStreams_(maxStreams), Folder_(std::move(soundFolder)),
      Output_(std::move(output)) {}

bool SoundPoolPlugin::ValidFileName(const std::string& name) {
    if (name.empty() || name.size() > MaxName || name.front() == '.') return false;
    if (name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char ch) {
        const unsigned char c = static_cast<unsigned char>(ch);
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    });
}

JavaResult SoundPoolPlugin::Invoke(std::string_view method, const JavaArgs& args) {
    using K = JavaKind;
    if (method == "loadSound" && MatchArgs(args, {K::String}))
        return JavaResult::Of(LoadSound(*args[0].AsString()));
    if (method == "playSound" && MatchArgs(args, {K::Int, K::Float}))
        return JavaResult::Of(PlaySound(*args[0].AsInt(), *args[1].AsFloat(), 0));
    if (method == "playSound" && MatchArgs(args, {K::Int, K::Float, K::Int}))
        return JavaResult::Of(PlaySound(*args[0].AsInt(), *args[1].AsFloat(), *args[2].AsInt()));
    if (method == "unloadSound" && MatchArgs(args, {K::Int})) {
        std::lock_guard lock(Mutex_);
        return JavaResult::Of(Sounds_.erase(*args[0].AsInt()) > 0);
    }
    return NoSuchMethod(ClassName_, method, args);
}

int SoundPoolPlugin::LoadSound(const std::string& fileName) {
    if (!ValidFileName(fileName)) {
        Log::Error("sound pool: refused sound file name \"" + fileName.substr(0, MaxName) + "\"");
        return 0;
    }
    const std::filesystem::path file = Folder_ / fileName;
    bool loaded;
    if (Output_.Load) {
        loaded = Output_.Load(file);
    } else {
        std::error_code ec;
        loaded = std::filesystem::is_regular_file(file, ec);
    }
    if (!loaded) {
        Log::Error("sound pool: cannot load " + file.string());
        return 0;
    }
    std::lock_guard lock(Mutex_);
    if (static_cast<int>(Sounds_.size()) >= MaxSounds) {
        Log::Error("sound pool: more than " + std::to_string(MaxSounds) + " sounds loaded; " + fileName +
                   " refused");
        return 0;
    }
    const int id = NextSoundId_++;
    Sounds_[id] = fileName;
    return id;
}

int SoundPoolPlugin::PlaySound(int id, float volume, int priority) {
    std::string fileName;
    int stream;
    {
        std::lock_guard lock(Mutex_);
        auto it = Sounds_.find(id);
        if (it == Sounds_.end()) {
            Log::Warning("sound pool: no sound with id " + std::to_string(id));
            return 0;
        }
        fileName = it->second;
        volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
        if (Plays_.size() >= kMaxPlays) Plays_.erase(Plays_.begin());
        Plays_.push_back(Play{id, fileName, volume, priority});
        stream = NextStreamId_++;
    }
    if (Output_.Play) Output_.Play(Folder_ / fileName, volume, priority);
    return stream;
}

std::vector<SoundPoolPlugin::Play> SoundPoolPlugin::Plays() const {
    std::lock_guard lock(Mutex_);
    return Plays_;
}

std::map<int, std::string> SoundPoolPlugin::Loaded() const {
    std::lock_guard lock(Mutex_);
    return Sounds_;
}

} // namespace wh
