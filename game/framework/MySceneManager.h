#pragma once
// Loads and unloads level scenes (the arena, the chapter levels) without
// stopping the game, and reports the end of a load through a callback.
//
// One operation is tracked at a time: LoadScene and UnloadScene both make
// theirs the tracked one (AsyncOp). A level change unloads the old scene and
// loads the new one in the same step, so only the load is tracked and its
// callback reports both. The frame the tracked operation is seen done, the
// manager releases unused assets, clears NowLoading and AsyncOp, then runs
// the stored callback once.
//
// Every newly loaded scene (additive ones too) becomes the active scene, so
// what a level creates afterwards lands in it: a load through the manager's
// loader the moment it is built, a load through any other loader (the first
// scene's, a tool's) by the manager's next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/SceneOperation.h"
#include "game/framework/MonoSingleton.h"

namespace wh {
class SceneLoader;
class Scene;
} // namespace wh

namespace game {

class MySceneManager : public MonoSingleton<MySceneManager> {
public:
    using FinishCallBack = std::function<void()>;

    MySceneManager();
    ~MySceneManager() override;

    /// Start-up step 10: listens for finished scene loads.
    void Initialize();
    /// Starts loading "Scenes/<sceneName>"; `callback` (may be empty)
    /// replaces any stored one and runs once the load is seen done.
    void LoadScene(std::string_view sceneName, wh::LoadSceneMode mode, FinishCallBack callback = {});
    /// Starts unloading the scene; the stored callback is kept. `mode` is not used.
    void UnloadScene(std::string_view sceneName, wh::LoadSceneMode mode = wh::LoadSceneMode::Single);

    bool NowLoading() const { return _isLoadScene; }
    const std::shared_ptr<wh::SceneOperation>& AsyncOp() const { return AsyncOp_; }
    bool HasFinishCallBack() const { return static_cast<bool>(_finishCallBack); }
    /// The loader the manager's operations run on (for loading screens that
    /// hold activation, and for tests).
    wh::SceneLoader& Loader();

    void Init() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(wh::Scene& scene, wh::LoadSceneMode mode);
    std::uint32_t NewestSceneId() const;
    void AdoptScenesLoadedElsewhere();

    bool _isLoadScene = false;
    std::shared_ptr<wh::SceneOperation> AsyncOp_;
    FinishCallBack _finishCallBack;
    std::unique_ptr<wh::SceneLoader> Loader_;
    bool Subscribed_ = false;
    std::uint32_t SeenSceneId_ = 0; ///< the newest scene already heard of (scene ids only grow)
};

} // namespace game
