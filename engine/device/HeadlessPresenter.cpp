#include "engine/device/HeadlessPresenter.h"

#include "engine/core/Log.h"

namespace wh {

void HeadlessPresenter::ConfirmPurchase(const std::string& productName, const std::string& price,
                                        std::function<void(bool)> done) {
    bool approve;
    {
        std::lock_guard lock(Mutex_);
        approve = Approve_;
        ++Confirmations_;
    }
    Log::Info("store (stand-in): buy " + productName + " for " + price + "? " + (approve ? "OK" : "Cancel"));
    if (done) done(approve);
}

void HeadlessPresenter::PlayRewardedVideo(float seconds, std::function<void(bool)> done) {
    bool watch;
    {
        std::lock_guard lock(Mutex_);
        watch = Watch_;
        ++Videos_;
    }
    Log::Info("rewarded video (stand-in): " + std::to_string(seconds) + " s, " +
              (watch ? "watched to the end" : "closed early"));
    if (done) done(watch);
}

void HeadlessPresenter::ShowAlert(const std::string& title, const std::string& message,
                                  const std::string& button) {
    {
        std::lock_guard lock(Mutex_);
        Alerts_.push_back(Alert{title, message, button});
    }
    Log::Info("alert: " + title + ": " + message + " [" + button + "]");
}

void HeadlessPresenter::Vibrate(std::int64_t milliseconds, int amplitude) {
    {
        std::lock_guard lock(Mutex_);
        Pulses_.push_back(Pulse{milliseconds, amplitude});
    }
    Log::Debug("vibrate: " + std::to_string(milliseconds) + " ms at amplitude " + std::to_string(amplitude));
}

bool HeadlessPresenter::Interactive() const {
    std::lock_guard lock(Mutex_);
    return Interactive_;
}

void HeadlessPresenter::SetInteractive(bool interactive) {
    std::lock_guard lock(Mutex_);
    Interactive_ = interactive;
}

void HeadlessPresenter::SetApprovePurchases(bool approve) {
    std::lock_guard lock(Mutex_);
    Approve_ = approve;
}

void HeadlessPresenter::SetWatchVideosToEnd(bool watch) {
    std::lock_guard lock(Mutex_);
    Watch_ = watch;
}

std::vector<HeadlessPresenter::Alert> HeadlessPresenter::Alerts() const {
    std::lock_guard lock(Mutex_);
    return Alerts_;
}

std::vector<HeadlessPresenter::Pulse> HeadlessPresenter::Pulses() const {
    std::lock_guard lock(Mutex_);
    return Pulses_;
}

int HeadlessPresenter::Confirmations() const {
    std::lock_guard lock(Mutex_);
    return Confirmations_;
}

int HeadlessPresenter::Videos() const {
    std::lock_guard lock(Mutex_);
    return Videos_;
}

} // namespace wh
