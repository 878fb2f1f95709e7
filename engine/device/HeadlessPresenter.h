#pragma once
// The presenter without a window: alerts and pulses become log lines. It is
// not interactive, so the stand-ins answer without asking; tests may make it
// interactive to play a player who approves or refuses a purchase and
// watches or closes a video. It
// keeps what it was asked to show so tests can read it.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/DevicePresenter.h"

namespace wh {

class HeadlessPresenter : public DevicePresenter {
public:
    struct Alert {
        std::string Title, Message, Button;
    };
    struct Pulse {
        std::int64_t Milliseconds = 0;
        int Amplitude = 0;
    };

    /// False by default; tests switch it on to play the player answering dialogs.
    bool Interactive() const override;
    void SetInteractive(bool interactive);
    void ConfirmPurchase(const std::string& productName, const std::string& price,
                         std::function<void(bool)> done) override;
    void PlayRewardedVideo(float seconds, std::function<void(bool)> done) override;
    void ShowAlert(const std::string& title, const std::string& message, const std::string& button) override;
    void Vibrate(std::int64_t milliseconds, int amplitude) override;

    /// Answers of the next purchase confirmations and videos (tests).
    void SetApprovePurchases(bool approve);
    void SetWatchVideosToEnd(bool watch);

    std::vector<Alert> Alerts() const;
    std::vector<Pulse> Pulses() const;
    int Confirmations() const;
    int Videos() const;

private:
    mutable std::mutex Mutex_;
    bool Interactive_ = false;
    bool Approve_ = true;
    bool Watch_ = true;
    int Confirmations_ = 0;
    int Videos_ = 0;
    std::vector<Alert> Alerts_;
    std::vector<Pulse> Pulses_;
};

} // namespace wh
