/*
 * Runs scene loads and unloads, either at once or through a queue that a hook on the world's input
 * phase advances once per call. Both load paths meet in Activate, which creates the scene, clears
 * the old ones for a Single load and builds the objects. Events and completion callbacks run in
 * the middle of this work and may queue operations, unload scenes or delete the loader. So the
 * code looks scenes up again by id, walks the queue by index and checks a liveness token after
 * callbacks.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wh {

namespace {
constexpr std::string_view kScenesFolder = "Scenes/";

// The part after the last slash: "Scenes/PVP2_dorv" gives "PVP2_dorv", and a name without a slash
// is returned whole.
std::string BaseName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
} // namespace

SceneLoader::SceneLoader(World& world, AssetDatabase& assets) : World_(world), Assets_(assets) {
    Hook_ = World_.AddHook(FramePhase::Input, [this] { OnFrame(); });
}

SceneLoader::~SceneLoader() {
    *Alive_ = false;
    World_.RemoveHook(Hook_);
}

std::string SceneLoader::ScenePath(std::string_view name) {
    if (name.substr(0, kScenesFolder.size()) == kScenesFolder) return std::string(name);
    return std::string(kScenesFolder) + std::string(name);
}

// StartFrame_ records the frame of the request, and OnFrame passes over the operation until the
// frame count is higher.
std::shared_ptr<SceneOperation> SceneLoader::NewOperation(std::string_view name, LoadSceneMode mode,
                                                          bool unload) {
    auto op = std::make_shared<SceneOperation>();
    op->World_ = &World_;
    op->Name_ = BaseName(name);
    op->Path_ = ScenePath(name);
    op->Mode_ = mode;
    op->Unload_ = unload;
    op->StartFrame_ = World_.GetTime().FrameCount;
    return op;
}

std::shared_ptr<SceneOperation> SceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = NewOperation(name, mode, false);
    Queue_.push_back({op, nullptr});
    return op;
}

// The mode has no effect on an unload; OnFrame branches on the unload flag before it looks at the
// mode.
std::shared_ptr<SceneOperation> SceneLoader::UnloadSceneAsync(std::string_view name) {
    auto op = NewOperation(name, LoadSceneMode::Additive, true);
    Queue_.push_back({op, nullptr});
    return op;
}

// The returned pointer keeps the asset alive after the database lets go of it. `error` is set only
// when the load failed.
std::shared_ptr<const SceneAsset> SceneLoader::ReadScene(const std::string& path, std::string& error) {
    auto asset = Assets_.Load<SceneAsset>(path);
    // A scene is read once per load; keeping it cached would only hold memory.
    Assets_.Unload(SceneAsset::Kind, path);
    if (!asset) error = Assets_.LastError().empty() ? path + ": cannot be loaded" : Assets_.LastError();
    return asset;
}

Scene* SceneLoader::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::string error;
    const std::string path = ScenePath(name);
    auto asset = ReadScene(path, error);
    if (!asset) return nullptr;
    Scene& scene = Activate(path, *asset, mode);
    // The id is taken before the event because `scene` may be gone once the handlers return; the
    // loop below compares ids and never touches the old reference.
    const std::uint32_t id = scene.Id();
    SceneLoaded.Invoke(scene, mode);
    // A handler may have unloaded it again.
    for (Scene* s : World_.LoadedScenes())
        if (s->Id() == id) return s;
    return nullptr;
}

// Compares the bare scene name as given, without stripping a "Scenes/" prefix. Queued unloads pass
// a name already reduced by BaseName.
bool SceneLoader::UnloadScene(std::string_view name) {
    Scene* scene = nullptr;
    for (Scene* s : World_.LoadedScenes())
        if (s->Name() == name) {
            scene = s;
            break;
        }
    if (!scene) {
        Log::Error("UnloadScene: no loaded scene is named '" + std::string(name) + "'");
        return false;
    }
    // Copied because the event needs the name after the scene has been unloaded.
    const std::string unloaded = scene->Name();
    World_.UnloadScene(*scene);
    SceneUnloaded.Invoke(unloaded);
    return true;
}

Scene& SceneLoader::Activate(const std::string& path, const SceneAsset& asset, LoadSceneMode mode) {
    Scene& scene = World_.CreateScene(BaseName(path), path);
    if (mode == LoadSceneMode::Single) {
        // The old scenes are gathered first, so the walk over LoadedScenes has ended before the
        // first unload. The new scene is made active before they go.
        std::vector<Scene*> old;
        for (Scene* s : World_.LoadedScenes())
            if (s != &scene) old.push_back(s);
        World_.SetActiveScene(scene);
        for (Scene* s : old) {
            const std::string unloaded = s->Name();
            World_.UnloadScene(*s);
            SceneUnloaded.Invoke(unloaded);
        }
    }
    // Points and data are set before BuildRoots, so components that wake during the build can
    // already read them.
    for (const NamedPoint& p : asset.Points())
        scene.AddPoint(p);
    scene.Data() = asset.Data();
    Instantiator::BuildRoots(World_, asset.Objects(), scene);
    return scene;
}

void SceneLoader::OnFrame() {
    const std::int64_t frame = World_.GetTime().FrameCount;
    // Expires when the loader, the owner of Alive_, is destroyed. After that no member may be
    // touched, hence the immediate returns below.
    std::weak_ptr<bool> alive = Alive_;
    bool earlierLoadWaiting = false;
    // Index loop: callbacks may queue more operations (they start next frame).
    for (std::size_t i = 0; i < Queue_.size(); ++i) {
        // A copy, so the operation and its asset stay alive even if a callback destroys the queue.
        Entry entry = Queue_[i];
        SceneOperation& op = *entry.Op;
        if (op.Done_ || op.StartFrame_ >= frame) {
            // A load that has not started yet also holds back the activation of loads behind it.
            // Unloads ignore this flag and run even while an earlier load is held.
            if (!op.Done_ && !op.Unload_) earlierLoadWaiting = true;
            continue;
        }
        if (op.Unload_) {
            const bool ok = UnloadScene(op.Name_);
            if (alive.expired()) return;
            op.MarkDone(ok ? std::string() : "UnloadScene: no loaded scene is named '" + op.Name_ + "'");
            op.RunCallbacks();
            if (alive.expired()) return;
            continue;
        }
        if (op.FramesRun_ == 0) {
            std::string error;
            Queue_[i].Asset = entry.Asset = ReadScene(op.Path_, error);
            if (!entry.Asset) {
                op.MarkDone(error);
                op.RunCallbacks();
                if (alive.expired()) return;
                continue;
            }
        }
        // With MinLoadFrames at 3, progress goes 0.3, 0.6, 0.9. A load requested in frame 10 is
        // read in frame 11 and can activate in frame 13, in the same pass that reaches 0.9.
        if (op.FramesRun_ < MinLoadFrames) {
            ++op.FramesRun_;
            op.Progress_ = HeldProgress * float(op.FramesRun_) / float(MinLoadFrames);
        }
        // Later loads still read their file and reach 0.9 while they wait; only activation is
        // held. A load that failed never sets the flag, so it blocks nothing.
        if (op.FramesRun_ < MinLoadFrames || !op.Allow_ || earlierLoadWaiting) {
            earlierLoadWaiting = true;
            continue;
        }
        Scene& scene = Activate(op.Path_, *entry.Asset, op.Mode_);
        op.SceneId_ = scene.Id();
        op.MarkDone({});
        Queue_[i].Asset.reset();
        SceneLoaded.Invoke(scene, op.Mode_);
        if (alive.expired()) return;
        op.RunCallbacks();
        if (alive.expired()) return;
    }
    // Finished entries are erased only after the loop, which keeps the indexes valid during the
    // pass.
    std::erase_if(Queue_, [](const Entry& e) { return e.Op->IsDone(); });
}

} // namespace wh
