#include "game/framework/MySceneManager.h"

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
}

wh::SceneLoader& MySceneManager::Loader() {
    if (!Loader_)
        Loader_ = std::make_unique<wh::SceneLoader>(GetObject().GetWorld(), wh::AssetDatabase::Global());
    return *Loader_;
}

void MySceneManager::Initialize() {
    if (Subscribed_) return;
    Subscribed_ = true;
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
    if (&world.ActiveScene() != &scene) world.SetActiveScene(scene);
}

void MySceneManager::OnDestroy() {
    if (Loader_ && Subscribed_) Loader_->SceneLoaded -= wh::Delegate(this, &MySceneManager::OnSceneLoaded);
    Subscribed_ = false;
    MonoSingleton<MySceneManager>::OnDestroy();
}

} // namespace game
