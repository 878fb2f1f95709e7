#pragma once
// One rewarded-ad object of the ads SDK stand-in, made for an ad-unit id by
// RewardedAdsSdk::CreateRewardedAd. The game attaches its seven handlers,
// loads it with a request, asks IsLoaded and shows it. Every handler is
// raised from the SDK thread (threaded mode) or from the test's pump (manual
// mode), never inside LoadAd or Show: the game must hand them to its main
// loop. After a show the object is used up: IsLoaded is false until the next
// load.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/device/SdkEvent.h"

namespace wh {

/// The load request: the game builds one empty request (no targeting, no extras) and reuses it.
struct AdRequest {};
struct AdReward {
    std::string Type = "reward";
    double Amount = 1;
};
/// A paid report: the ad's value in micros of the currency.
struct AdValue {
    std::int64_t ValueMicros = 0;
    std::string CurrencyCode = "USD";
    int Precision = 0; ///< 0 unknown, 1 estimated, 2 publisher provided, 3 precise
};

class RewardedAdsSdk;

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    SdkEvent<> OnAdLoaded;
    SdkEvent<std::string> OnAdFailedToLoad;
    SdkEvent<> OnAdOpening;
    SdkEvent<std::string> OnAdFailedToShow;
    SdkEvent<> OnAdClosed;
    SdkEvent<AdReward> OnUserEarnedReward;
    SdkEvent<AdValue> OnPaidEvent;

    const std::string& UnitId() const { return UnitId_; }
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    /// The class of the mediation adapter that served the ad; "" before a load succeeded.
    std::string MediationAdapterClassName() const;
    /// Detaches every handler (the game drops an old ad object this way).
    void ClearHandlers();

    struct Shared; ///< the SDK state the ad reaches (defined by RewardedAdsSdk)
    RewardedAd(std::string unitId, std::weak_ptr<Shared> sdk);

private:
    friend class RewardedAdsSdk;
    std::string UnitId_;
    std::weak_ptr<Shared> Sdk_;
    mutable std::mutex Mutex_;
    bool Loading_ = false;
    bool Loaded_ = false;
    std::string AdapterClass_;
};

} // namespace wh
