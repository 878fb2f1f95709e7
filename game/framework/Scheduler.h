#pragma once
// The game's one timer service, ticked once per frame by Main: one-shot and
// looping timers in seconds of game time, timers counted in ticks, and
// per-frame callbacks. Every entry is removed by the callback it was added
// with (a Delegate bound to the same object and method compares equal).
//
// One tick: frame timers, then game-time timers, then per-frame callbacks.
// The two timer lists are walked from the newest entry to the oldest; entries
// added during the tick wait for the next one, and an entry is visited at
// most once per tick even when callbacks remove entries under the walk.
// Per-frame callbacks are walked from the first, re-reading the length, so
// one added during the walk runs in the same tick.
//
// Game time stops at time scale 0: timers then wait, while frame timers and
// per-frame callbacks keep running. A looping timer counts its next due time
// from its previous one, so after a jump in game time it fires once per tick
// until it has caught up. A callback that throws is logged and counts as
// fired; the rest of the tick runs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/framework/Singleton.h"

namespace game {

using OnScheduler = wh::Delegate<void()>;

class Scheduler : public Singleton<Scheduler> {
public:
    /// Due `time` seconds of game time from now; ignored when IsAddTimer
    /// finds an identical pending timer or the callback is unbound.
    void AddTimer(float time, bool isLoop, const OnScheduler& callback);
    /// A pending timer with an equal callback, exactly this interval and loop flag.
    bool IsAddTimer(float time, bool isLoop, const OnScheduler& callback) const;
    /// Removes the oldest pending timer with an equal callback.
    void RemoveTimer(const OnScheduler& callback);

    /// Due when the tick count reaches the current count plus `frame`. No
    /// duplicate check: two equal adds fire twice.
    void AddFrame(std::uint32_t frame, bool isLoop, const OnScheduler& callback);
    /// Removes the oldest frame timer with an equal callback.
    void RemoveFrame(const OnScheduler& callback);

    /// Appends a per-frame callback (duplicates allowed).
    void AddUpdator(const OnScheduler& callback);
    /// Removes the first equal per-frame callback.
    void RemoveUpdator(const OnScheduler& callback);

    /// One tick; Main calls it once per frame.
    void Update();
    /// Drops every entry.
    void Dispose();

    std::uint32_t CurFrame() const { return CurFrame_; }
    std::size_t TimerCount() const { return TimeSchedulers_.size(); }
    std::size_t FrameTimerCount() const { return FrameDelegates_.size(); }
    std::size_t UpdatorCount() const { return UpdateScheduler_.size(); }

private:
    struct TimeScheduler {
        std::uint32_t ID = 0;
        float RealTime = 0; ///< game-time seconds at which it is next due
        float Time = 0;     ///< interval, seconds of game time
        bool IsLoop = false;
        OnScheduler Callback;
        std::uint32_t Visited = 0; ///< tick in which the walk last looked at it
    };
    struct FrameScheduler {
        std::uint32_t ID = 0;
        std::uint32_t Frame = 0;     ///< interval, ticks
        std::uint32_t RealFrame = 0; ///< tick count at which it is next due
        bool IsLoop = false;
        OnScheduler Callback;
        std::uint32_t Visited = 0;
    };

    template <class Entry, class IsDue, class Rearm>
    void Walk(std::vector<Entry>& list, std::uint32_t lastId, IsDue isDue, Rearm rearm);
    static void Call(const OnScheduler& callback);

    std::vector<FrameScheduler> FrameDelegates_;
    std::vector<TimeScheduler> TimeSchedulers_;
    std::vector<OnScheduler> UpdateScheduler_;
    std::uint32_t CurFrame_ = 0;   ///< ticks since creation
    std::uint32_t CurAllotID_ = 0; ///< last entry number handed out, shared by both timer kinds
};

} // namespace game
