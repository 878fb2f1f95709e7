/*
 * Forwards each call on a handle to the shared TweenCore and does nothing, or returns a neutral
 * value, when the handle is empty. Setters clean their input before storing it. Delay and loops
 * are fixed once the tween has started, while ease, speed, callbacks and target can still be
 * changed.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace wh {

Tween& Tween::SetEase(Ease ease) {
    if (Core_) Core_->EaseType = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (Core_ && !Core_->Started()) Core_->Delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Core_ && !Core_->Started()) {
        // Any negative count means endless and 0 means one loop, so -5 loops forever and 0 still
        // plays once.
        Core_->Loops = loops < 0 ? TweenCore::InfiniteLoops : (loops == 0 ? 1 : loops);
        Core_->Loop = type;
    }
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (Core_) Core_->IgnoreTimeScale = ignore;
    return *this;
}
Tween& Tween::SetSpeed(float speed) {
    // Zero, negative, NaN and infinite speeds are all stored as 0, so time cannot be made to run
    // backwards.
    if (Core_) Core_->Speed = std::isfinite(speed) && speed > 0 ? speed : 0.0f;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (Core_) Core_->Id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    if (Core_) {
        Core_->TargetKey = target;
        // A null target clears the handle too, so the tween is no longer bound to the earlier
        // object.
        Core_->TargetHandle = target ? target->Handle() : ObjectHandle{};
    }
    return *this;
}
Tween& Tween::SetTargetKey(const void* key) {
    // Replaces only the key; an object handle set earlier by SetTarget stays in place.
    if (Core_) Core_->TargetKey = key;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (Core_) Core_->OnStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (Core_) Core_->OnUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (Core_) Core_->OnStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (Core_) Core_->OnComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (Core_) Core_->OnKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (Core_) Core_->Kill(complete);
}
void Tween::Complete() {
    // The check keeps a killed tween from completing afterwards. Complete has to come before Kill,
    // which then gets false because the end value has already been applied.
    if (Core_ && !Core_->Killed()) {
        Core_->Complete();
        Core_->Kill(false);
    }
}
void Tween::Pause() {
    if (Core_) Core_->SetPaused(true);
}
void Tween::Play() {
    if (Core_) Core_->SetPaused(false);
}

// A paused tween still counts as active; only IsPlaying tells the two apart.
bool Tween::IsActive() const {
    return Core_ && !Core_->Killed() && !Core_->Completed();
}
bool Tween::IsPlaying() const {
    return IsActive() && !Core_->Paused();
}
bool Tween::IsComplete() const {
    return Core_ && Core_->Completed();
}
float Tween::Elapsed() const {
    return Core_ ? float(Core_->Elapsed()) : 0.0f;
}
float Tween::Duration(bool includeLoops) const {
    if (!Core_) return 0.0f;
    if (!includeLoops) return Core_->Duration;
    const double d = Core_->FullDuration();
    // Endless loops give an infinite duration, reported as -1, so callers must test for it before
    // doing arithmetic.
    return std::isinf(d) ? -1.0f : float(d);
}

} // namespace wh
