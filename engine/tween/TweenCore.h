#pragma once
// The timeline of one tween: delay, loops, ease and callbacks. Concrete
// tweens (values, paths, sequences) say what "progress p" means for them;
// this class turns elapsed time into progress and fires the callbacks as the
// time crosses their moments. Game code holds a Tween handle, not this.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace wh {

enum class LoopType : std::uint8_t {
    Restart,     ///< each loop starts again from the start value
    Yoyo,        ///< every other loop runs backwards
    Incremental, ///< each loop continues from where the previous one ended
};

class TweenCore {
public:
    static constexpr int InfiniteLoops = -1;

    virtual ~TweenCore() = default;

    // ---- settings (change them before the tween starts)
    float Duration = 0; ///< seconds of one loop, >= 0 (0 completes on the first update)
    float Delay = 0;    ///< seconds before the first loop, >= 0
    int Loops = 1;      ///< number of loops, >= 1, or InfiniteLoops
    LoopType Loop = LoopType::Restart;
    Ease EaseType = DefaultEase;
    bool IgnoreTimeScale = false;    ///< runs on unscaled time (keeps moving at time scale 0)
    float Speed = 1;                 ///< multiplies the frame delta, >= 0
    std::string Id;                  ///< for kill by id; empty = none
    const void* TargetKey = nullptr; ///< for kill by target; null = none
    ObjectHandle TargetHandle;       ///< when set, the tween dies quietly with its target
    std::int64_t CreatedFrame = -1;  ///< first advanced on a later frame

    std::function<void()> OnStart;        ///< when the delay is over, before the first value is set
    std::function<void()> OnUpdate;       ///< after each update that set a value
    std::function<void()> OnStepComplete; ///< at the end of each loop
    std::function<void()> OnComplete;     ///< once, at the end of the last loop
    std::function<void()> OnKill;         ///< once, when removed for any reason

    // ---- state
    bool Started() const { return Started_; }
    bool Completed() const { return Completed_; }
    bool Killed() const { return Killed_; }
    bool Paused() const { return Paused_; }
    void SetPaused(bool paused) { Paused_ = paused; }
    bool Nested() const { return Nested_; }
    void MarkNested() { Nested_ = true; }
    /// Seconds advanced so far, delay included.
    double Elapsed() const { return Elapsed_; }
    int CompletedLoops() const { return CompletedLoops_; }
    /// Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    /// Advances by `seconds` of the tween's own clock (times Speed) and applies
    /// the value. Does nothing once completed, killed or while paused.
    void Advance(double seconds);
    /// Applies the state at `elapsed` seconds from creation (delay included),
    /// firing the callbacks of the moments passed since the last render.
    void Render(double elapsed);
    /// Jumps to the end: sets the final value and fires OnComplete (once).
    void Complete();
    /// Stops for good. With complete, first jumps to the end. OnKill runs once.
    void Kill(bool complete = false);
    /// Back to "not yet started", keeping the captured start values (a
    /// restarting sequence replays its children this way).
    void Rewind();
    /// True while its target (when it has one) still exists.
    bool TargetAlive() const;

protected:
    /// Captures start values; called once, when the delay is over.
    virtual void Begin() {}
    /// Sets the value for eased progress `eased` within loop number `loop`
    /// (0-based); `linear` is the uneased progress. With incremental loops a
    /// value adds `loop` whole changes to its start.
    virtual void Apply(float eased, float linear, int loop) = 0;
    /// Called when a sequence restarts a loop.
    virtual void OnRewind() {}
    /// Seconds into the loop being applied (running backwards in a yoyo's
    /// odd loops), in double precision for timelines.
    double LoopSeconds() const { return LoopSeconds_; }

private:
    void ApplyLoopTime(int loop, double inLoop);
    bool RunCallback(const std::function<void()>& fn); ///< false when the callback killed the tween

    double Elapsed_ = 0;
    double LoopSeconds_ = 0;
    int CompletedLoops_ = 0;
    bool Started_ = false;
    bool Completed_ = false;
    bool Killed_ = false;
    bool KillNotified_ = false;
    bool Paused_ = false;
    bool Nested_ = false;
};

} // namespace wh
