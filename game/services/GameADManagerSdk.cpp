/*
 * Drives one ad slot through load, show, close and reward. Initialize starts the SDK, InitComplete
 * asks for the first ad, and each close or failed show asks for the next. SDK reports are queued
 * by the handlers added in RequestAndLoadRewardAd and run from DrainCallbacks. Generation_ names
 * the ad in the slot and ShownGeneration_ the one on show; they part at a close, when the next ad
 * takes the slot before the old one's reward is decided.
 */
#include "game/services/GameADManagerSdk.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "game/framework/Scheduler.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/services/RewardAdReqHandler.h"
#include "game/services/ServiceKeys.h"

namespace game {

// The retry state lives outside this object behind static calls, so it is reset here instead of
// carrying over.
void GameADManagerSdk::Init() {
    RewardAdReqHandler::Reset();
}

void GameADManagerSdk::Initialize() {
    wh::DeviceServices* device = wh::DeviceServices::Current();
    // Both settings are read before the device test, so the bypass also works where there is no
    // ads SDK.
    RewardId = ServiceKeys::Get().RewardedAdUnit;
    DeveloperBypass = ServiceKeys::Get().AdsDeveloperBypass;
    if (DeveloperBypass)
        wh::Log::Warning("ads: developer bypass on: rewarded videos pay without being shown");
    if (!device) {
        wh::Log::Warning("ads: no ads SDK on this device; no rewarded videos");
        NoAd_ = true;
        return;
    }
    Sdk_ = &device->Ads();
    // The SDK's callback shares ownership of the queue, so a report arriving after this object is
    // gone still has somewhere to go. Work that uses `this` is run only by this object's own
    // DrainCallbacks.
    std::shared_ptr<CallbackQueue> queue = Queue_;
    Sdk_->Initialize([this, queue](const std::vector<wh::AdapterStatus>& adapters) {
        queue->Push([this, adapters] { InitComplete(adapters); });
    });
}

void GameADManagerSdk::InitComplete(const std::vector<wh::AdapterStatus>& adapters) {
    // Adapter states are only logged, and those other than 0 and 1 not at all; the first load is
    // requested whatever they are.
    for (const wh::AdapterStatus& adapter : adapters) {
        if (adapter.State == 0)
            wh::Log::Info("Adapter: " + adapter.Name + " not ready.");
        else if (adapter.State == 1)
            wh::Log::Info("Adapter: " + adapter.Name + " is initialized.");
    }
    LoadRewardAd();
}

void GameADManagerSdk::Update() {
    DrainCallbacks();
}

void GameADManagerSdk::DrainCallbacks() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(Queue_->Mutex);
        // Swapped out under the lock and run without it: a handler may cause another Push, which
        // takes the same mutex. Work pushed meanwhile waits for the next drain.
        work.swap(Queue_->Work);
    }
    for (auto& item : work)
        item();
}

void GameADManagerSdk::OnDestroy() {
    // The scheduler outlives this object: a pending reload must not call into it.
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &GameADManagerSdk::LoadRewardAd));
}

void GameADManagerSdk::LoadRewardAd() {
    if (RewardLoading || !Sdk_) return;
    // The previous ad object is dropped as it is: its late reports carry its
    // generation and are told apart from the new ad's.
    RequestAndLoadRewardAd();
    // Set before LoadAd and cleared only by a drained report, so even a load that fails at once
    // cannot clear it too early.
    RewardLoading = true;
    if (!Request_) Request_ = wh::AdRequest{};
    Ad_->LoadAd(*Request_);
    GameADManager::on_ads_RV_request();
}

void GameADManagerSdk::RequestAndLoadRewardAd() {
    Ad_ = Sdk_->CreateRewardedAd(RewardId);
    // Captured by value in each handler below, so a report keeps the number of its own ad after
    // the counter moves on.
    const int gen = ++Generation_;
    std::shared_ptr<CallbackQueue> queue = Queue_;
    // The paid handler belongs to the ad; a shared_ptr in it would make the ad own itself and
    // never be freed.
    std::weak_ptr<wh::RewardedAd> weakAd = Ad_;
    Ad_->OnAdLoaded.Add([this, queue, gen] { queue->Push([this, gen] { RewardOnAdLoaded(gen); }); });
    Ad_->OnAdFailedToLoad.Add([this, queue, gen](std::string message) {
        queue->Push([this, gen, message] { RewardOnAdFailedToLoad(gen, message); });
    });
    Ad_->OnAdOpening.Add([this, queue, gen] { queue->Push([this, gen] { RewardOnAdOpening(gen); }); });
    Ad_->OnAdFailedToShow.Add([this, queue, gen](std::string message) {
        queue->Push([this, gen, message] { RewardOnAdFailedToShow(gen, message); });
    });
    Ad_->OnAdClosed.Add([this, queue, gen] { queue->Push([this, gen] { RewardOnAdClosed(gen); }); });
    Ad_->OnUserEarnedReward.Add(
        [this, queue, gen](wh::AdReward) { queue->Push([this, gen] { RewardedOnUserEarnedReward(gen); }); });
    Ad_->OnPaidEvent.Add([this, queue, gen, weakAd](wh::AdValue value) {
        auto ad = weakAd.lock();
        // Read when the report arrives, not when the queue is drained, because by then Ad_ may be
        // another ad. The name is empty if the ad is already gone.
        std::string network = ad ? ad->MediationAdapterClassName() : std::string();
        queue->Push([this, gen, network, micros = value.ValueMicros] { RewardOnPaid(gen, network, micros); });
    });
}

