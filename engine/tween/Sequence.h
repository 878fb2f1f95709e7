#pragma once
// A handle to a sequence: tweens and callbacks on one timeline.
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(fadeIn).AppendInterval(0.5f).Append(fadeOut).AppendCallback(done);
//
// Build it in the frame it is created; a sequence that already started
// refuses new entries (with a warning).
#include <functional>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tween.h"

namespace wh {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceTween> core);

    /// After everything placed so far.
    Sequence& Append(const Tween& tween);
    /// At the start of the entry placed last, running alongside it.
    Sequence& Join(const Tween& tween);
    /// At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float seconds, std::function<void()> fn);

    SequenceTween* Timeline() const { return static_cast<SequenceTween*>(Core_.get()); }
};

} // namespace wh
