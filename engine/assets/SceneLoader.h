#pragma once
// Loads and unloads scene files ("Scenes/<Name>") into a World.
//
// Asynchronous loads advance on the World's input phase: the file is read
// and checked on the first frame after the request, progress rises to 0.9
// by the MinLoadFrames-th frame and holds there while activation is held.
// Activation happens in request order: a held load also holds the loads
// requested after it. On activation a Single load unloads every loaded scene
// except the persistent one (objects marked to survive loads stay) and
// becomes the active scene; an Additive load leaves the others and the
// active scene alone. Then the scene's objects are built, its named points
// and raw sections are set, and SceneLoaded fires.
//
// A missing or malformed scene file fails its operation with the path and
// reason and leaves every loaded scene as it was. The loader must not outlive
// its World.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/SceneOperation.h"
#include "engine/core/Delegate.h"

namespace wh {

class AssetDatabase;
class SceneAsset;
class World;

class SceneLoader {
public:
    static constexpr int MinLoadFrames = 3;     ///< frames from request to the earliest activation
    static constexpr float HeldProgress = 0.9f; ///< progress while waiting for activation

    SceneLoader(World& world, AssetDatabase& assets);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    /// "PVP2_dorv" -> "Scenes/PVP2_dorv"; a name already under "Scenes/" is kept.
    static std::string ScenePath(std::string_view name);

    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads and activates now, SceneLoaded included; null (nothing changed) when the file is missing or
    /// malformed.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads the first loaded scene of that name on the next frame.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    /// Unloads now; false when no loaded scene has that name (the persistent scene never unloads).
    bool UnloadScene(std::string_view name);
    /// Operations not yet done.
    std::size_t PendingCount() const { return Queue_.size(); }

    /// (scene, mode) once a scene is active and built.
    Event<Scene&, LoadSceneMode> SceneLoaded;
    /// The name of a scene just unloaded.
    Event<const std::string&> SceneUnloaded;

private:
    struct Entry {
        std::shared_ptr<SceneOperation> Op;
        std::shared_ptr<const SceneAsset> Asset;
    };

    std::shared_ptr<SceneOperation> NewOperation(std::string_view name, LoadSceneMode mode, bool unload);
    std::shared_ptr<const SceneAsset> ReadScene(const std::string& path, std::string& error);
    Scene& Activate(const std::string& path, const SceneAsset& asset, LoadSceneMode mode);
    void OnFrame();

    World& World_;
    AssetDatabase& Assets_;
    int Hook_ = 0;
    std::deque<Entry> Queue_;
    std::shared_ptr<bool> Alive_ =
        std::make_shared<bool>(true); ///< checked after callbacks that may delete us
};

} // namespace wh
