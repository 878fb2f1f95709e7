#pragma once
// Stand-in for the rewarded-video ads SDK. Initialize reports the mediation
// adapters (name and state: 0 not ready, 1 initialized) to its completion;
// CreateRewardedAd makes an ad object for a unit id (RewardedAd.h).
// Outcomes follow the settings and the script a test sets here: fill or no
// fill, fail the next N loads, and per show: earned, closed early, earned
// after closed, or failed to show, with an optional paid report. In threaded
// mode every callback comes from the SDK's own thread; in manual mode
// nothing runs until Pump, which runs the callbacks on the caller's thread in
// a fixed order. With an interactive presenter the "video" is the presenter's
// overlay with a countdown and a close button: closing it early means no
// reward.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/device/DeviceWorker.h"
#include "engine/device/RewardedAd.h"

namespace wh {

class DevicePresenter;

struct AdapterStatus {
    std::string Name;
    int State = 0; ///< 0 not ready, 1 initialized
    std::string Description;
};

struct RewardedAd::Shared {
    Shared(AdsSettings settings, DevicePresenter* presenter);
    AdsSettings Settings;
    DevicePresenter* Presenter; ///< called on the main loop only (Show is)
    DeviceWorker Worker;
    mutable std::mutex Mutex; ///< guards the script and the counters below
    int FailLoads = 0;
    std::deque<AdShowOutcome> ShowScript;
    int Loads = 0;
    int Shows = 0;
};

class RewardedAdsSdk {
public:
    explicit RewardedAdsSdk(AdsSettings settings, DevicePresenter* presenter = nullptr);
    ~RewardedAdsSdk(); ///< stops the SDK thread; callbacks not yet raised are dropped
    RewardedAdsSdk(const RewardedAdsSdk&) = delete;
    RewardedAdsSdk& operator=(const RewardedAdsSdk&) = delete;

    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> completion);
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId);

    // Script (tests, settings): applies to loads and shows from now on.
    void FailNextLoads(int count);
    void SetFill(bool fill);
    void SetShowOutcome(AdShowOutcome outcome);
    /// Outcomes of the next shows, before the default outcome.
    void ScriptNextShow(AdShowOutcome outcome);
    void SetPaidMicros(std::int64_t micros);

    int Loads() const;
    int Shows() const;

    /// Manual mode: raises every pending callback now, on this thread.
    std::size_t Pump();
    /// Threaded mode: waits until the SDK thread is idle.
    void Flush();
    bool OnSdkThread() const;
    DeviceThreadMode Mode() const;

private:
    std::shared_ptr<RewardedAd::Shared> Shared_;
};

} // namespace wh
