#pragma once
// The one rewarded-video slot on the ads SDK: it keeps an ad loaded, reloads
// after every show, retries failed loads on the RewardAdReqHandler schedule
// and reports each step to analytics.
//
// The SDK reports from its own thread. Every handler only puts its work, with
// its arguments, into one lock-guarded queue; Update empties the queue once
// per frame on the main loop, in arrival order. So the loading flag, the
// placement being shown, the earned mark, the retry count, the delayed reload
// and the reward timer are touched on the main loop only.
//
// Each ad object gets a generation number and its reports carry it. The
// reward decision one frame after a close pays only when the earned report of
// that same ad was handled by then; an earned report that comes later is
// ignored, so it can never pay for the next ad's close.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/RewardedAd.h"
#include "engine/device/RewardedAdsSdk.h"
#include "game/framework/MonoSingleton.h"

namespace game {

class GameADManagerSdk : public MonoSingleton<GameADManagerSdk> {
public:
    std::string RewardId;         ///< the rewarded ad unit (from the account settings)
    std::string RewardType;       ///< placement of the ad being shown; "" between shows
    bool RewardLoading = false;   ///< a load is under way
    bool DeveloperBypass = false; ///< from the account settings: videos pay at once without the SDK

    void Init() override;
    /// Starts the SDK; the first ad is requested once it reports ready.
    void Initialize();
    void InitComplete(const std::vector<wh::AdapterStatus>& adapters);
    void LoadRewardAd();
    void RequestAndLoadRewardAd();
    /// Shows the loaded ad for `placement`; without one, starts a load and returns false.
    bool ShowRewardedAd(const std::string& placement);
    bool RewardLoaded() const;
    /// Cancels a pending delayed reload and loads at once (nothing calls it).
    void ClearDelayRequestAndLoadRewardAD();

    /// False once every automatic reload after failed loads was used, until a load succeeds; false without an
    /// SDK.
    bool AdsAvailable() const { return Sdk_ != nullptr && !NoAd_; }
    /// Handles every report the SDK queued (Update does it once per frame).
    void DrainCallbacks();
    int Generation() const { return Generation_; }

    // The SDK's reports, handled on the main loop; `generation` names the ad object that sent them.
    void RewardOnAdLoaded(int generation);
    void RewardOnAdFailedToLoad(int generation, const std::string& message);
    void RewardOnAdOpening(int generation);
    void RewardOnAdFailedToShow(int generation, const std::string& message);
    void RewardOnAdClosed(int generation);
    void RewardedOnUserEarnedReward(int generation);
    void RewardOnPaid(int generation, const std::string& network, std::int64_t micros);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct CallbackQueue {
        std::mutex Mutex;
        std::vector<std::function<void()>> Work;
        void Push(std::function<void()> work) {
            std::lock_guard lock(Mutex);
            Work.push_back(std::move(work));
        }
    };

    void SendReward(int generation);
    void OnRewardFrame(int generation, const std::string& placement);
    std::string PlacementOf(int generation) const;

    wh::RewardedAdsSdk* Sdk_ = nullptr;
    std::shared_ptr<wh::RewardedAd> Ad_;
    std::optional<wh::AdRequest> Request_;
    std::shared_ptr<CallbackQueue> Queue_ = std::make_shared<CallbackQueue>();
    int Generation_ = 0;      ///< of the current ad object; 0 before the first
    int ShownGeneration_ = 0; ///< the ad last shown
    std::string ShownPlacement_;
    int EarnedFor_ = 0; ///< the ad whose reward was earned and not yet paid (haveReward); 0 none
    bool NoAd_ = false;
};

} // namespace game
