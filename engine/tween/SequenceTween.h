#pragma once
// A timeline of tweens and callbacks placed at times. The sequence owns its
// children: they are advanced only through it and stop being tweens of
// their own. Children keep their own delays, eases and loops; a child with
// endless loops would make the sequence endless and is run for one loop.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace wh {

class SequenceTween final : public TweenCore {
public:
    static constexpr std::size_t MaxEntries = 4096;

    SequenceTween() { EaseType = DefaultSequenceEase; }

    /// Places `child` to start at `at` seconds of the sequence's timeline.
    /// False (and the child untouched) when it already started, belongs to
    /// another sequence, is this sequence, or the sequence already started.
    bool Insert(double at, const std::shared_ptr<TweenCore>& child);
    /// Places a callback at `at` seconds; it runs once per loop.
    bool InsertCallback(double at, std::function<void()> fn);
    /// Moves everything placed so far later by `seconds`.
    bool Prepend(double seconds);
    /// Makes the timeline at least `seconds` long (an interval at the end).
    bool ExtendTo(double seconds);

    /// End of the last entry: the end a new Append starts at.
    double End() const { return End_; }
    /// Start of the entry placed last: where a Join starts.
    double LastStart() const { return LastStart_; }
    std::size_t EntryCount() const { return Entries_.size(); }

protected:
    void Apply(float eased, float linear, int loop) override;
    void OnRewind() override;

private:
    struct Entry {
        double Start = 0;
        std::shared_ptr<TweenCore> Child; ///< null for a callback
        std::function<void()> Callback;
        bool Fired = false;
    };
    bool CanEdit() const;

    std::vector<Entry> Entries_;
    double End_ = 0;
    double LastStart_ = 0;
    int LastLoop_ = 0;
};

} // namespace wh
