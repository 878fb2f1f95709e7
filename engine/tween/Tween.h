#pragma once
// A handle to a running tween. Copies name the same tween; a handle stays
// safe to use after its tween ended or was killed (every call then does
// nothing). Settings return the handle so they chain:
//
//   Tweens::To(getAlpha, setAlpha, 0.0f, 0.3f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(done);
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/TweenCore.h"

namespace wh {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : Core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `loops` >= 1, or -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// True: runs on unscaled time, so it keeps moving while the game is paused.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetSpeed(float speed);
    Tween& SetId(std::string id);
    /// The target for Kill(target); an engine Object also ends the tween
    /// quietly when it is destroyed.
    Tween& SetTarget(const Object* target);
    Tween& SetTargetKey(const void* key);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    /// Stops it; with complete, first jumps to the end value and runs OnComplete.
    void Kill(bool complete = false);
    /// Jumps to the end value, runs OnComplete, and ends.
    void Complete();
    void Pause();
    void Play();

    /// Still scheduled: not completed and not killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds advanced, delay included.
    float Elapsed() const;
    /// One loop, or with includeLoops the delay and every loop (-1 when endless).
    float Duration(bool includeLoops = false) const;

    TweenCore* Core() const { return Core_.get(); }
    const std::shared_ptr<TweenCore>& Shared() const { return Core_; }
    explicit operator bool() const { return Core_ != nullptr; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.Core_ == b.Core_; }

protected:
    std::shared_ptr<TweenCore> Core_;
};

} // namespace wh