bool GameADManagerSdk::RewardLoaded() const {
    return Ad_ && Ad_->IsLoaded();
}

bool GameADManagerSdk::ShowRewardedAd(const std::string& placement) {
    if (!RewardLoaded()) {
        LoadRewardAd();
        return false;
    }
    RewardType = placement;
    // Kept apart from Generation_, which moves on as soon as the close requests the next ad.
    ShownGeneration_ = Generation_;
    ShownPlacement_ = placement;
    EarnedFor_ = 0; // a new show starts with nothing earned
    Ad_->Show();
    return true;
}

void GameADManagerSdk::ClearDelayRequestAndLoadRewardAD() {
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &GameADManagerSdk::LoadRewardAd));
    LoadRewardAd();
}

// SendReward clears RewardType at the close, so an earned report handled after it still finds its
// placement in ShownPlacement_.
std::string GameADManagerSdk::PlacementOf(int generation) const {
    return generation == ShownGeneration_ ? ShownPlacement_ : RewardType;
}

void GameADManagerSdk::RewardOnAdLoaded(int generation) {
    if (generation != Generation_) return; // a dropped ad's late report
    RewardLoading = false;
    NoAd_ = false;
    GameADManager::on_ads_RV_loaded();
}

void GameADManagerSdk::RewardOnAdFailedToLoad(int generation, const std::string& message) {
    if (generation != Generation_) return;
    wh::Log::Warning("ads: the rewarded ad failed to load: " + message);
    // Cleared before the reload is scheduled, since LoadRewardAd returns at once while it is set.
    RewardLoading = false;
    int delay = 0;
    if (RewardAdReqHandler::CanAutoRequest(delay)) {
        Scheduler::Instance().AddTimer(static_cast<float>(delay), false,
                                       OnScheduler(this, &GameADManagerSdk::LoadRewardAd));
    } else {
        // Every reload of this round failed: the buttons offer no ad until a load succeeds.
        NoAd_ = true;
        wh::Log::Warning("ads: no rewarded ad after every automatic reload; ad buttons are withdrawn");
    }
}

void GameADManagerSdk::RewardOnAdOpening(int generation) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->RewardVideo(PlacementOf(generation), "ads_RV_show");
}

// Only marks the ad as earned; the payment waits for OnRewardFrame, after the close.
void GameADManagerSdk::RewardedOnUserEarnedReward(int generation) {
    if (generation != ShownGeneration_) {
        wh::Log::Info("ads: a reward earned for an ad already settled is ignored");
        return;
    }
    EarnedFor_ = generation;
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->RewardVideo(PlacementOf(generation), "ads_RV_complete");
}

void GameADManagerSdk::RewardOnAdFailedToShow(int generation, const std::string& message) {
    wh::Log::Warning("ads: the rewarded ad failed to show: " + message);
    if (generation != Generation_) return;
    // The slot would otherwise hold an ad that cannot show for the rest of the run.
    const std::string placement = RewardType;
    RewardType.clear();
    EarnedFor_ = 0;
    // Generations start at 1, so with 0 here a later close or earned report of the failed ad
    // matches nothing and is ignored.
    ShownGeneration_ = 0;
    RewardLoading = false;
    LoadRewardAd();
    if (!placement.empty())
        if (GameADManager* ads = GameADManager::instance()) ads->ShowAwardVideoFailedCallBack(placement);
}

// Example: ad 1 is shown and closed. LoadRewardAd puts ad 2 in the slot (Generation_ 2) while
// ShownGeneration_ stays 1, so an earned report of ad 1 handled before the reward frame still sets
// EarnedFor_ to 1 and the close pays.
void GameADManagerSdk::RewardOnAdClosed(int generation) {
    if (generation != ShownGeneration_ || RewardType.empty()) return; // not the ad being shown
    RewardAdReqHandler::ResetAutoRequest();
    LoadRewardAd();
    SendReward(generation);
}

void GameADManagerSdk::SendReward(int generation) {
    const std::string placement = RewardType;
    // Emptied at once so a repeated close report of the same ad cannot schedule a second reward;
    // the lambda carries the copy.
    RewardType.clear();
    Scheduler::Instance().AddFrame(1, false, OnScheduler::Lambda(this, [this, generation, placement] {
                                       OnRewardFrame(generation, placement);
                                   }));
}

void GameADManagerSdk::OnRewardFrame(int generation, const std::string& placement) {
    GameADManager* ads = GameADManager::instance();
    const bool earned = EarnedFor_ == generation;
    // Both marks are reset before the callbacks run: a subscriber may start the next show from
    // inside one, and a reset afterwards would wipe that show's state.
    EarnedFor_ = 0;
    ShownGeneration_ = 0; // the ad is settled: an earned report of it from now on is too late
    if (!ads) return;
    if (earned)
        ads->ShowAwardVideoCallBack(placement);
    else
        ads->ShowAwardVideoFailedCallBack(placement);
}

// Not filtered by generation: revenue reported late by an ad that has left the slot still counts.
void GameADManagerSdk::RewardOnPaid(int /*generation*/, const std::string& network, std::int64_t micros) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->AdRevenue(network, micros, RewardId);
}

} // namespace game
