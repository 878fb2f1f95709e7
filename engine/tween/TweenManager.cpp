/*
 * Drives the tweens of one World from a hook in its animation phase. Add appends to Tweens_,
 * Update advances the list and Compact drops what has ended, while the calls by target or id share
 * ForEachLive. Callbacks can add or kill tweens in the middle of a walk, so Updating_ makes
 * ForEachLive leave compaction to Update, which keeps the walk's indexes valid.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace wh {

TweenManager& TweenManager::Current() {
    return Of(World::Current());
}

TweenManager* TweenManager::Find(const World& world) { return world.FindService<TweenManager>(); }
TweenManager& TweenManager::Of(World& world) { return world.Service<TweenManager>(); }

TweenManager::TweenManager(World& world) : World_(&world) {
    HookToken_ = world.AddHook(FramePhase::Animation, [this] {
        const TimeState& t = World_->GetTime();
        Update(t.DeltaTime, t.UnscaledDeltaTime, t.FrameCount);
    });
}

// The hook captures this, so it must be gone before the manager is.
TweenManager::~TweenManager() { World_->RemoveHook(HookToken_); }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->Nested()) return;
    tween->CreatedFrame = World_->GetTime().FrameCount;
    Tweens_.push_back(std::move(tween));
}

void TweenManager::Update(double scaledDelta, double unscaledDelta, std::int64_t frame) {
    Updating_ = true;
    // Tweens created by callbacks during this walk wait for the next frame.
    const std::size_t count = Tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the tween alive through its own callbacks, and indexing still
        // works after an Add in a callback reallocates the list.
        std::shared_ptr<TweenCore> t = Tweens_[i];
        if (!t || t->Nested() || t->Killed() || t->Completed()) continue;
        // A tween made in frame 10 is skipped by frame 10's update and first moves in frame 11.
        if (t->CreatedFrame >= frame) continue;
        t->Advance(t->IgnoreTimeScale ? unscaledDelta : scaledDelta);
        // The end value is already set, so this kill just runs OnKill, in the same frame as
        // OnComplete.
        if (t->Completed()) t->Kill(false);
    }
    Updating_ = false;
    Compact();
}

void TweenManager::Compact() {
    // Completed tweens whose completion came from outside the walk (Complete())
    // are finished here too, so OnKill runs for every ended tween.
    for (auto& t : Tweens_)
        if (t && t->Completed() && !t->Killed()) t->Kill(false);
    // A tween marked nested after it was scheduled leaves the list here too, without being killed
    // if it has not completed.
    std::erase_if(Tweens_,
                  [](const std::shared_ptr<TweenCore>& t) { return !t || t->Killed() || t->Nested(); });
}

// Calls fn on tweens not yet killed and returns how many it accepted by returning true. The count
// is fixed up front, so a callback that keeps adding tweens cannot prolong the walk; the second
// bound is needed because a nested call may compact the list.
template <class F> int TweenManager::ForEachLive(F&& fn) {
    int n = 0;
    const std::size_t count = Tweens_.size();
    for (std::size_t i = 0; i < count && i < Tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = Tweens_[i];
        if (!t || t->Killed() || t->Nested()) continue;
        if (fn(*t)) ++n;
    }
    if (!Updating_) Compact();
    return n;
}

int TweenManager::Kill(const void* target, bool complete) {
    // Null is the TargetKey of tweens without a target, so it must not be matched.
    if (!target) return 0;
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetKey != target) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return ForEachLive([&](TweenCore& t) {
        if (t.Id != id) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillAll(bool complete) {
    return ForEachLive([&](TweenCore& t) {
        t.Kill(complete);
        return true;
    });
}

int TweenManager::Complete(const void* target) {
    if (!target) return 0;
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetKey != target) return false;
        // Kill(true) runs OnComplete and then OnKill at once, so the tween can leave the list
        // without waiting for an update.
        t.Kill(true);
        return true;
    });
}

int TweenManager::Pause(const void* target) {
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetKey != target) return false;
        t.SetPaused(true);
        return true;
    });
}

int TweenManager::Play(const void* target) {
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetKey != target) return false;
        t.SetPaused(false);
        return true;
    });
}

// Paused tweens and those still in their delay count as tweening.
bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    return std::any_of(Tweens_.begin(), Tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
        return t && !t->Killed() && !t->Completed() && !t->Nested() && t->TargetKey == target;
    });
}

// Counts by state because ended tweens can stay in Tweens_ until the next Compact.
std::size_t TweenManager::ActiveCount() const {
    return std::size_t(std::count_if(Tweens_.begin(), Tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return t && !t->Killed() && !t->Completed() && !t->Nested();
    }));
}

} // namespace wh
