#pragma once
// The device stand-ins' screens in the window, built from the engine's own
// UI on a canvas above every game canvas: the purchase sheet (OK and
// Cancel), the rewarded video (a dark overlay counting down, with a close
// button), and alerts with one button. One screen shows at a time; later
// requests wait their turn. A vibration shakes the window for its length.
// Every answer is given on the main loop, exactly once; CancelAll (the host
// calls it at quit, while the services still stand) answers every open
// request "cancelled" / "closed early".
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/device/DevicePresenter.h"

struct SDL_Window;

namespace wh {

class SceneObject;
class Text;
class World;

class WindowPresenter final : public DevicePresenter {
public:
    static constexpr int SortOrder = 30000; ///< above every game canvas
    static constexpr std::int64_t MaxShakeMilliseconds = 2000;

    explicit WindowPresenter(World& world, SDL_Window* window = nullptr);
    ~WindowPresenter() override;

    bool Interactive() const override { return true; }
    void ConfirmPurchase(const std::string& productName, const std::string& price,
                         std::function<void(bool approved)> done) override;
    void PlayRewardedVideo(float seconds, std::function<void(bool watchedToEnd)> done) override;
    void ShowAlert(const std::string& title, const std::string& message, const std::string& button) override;
    void Vibrate(std::int64_t milliseconds, int amplitude) override;

    /// The screen on show ("" when none) and how many wait.
    const std::string& Showing() const { return Showing_; }
    std::size_t Waiting() const { return Queue_.size(); }
    /// Answers the screen on show as its first (true) or second (false) button would (tests, tools).
    void Answer(bool first);
    /// Declines every open and waiting request and closes the screen.
    void CancelAll();

private:
    struct Request {
        std::string Kind; ///< "purchase", "video", "alert"
        std::string Title, Message, First, Second;
        float Seconds = 0;
        std::function<void(bool)> Done;
    };
    void Enqueue(Request r);
    void ShowNext();
    void Build(const Request& r);
    void Close(bool result);
    void Tick();

    World& World_;
    SDL_Window* Window_;
    std::deque<Request> Queue_;
    Request Current_;
    std::string Showing_;
    Ref<SceneObject> Root_;
    Ref<Text> Countdown_;
    double VideoLeft_ = 0;   ///< seconds of real time
    double ShakeLeft_ = 0;   ///< seconds
    int ShakeAmplitude_ = 0; ///< pixels
    int ShakeOrigin_[2] = {0, 0};
    int Hook_ = -1;
};

} // namespace wh
