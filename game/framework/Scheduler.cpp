/*
 * Runs callbacks after a delay in game time, after a number of ticks, or on every tick. Update
 * drives it all: it advances CurFrame_, walks the frame entries, then the timers, and then calls
 * the updators. Frame entries and timers share one ID counter, which lets Walk recognise an entry
 * again after a callback has changed the list. Callbacks may therefore add or remove entries while
 * a tick is running.
 */
#include "game/framework/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void Scheduler::AddTimer(float time, bool isLoop, const OnScheduler& callback) {
    // Only an exact repeat is ignored; the same callback with another time or loop flag becomes a
    // second timer.
    if (!callback || IsAddTimer(time, isLoop, callback)) return;
    TimeScheduler entry;
    entry.ID = ++CurAllotID_;
    entry.RealTime = wh::Time::GameTime() + time;
    entry.Time = time;
    entry.IsLoop = isLoop;
    entry.Callback = callback;
    TimeSchedulers_.push_back(std::move(entry));
}

bool Scheduler::IsAddTimer(float time, bool isLoop, const OnScheduler& callback) const {
    return std::any_of(TimeSchedulers_.begin(), TimeSchedulers_.end(), [&](const TimeScheduler& e) {
        return e.Callback == callback && e.Time == time && e.IsLoop == isLoop;
    });
}

// Removes only the oldest entry with this callback, so a callback added with two different times
// needs two calls.
void Scheduler::RemoveTimer(const OnScheduler& callback) {
    if (!callback) return;
    auto it = std::find_if(TimeSchedulers_.begin(), TimeSchedulers_.end(),
                           [&](const TimeScheduler& e) { return e.Callback == callback; });
    if (it != TimeSchedulers_.end()) TimeSchedulers_.erase(it);
}

void Scheduler::AddFrame(std::uint32_t frame, bool isLoop, const OnScheduler& callback) {
    if (!callback) return;
    FrameScheduler entry;
    entry.ID = ++CurAllotID_;
    entry.Frame = frame;
    // Added at frame 10 with `frame` 3, it is due at 13, the third Update from now. With 0 it is
    // due on the next Update.
    entry.RealFrame = CurFrame_ + frame;
    entry.IsLoop = isLoop;
    entry.Callback = callback;
    FrameDelegates_.push_back(std::move(entry));
}

void Scheduler::RemoveFrame(const OnScheduler& callback) {
    if (!callback) return;
    auto it = std::find_if(FrameDelegates_.begin(), FrameDelegates_.end(),
                           [&](const FrameScheduler& e) { return e.Callback == callback; });
    if (it != FrameDelegates_.end()) FrameDelegates_.erase(it);
}

// Duplicates are kept: a callback added twice runs twice per tick and has to be removed twice.
void Scheduler::AddUpdator(const OnScheduler& callback) {
    if (callback) UpdateScheduler_.push_back(callback);
}

void Scheduler::RemoveUpdator(const OnScheduler& callback) {
    if (!callback) return;
    auto it = std::find(UpdateScheduler_.begin(), UpdateScheduler_.end(), callback);
    if (it != UpdateScheduler_.end()) UpdateScheduler_.erase(it);
}

void Scheduler::Call(const OnScheduler& callback) {
    // One failing timer must not end the tick for everyone else, nor stay
    // pending and fail again every frame.
    try {
        callback();
    } catch (const std::exception& e) {
        wh::Log::Error(std::string("Scheduler: a callback failed: ") + e.what());
    } catch (...) {
        wh::Log::Error("Scheduler: a callback failed with an unknown exception");
    }
}

template <class Entry, class IsDue, class Rearm>
void Scheduler::Walk(std::vector<Entry>& list, std::uint32_t lastId, IsDue isDue, Rearm rearm) {
    const std::size_t count = list.size();
    // Walks from newest to oldest, so erasing entry k shifts only entries already passed.
    for (std::size_t k = count; k-- > 0;) {
        if (k >= list.size()) continue; // callbacks removed entries
        Entry& entry = list[k];
        // Entries added during this tick wait for the next one; an entry
        // shifted under the walk by a removal is not visited twice.
        if (entry.ID > lastId || entry.Visited == CurFrame_) continue;
        entry.Visited = CurFrame_;
        if (!isDue(entry)) continue;

        const std::uint32_t id = entry.ID;
        const OnScheduler callback = entry.Callback; // the list may move under the call
        const bool alive = callback.IsAlive();
        if (alive) Call(callback);

        // Searched again by ID, since the callback may have moved or freed what `entry` refers to.
        // A callback that removes and re-adds itself gets a new ID, so the new entry is left alone
        // here.
        auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.ID == id; });
        if (it == list.end()) continue; // the callback removed its own entry
        if (alive && it->IsLoop)
            rearm(*it);
        else
            list.erase(it); // fired one-shot, or its object is gone
    }
}

void Scheduler::Update() {
    ++CurFrame_;
    // Taken once for both walks, so a timer added by a frame callback also waits for the next
    // tick.
    const std::uint32_t lastId = CurAllotID_;

    Walk(
        FrameDelegates_, lastId, [this](const FrameScheduler& e) { return e.RealFrame <= CurFrame_; },
        [](FrameScheduler& e) { e.RealFrame += e.Frame; });

    const float now = wh::Time::GameTime();
    Walk(
        TimeSchedulers_, lastId, [now](const TimeScheduler& e) { return e.RealTime <= now; },
        [](TimeScheduler& e) { e.RealTime += e.Time; });

    bool anyDead = false;
    // The size is read on each pass, so an updator added by a callback already runs in this tick,
    // unlike a new timer.
    for (std::size_t i = 0; i < UpdateScheduler_.size(); ++i) {
        // Copied because an updator that adds another can reallocate the vector during the call.
        const OnScheduler callback = UpdateScheduler_[i];
        if (callback.IsAlive())
            Call(callback);
        else
            anyDead = true;
    }
    if (anyDead) // callbacks of destroyed objects would never run again
        std::erase_if(UpdateScheduler_, [](const OnScheduler& c) { return !c.IsAlive(); });
}

// Keeps the frame and ID counters, so IDs are not reused. When called from a callback, Walk finds
// the list empty and stops touching it.
void Scheduler::Dispose() {
    FrameDelegates_.clear();
    TimeSchedulers_.clear();
    UpdateScheduler_.clear();
}

} // namespace game
