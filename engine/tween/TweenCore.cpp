/*
 * Turns a tween's elapsed seconds into eased progress and fires its callbacks. Advance adds a step
 * to Elapsed_ and hands the total to Render, which picks the loop, closes the loops it passed and
 * reaches Apply through ApplyLoopTime. Complete and Kill(true) also go through Render. A callback
 * may kill the tween, so Render checks RunCallback's result before going on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace wh {

double TweenCore::FullDuration() const {
    if (Loops == InfiniteLoops) return std::numeric_limits<double>::infinity();
    // Negative times count as 0 and fewer than one loop as one: Delay 0.5, Duration 2 and Loops 3
    // give 6.5.
    return double(std::max(Delay, 0.0f)) + double(std::max(Duration, 0.0f)) * std::max(Loops, 1);
}

bool TweenCore::TargetAlive() const {
    return TargetHandle.IsNull() || Object::Resolve(TargetHandle) != nullptr;
}

// Exceptions are logged and dropped here, so a throwing callback cannot cut short the manager's
// walk over the other tweens.
bool TweenCore::RunCallback(const std::function<void()>& fn) {
    if (fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("tween callback threw: ") + e.what());
        } catch (...) {
            Log::Error("tween callback threw");
        }
    }
    return !Killed_;
}

void TweenCore::Advance(double seconds) {
    if (Killed_ || Completed_ || Paused_) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    const double step = std::max(0.0, seconds) * std::max(0.0f, Speed);
    Render(Elapsed_ + step);
}

void TweenCore::ApplyLoopTime(int loop, double inLoop) {
    const float duration = std::max(Duration, 0.0f);
    float linear = duration > 0 ? float(inLoop / duration) : 1.0f;
    linear = std::clamp(linear, 0.0f, 1.0f);
    // Progress is flipped before easing, so a backward loop retraces the forward curve: with
    // duration 2, loop 1 and inLoop 0.5, p is 0.75 and LoopSeconds_ is 1.5.
    const bool backwards = Loop == LoopType::Yoyo && (loop % 2) == 1;
    const float p = backwards ? 1.0f - linear : linear;
    LoopSeconds_ = backwards ? double(duration) - inLoop : inLoop;
    Apply(EvaluateEase(EaseType, p), p, loop);
}

void TweenCore::Render(double elapsed) {
    if (Killed_ || Completed_) return;
    Elapsed_ = std::max(0.0, elapsed);
    const double delay = std::max(Delay, 0.0f);
    if (Elapsed_ < delay) return;
    if (!Started_) {
        // Set before the calls and kept by Rewind, so Begin and OnStart are not run again.
        Started_ = true;
        Begin();
        if (!RunCallback(OnStart)) return;
    }
    const double duration = std::max(Duration, 0.0f);
    const bool endless = Loops == InfiniteLoops;
    const int loops = endless ? std::numeric_limits<int>::max() : std::max(Loops, 1);
    const double local = Elapsed_ - delay;

    int loop;
    double inLoop;
    if (duration <= 0) {
        // A zero-length tween (or an endless one of zero length, which would
        // spin forever) completes at once.
        loop = endless ? 0 : loops - 1;
        inLoop = 0;
    } else {
        // Loops own the half-open spans (start, end]: the moment a loop ends
        // shows its end value, not the next loop's start.
        const double whole = local > 0 ? std::ceil(local / duration) - 1.0 : 0.0;
        // With duration 2 and three loops, local 4 is the end of loop 1 and local 4.5 is 0.5
        // seconds into loop 2. The limit is tested as a double because casting an out-of-range
        // value to int is undefined.
        loop = whole >= double(loops) ? loops - 1 : int(whole);
        inLoop = std::clamp(local - double(loop) * duration, 0.0, duration);
    }
    // Close the loops passed since the last render, each at its end value.
    while (CompletedLoops_ < loop) {
        ApplyLoopTime(CompletedLoops_, duration);
        ++CompletedLoops_;
        if (!RunCallback(OnStepComplete)) return;
    }
    const bool finished = !endless && (duration <= 0 || local >= duration * loops);
    ApplyLoopTime(loop, finished ? duration : inLoop);
    if (!RunCallback(OnUpdate)) return;
    if (finished) {
        Completed_ = true;
        CompletedLoops_ = loops;
        if (!RunCallback(OnStepComplete)) return;
        RunCallback(OnComplete);
    } else if (inLoop >= duration && CompletedLoops_ == loop) {
        // A render landing exactly on a loop's end reports it now; the raised count keeps the next
        // render from closing that loop again.
        ++CompletedLoops_;
        RunCallback(OnStepComplete);
    }
}

void TweenCore::Complete() {
    if (Killed_ || Completed_) return;
    if (Loops == InfiniteLoops) {
        // An endless tween has no end; stop it at the end of its current loop.
        Loops = CompletedLoops_ + 1;
    }
    Render(FullDuration());
}

void TweenCore::Kill(bool complete) {
    if (Killed_) return;
    if (complete) Complete();
    Killed_ = true;
    if (!KillNotified_) {
        KillNotified_ = true;
        // The copy keeps the running function alive if the callback assigns OnKill anew.
        auto fn = OnKill;
        Killed_ = false; // let the callback run
        RunCallback(fn);
        Killed_ = true;
    }
}

void TweenCore::Rewind() {
    if (Killed_) return;
    Elapsed_ = 0;
    CompletedLoops_ = 0;
    Completed_ = false;
    OnRewind();
}

} // namespace wh
