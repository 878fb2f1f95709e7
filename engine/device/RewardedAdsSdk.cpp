/*
 * Simulates loading and showing rewarded ads, raising the handlers from one worker. The SDK object
 * and its ads meet in a Shared block with the settings, script, counters and worker; ads hold it
 * weakly, so once it is gone LoadAd and Show only log. A load fixes its result when called and
 * reports it later, and a show uses that load up. Each ad's flags have their own mutex, which is
 * never held together with the shared one.
 */
#include "engine/device/RewardedAdsSdk.h"

#include "engine/core/Log.h"
#include "engine/device/DevicePresenter.h"

namespace wh {

// Members are initialised in declaration order, so Settings is already filled when Worker and
// FailLoads read it; moving it below them would break this.
RewardedAd::Shared::Shared(AdsSettings settings, DevicePresenter* presenter)
    : Settings(std::move(settings)), Presenter(presenter), Worker("ads SDK", Settings.Mode),
      FailLoads(Settings.FailLoads) {}

// ---------------------------------------------------------------- the ad object

RewardedAd::RewardedAd(std::string unitId, std::weak_ptr<Shared> sdk)
    : UnitId_(std::move(unitId)), Sdk_(std::move(sdk)) {}

void RewardedAd::LoadAd(const AdRequest&) {
    auto sdk = Sdk_.lock();
    if (!sdk) {
        Log::Error("ads: LoadAd after the SDK was shut down");
        return;
    }
    {
        std::lock_guard lock(Mutex_);
        // A repeated call stops here, before the counter, so Loads counts accepted loads only.
        if (Loading_) {
            Log::Warning("ads: a load is already under way for this ad");
            return;
        }
        Loading_ = true;
        Loaded_ = false;
    }
    bool fail;
    {
        std::lock_guard lock(sdk->Mutex);
        ++sdk->Loads;
        // Decided now, so a later FailNextLoads does not touch a load already queued. With
        // FailLoads at 2 and fill on, two loads fail and the third succeeds.
        fail = !sdk->Settings.Fill || sdk->FailLoads > 0;
        if (sdk->FailLoads > 0) --sdk->FailLoads;
    }
    // The strong reference keeps the ad alive until its callback has run. The ad must be owned by
    // a shared_ptr, or this throws.
    auto self = shared_from_this();
    const std::string adapter = sdk->Settings.AdapterClassName;
    sdk->Worker.Queue(
        [self, fail, adapter] {
            {
                // The flags change before the handler runs and the lock is released first, so a
                // handler can call IsLoaded, Show or LoadAd on this ad without deadlock.
                std::lock_guard lock(self->Mutex_);
                self->Loading_ = false;
                self->Loaded_ = !fail;
                if (!fail) self->AdapterClass_ = adapter;
            }
            if (fail)
                self->OnAdFailedToLoad.Invoke("No fill.");
            else
                self->OnAdLoaded.Invoke();
        },
        sdk->Settings.LoadDelayMs);
}

bool RewardedAd::IsLoaded() const {
    std::lock_guard lock(Mutex_);
    return Loaded_;
}

std::string RewardedAd::MediationAdapterClassName() const {
    std::lock_guard lock(Mutex_);
    return AdapterClass_;
}

void RewardedAd::ClearHandlers() {
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnAdOpening.Clear();
    OnAdFailedToShow.Clear();
    OnAdClosed.Clear();
    OnUserEarnedReward.Clear();
    OnPaidEvent.Clear();
}

void RewardedAd::Show() {
    auto sdk = Sdk_.lock();
    if (!sdk) {
        Log::Error("ads: Show after the SDK was shut down");
        return;
    }
    auto self = shared_from_this();
    bool loaded;
    {
        std::lock_guard lock(Mutex_);
        loaded = Loaded_;
        // Read and cleared under one lock, so of two simultaneous shows only one finds the ad
        // loaded. A show that then fails has used it up too.
        Loaded_ = false; // an ad object shows once
    }
    if (!loaded) {
        // Leaves before the shared state is touched: the show is not counted and no scripted
        // outcome is spent.
        sdk->Worker.Queue([self] { self->OnAdFailedToShow.Invoke("The ad is not ready to be shown."); });
        return;
    }
    AdShowOutcome outcome;
    std::int64_t paid;
    {
        std::lock_guard lock(sdk->Mutex);
        ++sdk->Shows;
        if (!sdk->ShowScript.empty()) {
            outcome = sdk->ShowScript.front();
            sdk->ShowScript.pop_front();
        } else {
            outcome = sdk->Settings.Show;
        }
        paid = sdk->Settings.PaidMicros;
    }
    if (outcome == AdShowOutcome::FailedToShow) {
        sdk->Worker.Queue([self] { self->OnAdFailedToShow.Invoke("The ad failed to show."); });
        return;
    }
    // What follows the video: the reward (when watched to the end) and the close, in the scripted order.
    auto finish = [self, paid](bool watched, AdShowOutcome o) {
        if (paid > 0) self->OnPaidEvent.Invoke(AdValue{paid, "USD", 3});
        // EarnedAfterClosed, watched to the end, raises paid, closed, reward; ClosedEarly raises
        // paid and closed. The paid report is skipped when the amount is 0.
        const bool earned = watched && o != AdShowOutcome::ClosedEarly;
        if (earned && o != AdShowOutcome::EarnedAfterClosed) self->OnUserEarnedReward.Invoke(AdReward{});
        self->OnAdClosed.Invoke();
        if (earned && o == AdShowOutcome::EarnedAfterClosed) self->OnUserEarnedReward.Invoke(AdReward{});
    };
    sdk->Worker.Queue([self] { self->OnAdOpening.Invoke(); });
    DevicePresenter* presenter = sdk->Presenter;
    if (presenter && presenter->Interactive()) {
        // The presenter may finish after the SDK is gone, and then nothing is raised. Otherwise
        // the result goes through the worker, so the handlers do not run inside the presenter's
        // callback.
        std::weak_ptr<Shared> weak = sdk;
        presenter->PlayRewardedVideo(sdk->Settings.VideoSeconds, [weak, finish, outcome](bool watched) {
            if (auto s = weak.lock())
                s->Worker.Queue([finish, outcome, watched] { finish(watched, outcome); });
        });
        return;
    }
    // Without an interactive presenter the video counts as watched, so only the outcome can
    // withhold the reward.
    sdk->Worker.Queue([finish, outcome] { finish(true, outcome); }, sdk->Settings.VideoMs);
}

// ---------------------------------------------------------------- the SDK

RewardedAdsSdk::RewardedAdsSdk(AdsSettings settings, DevicePresenter* presenter)
    : Shared_(std::make_shared<RewardedAd::Shared>(std::move(settings), presenter)) {}

RewardedAdsSdk::~RewardedAdsSdk() {
    // Stopped explicitly because a LoadAd or Show in progress may hold Shared_ a little longer
    // than this object.
    Shared_->Worker.Stop();
}

void RewardedAdsSdk::Initialize(std::function<void(const std::vector<AdapterStatus>&)> completion) {
    const AdsSettings& s = Shared_->Settings;
    std::vector<AdapterStatus> adapters{
        AdapterStatus{s.AdapterName, s.AdapterState, s.AdapterState == 1 ? "Ready." : "Not ready."}};
    Shared_->Worker.Queue(
        [completion = std::move(completion), adapters] {
            // Calling an empty std::function would throw, so a missing completion is skipped.
            if (completion) completion(adapters);
        },
        s.InitDelayMs);
}

std::shared_ptr<RewardedAd> RewardedAdsSdk::CreateRewardedAd(const std::string& unitId) {
    return std::make_shared<RewardedAd>(unitId, Shared_);
}

void RewardedAdsSdk::FailNextLoads(int count) {
    std::lock_guard lock(Shared_->Mutex);
    // Replaces the remaining count instead of adding to it; negative values become 0.
    Shared_->FailLoads = count < 0 ? 0 : count;
}

void RewardedAdsSdk::SetFill(bool fill) {
    std::lock_guard lock(Shared_->Mutex);
    Shared_->Settings.Fill = fill;
}

void RewardedAdsSdk::SetShowOutcome(AdShowOutcome outcome) {
    std::lock_guard lock(Shared_->Mutex);
    Shared_->Settings.Show = outcome;
}

void RewardedAdsSdk::ScriptNextShow(AdShowOutcome outcome) {
    std::lock_guard lock(Shared_->Mutex);
    Shared_->ShowScript.push_back(outcome);
}

void RewardedAdsSdk::SetPaidMicros(std::int64_t micros) {
    std::lock_guard lock(Shared_->Mutex);
    // Zero turns the paid report off. Show copies the amount, so a show already started keeps its
    // old one.
    Shared_->Settings.PaidMicros = micros < 0 ? 0 : micros;
}

int RewardedAdsSdk::Loads() const {
    std::lock_guard lock(Shared_->Mutex);
    return Shared_->Loads;
}

int RewardedAdsSdk::Shows() const {
    std::lock_guard lock(Shared_->Mutex);
    return Shared_->Shows;
}

std::size_t RewardedAdsSdk::Pump() {
    return Shared_->Worker.Pump();
}
void RewardedAdsSdk::Flush() {
    Shared_->Worker.Flush();
}
bool RewardedAdsSdk::OnSdkThread() const {
    return Shared_->Worker.OnWorkerThread();
}
DeviceThreadMode RewardedAdsSdk::Mode() const {
    return Shared_->Settings.Mode;
}

} // namespace wh
