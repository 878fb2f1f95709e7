#pragma once
// The match clock as the match sees it: the battle screen shows the match
// length, counts it down and ends the match by the clock at 0. The battle
// screen implements this interface when it exists; until then, and in every
// headless run, the match uses MatchCountdown, which it ticks itself.
#include <functional>

namespace game {

class MatchClock {
public:
    virtual ~MatchClock() = default;

    /// The battle screen is shown with the match length in seconds. At 0 the
    /// clock calls `timeOut` once (the registry's end by the clock);
    /// `counting` says whether the match counts down now (playing, not paused).
    virtual void Begin(float seconds, std::function<bool()> counting, std::function<void()> timeOut) = 0;
    /// Once per frame while the match is loaded (a screen that counts in its own update leaves it empty).
    virtual void Update() {}
    /// The battle screen is gone (match exit); no time-out comes after it.
    virtual void End() = 0;
    /// Seconds played: max(0, length - seconds left).
    virtual float UseTime() const = 0;
    /// The clock ran out.
    virtual bool isTimeOut() const = 0;
};

/// The clock of a match without a battle screen: whole seconds of game time,
/// counted only while `counting` holds.
class MatchCountdown : public MatchClock {
public:
    void Begin(float seconds, std::function<bool()> counting, std::function<void()> timeOut) override;
    void Update() override;
    void End() override;
    float UseTime() const override;
    bool isTimeOut() const override { return Running_ || Ended_ ? CurTime == 0 : false; }

    int MaxTime = 0; ///< seconds, the length as a whole number
    int CurTime = 0; ///< seconds left

private:
    std::function<bool()> Counting_;
    std::function<void()> TimeOut_;
    float Elapsed_ = 0; ///< seconds of game time counted toward the next whole second
    bool Running_ = false;
    bool Ended_ = false;
};

} // namespace game
