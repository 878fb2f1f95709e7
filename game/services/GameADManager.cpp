/*
 * Stands between the reward screens and the ads SDK wrapper: a click comes in through
 * PlayAwardVideo, and the outcome goes back out through two static events that carry the placement
 * name. The wrapper calls the two ShowAwardVideo...CallBack methods once a show is settled; with
 * the developer bypass on, PlayAwardVideo calls the success one itself. The on_ads_ methods only
 * pass steps on to analytics and do nothing when there is no analytics manager.
 */
#include "game/services/GameADManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/TaskManager.h"
#include "game/data/TaskState.h"
#include "game/services/GameADManagerSdk.h"
#include "game/services/GameAnalyticManager.h"
#include "game/services/ServiceHint.h"
#include "game/services/ServiceKeys.h"

namespace game {

GameADManager* GameADManager::instance() {
    if (GameADManager* live = Instance_.Get()) return live;
    wh::World* world = wh::World::TryCurrent();
    wh::SceneObject* main = world ? world->Find("Main") : nullptr;
    if (!main) return nullptr;
    GameADManager* found = main->GetOrAddComponent<GameADManager>();
    // Awake may already have registered the component while it was being added; this fills the
    // reference only if it has not.
    if (!Instance_) Instance_ = found;
    return found;
}

void GameADManager::Awake() {
    // The first component wins: a second one leaves both the reference and the live subscribers
    // alone.
    if (Instance_) return;
    Instance_ = this;
    // A new run: subscribers of an earlier run are gone with their screens.
    eventAwardVideoCallBack.Clear();
    eventAwardVideoFailed.Clear();
}

void GameADManager::OnDestroy() {
    // A duplicate being destroyed must not clear the subscribers of the registered component.
    if (Instance_.Get() == this) {
        Instance_.Reset();
        eventAwardVideoCallBack.Clear();
        eventAwardVideoFailed.Clear();
    }
}

void GameADManager::Initialize() {
    if (GameADManagerSdk* sdk = GameADManagerSdk::Instance())
        sdk->Initialize();
    else
        wh::Log::Error("GameADManager: no \"Main\" to hold the ads SDK wrapper");
}

void GameADManager::PlayAwardVideo(const std::string& placement) {
    // Reported before anything is tested, so a click counts even when it ends in the no-video
    // toast.
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->RewardVideo(placement, eventRVBtnClick);
    if (ServiceKeys::Get().AdsDeveloperBypass) {
        // Developers without the ads SDK: the reward comes at once.
        ShowAwardVideoCallBack(placement);
        return;
    }
    if (HasAwardVideoAD(placement))
        ShowAwardVideo(placement);
    else
        ServiceHint::Show(NoVideoText);
}

bool GameADManager::HasAwardVideoAD(const std::string& /*placement*/) {
    const GameADManagerSdk* sdk = GameADManagerSdk::Existing();
    return sdk && sdk->RewardLoaded();
}

// Looser than HasAwardVideoAD: while an ad is still loading this is true and that is false, so the
// button shows and a click gets the toast.
bool GameADManager::AwardVideoBtnState() {
    const GameADManagerSdk* sdk = GameADManagerSdk::Existing();
    // The bypass is tested on its own because without an SDK AdsAvailable is false, yet a click
    // still pays.
    return sdk && (sdk->AdsAvailable() || sdk->DeveloperBypass);
}

bool GameADManager::AwardVideoBtnState(const std::string& /*placement*/) {
    return AwardVideoBtnState();
}

void GameADManager::ShowAwardVideo(const std::string& placement) {
    if (GameADManagerSdk* sdk = GameADManagerSdk::Existing()) sdk->ShowRewardedAd(placement);
}

// Subscribers run first, then the watch-ad tasks advance by 1, whether or not a subscriber matched
// the placement.
void GameADManager::ShowAwardVideoCallBack(const std::string& placement) {
    eventAwardVideoCallBack.Invoke(placement);
    if (TaskManager* tasks = TaskManager::Instance())
        tasks->UpdateTaskType(static_cast<int>(ETaskType::WatchAd), 1);
}

// Raised both when a show fails and when an ad is closed without its reward earned.
void GameADManager::ShowAwardVideoFailedCallBack(const std::string& placement) {
    if (!eventAwardVideoFailed.Empty()) eventAwardVideoFailed.Invoke(placement);
}

void GameADManager::on_ads_RV_request() {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->RewardVideo_State(ADLoadState::request);
}

void GameADManager::on_ads_RV_loaded() {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->RewardVideo_State(ADLoadState::loaded);
}

void GameADManager::on_ads_RV_btnshow(const std::string& placement) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->RewardVideo(placement, eventRVBtnShow);
}

} // namespace game
