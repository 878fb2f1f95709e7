/*
 * Turns chained calls into positions on the shared SequenceTween: its end for appending, its last
 * start for joining, or a given time for inserting. An empty handle skips the work, and a refused
 * entry does not break the chain, because the timeline's result is dropped.
 */
#include "engine/tween/Sequence.h"

#include <cmath>

namespace wh {

namespace {
// Negative, NaN and infinite times become 0, so none of them can reach the timeline's end, which
// later entries are placed by.
double Seconds(float s) {
    return std::isfinite(s) && s > 0 ? double(s) : 0.0;
}
} // namespace

Sequence::Sequence(std::shared_ptr<SequenceTween> core) : Tween(std::move(core)) {}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* t = Timeline()) t->Insert(t->End(), tween.Shared());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* t = Timeline()) t->Insert(t->LastStart(), tween.Shared());
    return *this;
}
Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto* t = Timeline()) t->Insert(Seconds(seconds), tween.Shared());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* t = Timeline()) t->ExtendTo(t->End() + Seconds(seconds));
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* t = Timeline()) t->Prepend(Seconds(seconds));
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* t = Timeline()) t->InsertCallback(t->End(), std::move(fn));
    return *this;
}
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
    if (auto* t = Timeline()) t->InsertCallback(Seconds(seconds), std::move(fn));
    return *this;
}

} // namespace wh
