#pragma once
// A scene load or unload in progress. A load's progress rises to 0.9 over
// its first frames (at least SceneLoader::MinLoadFrames) and holds there
// while activation is held; once allowed, the scene activates on the next
// frame's input phase: progress 1, IsDone, then the scene-loaded event and
// the operation's own callbacks. A load that fails (missing or malformed
// file) is done without a scene, with its reason, and changes nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace wh {

enum class LoadSceneMode : std::uint8_t {
    Single,   ///< the loaded scenes (not the persistent one) are unloaded; the new one becomes active
    Additive, ///< added beside the loaded scenes; the active scene stays
};

class World;

class SceneOperation {
public:
    using Callback = std::function<void(SceneOperation&)>;

    const std::string& SceneName() const { return Name_; }
    /// The resource path read, "Scenes/<Name>".
    const std::string& ScenePath() const { return Path_; }
    LoadSceneMode Mode() const { return Mode_; }
    bool IsUnload() const { return Unload_; }

    bool IsDone() const { return Done_; }
    /// 0..0.9 while loading, 0.9 while held, 1 once done.
    float Progress() const { return Progress_; }
    bool AllowSceneActivation() const { return Allow_; }
    void SetAllowSceneActivation(bool allow) { Allow_ = allow; }

    bool Failed() const { return Done_ && !Error_.empty(); }
    /// "<path>: <reason>" when the operation failed.
    const std::string& Error() const { return Error_; }
    /// The loaded scene, while it is still loaded; null before activation, after failure or unload.
    Scene* GetScene() const;

    /// Calls `fn` once the operation is done; at once when it already is.
    void OnCompleted(Callback fn);

private:
    friend class SceneLoader;
    /// Done, with progress 1 on success; the callbacks wait for RunCallbacks.
    void MarkDone(std::string error);
    void RunCallbacks();

    World* World_ = nullptr;
    std::string Name_;
    std::string Path_;
    LoadSceneMode Mode_ = LoadSceneMode::Single;
    bool Unload_ = false;
    bool Done_ = false;
    bool Allow_ = true;
    float Progress_ = 0.0f;
    int FramesRun_ = 0;
    std::int64_t StartFrame_ = 0;
    std::uint32_t SceneId_ = 0;
    std::string Error_;
    std::vector<Callback> Callbacks_;
};

} // namespace wh
