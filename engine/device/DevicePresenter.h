#pragma once
// What the device stand-ins show to the player. The phone's services bring
// up their own screens (the store's purchase sheet, the ad's full-screen
// video, system alerts) and buzz the device; on the desktop the window host
// supplies a presenter that draws them, and without a window the headless
// presenter answers at once and writes log lines. Every call is made on the
// main loop, and every `done` callback must be called on the main loop too,
// exactly once.
#include <cstdint>
#include <functional>
#include <string>

namespace wh {

class DevicePresenter {
public:
    virtual ~DevicePresenter() = default;
    /// True when calls show something the player answers (a window is up).
    virtual bool Interactive() const = 0;
    /// "Buy <name> for <price>?" with OK and Cancel; done(true) for OK.
    virtual void ConfirmPurchase(const std::string& productName, const std::string& price,
                                 std::function<void(bool approved)> done) = 0;
    /// The rewarded video: an overlay with a countdown of `seconds` and a close
    /// button; done(true) when it ran to the end, done(false) when closed early.
    virtual void PlayRewardedVideo(float seconds, std::function<void(bool watchedToEnd)> done) = 0;
    /// A modal box with the title, the message and one button.
    virtual void ShowAlert(const std::string& title, const std::string& message,
                           const std::string& button) = 0;
    /// A pulse of `milliseconds` at `amplitude` (1..255).
    virtual void Vibrate(std::int64_t milliseconds, int amplitude) = 0;
};

} // namespace wh
