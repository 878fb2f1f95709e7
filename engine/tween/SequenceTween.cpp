/*
 * Collects children and callbacks with start times, and on each update renders those whose start
 * has been reached. Every edit goes through CanEdit and keeps End_, LastStart_ and the inherited
 * Duration in step, since the next append or join is placed by them.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace wh {

bool SequenceTween::CanEdit() const {
    if (Started() || Killed()) {
        Log::Warning("sequence: cannot add to a sequence that already started");
        return false;
    }
    if (Entries_.size() >= MaxEntries) {
        Log::Warning("sequence: too many entries");
        return false;
    }
    return true;
}

bool SequenceTween::Insert(double at, const std::shared_ptr<TweenCore>& child) {
    if (!child || !CanEdit()) return false;
    if (child.get() == this || child->Nested() || child->Started() || child->Killed()) {
        Log::Warning("sequence: a tween that started, was killed or is nested already cannot be added");
        return false;
    }
    // Must come before FullDuration is read below: endless loops would push End_ to infinity.
    if (child->Loops == InfiniteLoops) child->Loops = 1;
    at = std::max(0.0, at);
    child->MarkNested();
    Entries_.push_back({at, child, {}, false});
    LastStart_ = at;
    // A child that fits inside the timeline does not lengthen it: with End_ at 3, one of 0.5
    // seconds placed at 1 leaves 3, while one of 2 seconds placed at 2 gives 4.
    End_ = std::max(End_, at + child->FullDuration());
    Duration = float(End_);
    return true;
}

bool SequenceTween::InsertCallback(double at, std::function<void()> fn) {
    if (!CanEdit()) return false;
    at = std::max(0.0, at);
    Entries_.push_back({at, nullptr, std::move(fn), false});
    LastStart_ = at;
    End_ = std::max(End_, at);
    Duration = float(End_);
    return true;
}

bool SequenceTween::Prepend(double seconds) {
    if (!CanEdit() || seconds <= 0) return false;
    for (Entry& e : Entries_)
        e.Start += seconds;
    End_ += seconds;
    LastStart_ += seconds;
    Duration = float(End_);
    return true;
}

bool SequenceTween::ExtendTo(double seconds) {
    if (!CanEdit()) return false;
    End_ = std::max(End_, seconds);
    // A join after an interval starts where the interval ends: End_ 2 extended to 2.5 puts both
    // marks at 2.5.
    LastStart_ = End_;
    Duration = float(End_);
    return true;
}

void SequenceTween::OnRewind() {
    for (Entry& e : Entries_) {
        e.Fired = false;
        if (e.Child) e.Child->Rewind();
    }
}

void SequenceTween::Apply(float eased, float /*linear*/, int loop) {
    // A new loop re-arms the callbacks and rewinds the children before anything is rendered;
    // without this, fired callbacks would stay silent in later loops.
    if (loop != LastLoop_) {
        LastLoop_ = loop;
        if (Loop == LoopType::Restart) OnRewind();
    }
    // A linear timeline uses the exact seconds, so entries start on time.
    const double now = EaseType == Ease::Linear ? std::min(LoopSeconds(), End_) : double(eased) * End_;
    // Entries run in the order they were placed; an entry whose start is
    // reached runs its callback or renders its child at the local time.
    for (std::size_t i = 0; i < Entries_.size() && !Killed(); ++i) {
        Entry& e = Entries_[i];
        // The tolerance absorbs rounding, so an entry is not held back a frame. Reached children
        // are rendered on every pass: with a start of 2 and now at 2.5, the child gets 0.5.
        if (now + 1e-9 < e.Start) continue;
        if (e.Child) {
            std::shared_ptr<TweenCore> child = e.Child; // a callback may clear the sequence
            child->Render(now - e.Start);
        } else if (!e.Fired) {
            // Set before the call, so a callback that throws is not run again on the next update.
            e.Fired = true;
            if (e.Callback) {
                try {
                    e.Callback();
                } catch (...) {
                    Log::Error("sequence callback threw");
                }
            }
        }
    }
}

} // namespace wh
