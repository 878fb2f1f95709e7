#include "game/framework/MySceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

MySceneManager::MySceneManager() = default;

MySceneManager::~MySceneManager() = default;

void MySceneManager::Init() {
    Loader();
    SeenSceneId_ = NewestSceneId();
}

std::uint32_t MySceneManager::NewestSceneId() const {
    std::uint32_t newest = 0;
    for (const wh::Scene* scene : GetObject().GetWorld().LoadedScenes())
        newest = std::max(newest, scene->Id());
    return newest;
}

void MySceneManager::AdoptScenesLoadedElsewhere() {
    // Scenes another loader brought in since the last look: the newest of
    // them becomes active, as a load through this manager's loader would.
    wh::World& world = GetObject().GetWorld();
    wh::Scene* newest = nullptr;
    for (wh::Scene* scene : world.LoadedScenes())
        if (scene->Id() > SeenSceneId_ && !scene->Path().empty() && (!newest || scene->Id() > newest->Id()))
            newest = scene;
    SeenSceneId_ = std::max(SeenSceneId_, NewestSceneId());
    if (newest) OnSceneLoaded(*newest, wh::LoadSceneMode::Additive);
}

wh::SceneLoader& MySceneManager::Loader() {
    if (!Loader_)
        Loader_ = std::make_unique<wh::SceneLoader>(GetObject().GetWorld(), wh::AssetDatabase::Global());
    return *Loader_;
}

void MySceneManager::Initialize() {
    if (Subscribed_) return;
    Subscribed_ = true;
    SeenSceneId_ = NewestSceneId();
    Loader().SceneLoaded += wh::Delegate(this, &MySceneManager::OnSceneLoaded);
}

void MySceneManager::LoadScene(std::string_view sceneName, wh::LoadSceneMode mode, FinishCallBack callback) {
    _isLoadScene = true;
    AsyncOp_ = Loader().LoadSceneAsync(sceneName, mode);
    _finishCallBack = std::move(callback);
}

void MySceneManager::UnloadScene(std::string_view sceneName, wh::LoadSceneMode /*mode*/) {
    _isLoadScene = true;
    AsyncOp_ = Loader().UnloadSceneAsync(sceneName);
}

void MySceneManager::Update() {
    if (Subscribed_) AdoptScenesLoadedElsewhere();
    if (!_isLoadScene || !AsyncOp_ || !AsyncOp_->IsDone()) return;
    if (AsyncOp_->Failed()) wh::Log::Error("MySceneManager: " + AsyncOp_->Error());
    // The clean-up point after a level change: what the old scene used goes now.
    wh::AssetDatabase::Global().UnloadUnused();
    _isLoadScene = false;
    AsyncOp_.reset();
    // Taken out before it runs: a callback that starts the next load keeps
    // that load's own callback instead of having it cleared afterwards.
    FinishCallBack callback = std::move(_finishCallBack);
    _finishCallBack = nullptr;
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        wh::Log::Error(std::string("MySceneManager: the scene callback failed: ") + e.what());
    } catch (...) {
        wh::Log::Error("MySceneManager: the scene callback failed");
    }
}

void MySceneManager::OnSceneLoaded(wh::Scene& scene, wh::LoadSceneMode /*mode*/) {
    wh::World& world = GetObject().GetWorld();
    SeenSceneId_ = std::max(SeenSceneId_, scene.Id());
    if (&world.ActiveScene() != &scene) world.SetActiveScene(scene);
}

void MySceneManager::OnDestroy() {
    if (Loader_ && Subscribed_) Loader_->SceneLoaded -= wh::Delegate(this, &MySceneManager::OnSceneLoaded);
    Subscribed_ = false;
    MonoSingleton<MySceneManager>::OnDestroy();
}

} // namespace game
