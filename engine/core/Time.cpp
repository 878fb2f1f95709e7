/*
 * Answers time questions from one bound TimeState, so callers need no World at hand. Bind selects
 * that state, and a null argument returns to the built-in fallback, which keeps g_state non-null.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace wh {

namespace {
TimeState g_fallback;
TimeState* g_state = &g_fallback;
} // namespace

TimeState& Time::State() { return *g_state; }
void Time::Bind(TimeState* state) { g_state = state ? state : &g_fallback; }

// GameTime and DeltaTime switch to the fixed clock together, so code run from a fixed step sees a
// matching pair.
float Time::GameTime() { return float(g_state->InFixedStep ? g_state->FixedTime : g_state->GameTime); }
float Time::DeltaTime() { return float(g_state->InFixedStep ? g_state->FixedDeltaTime : g_state->DeltaTime); }
float Time::UnscaledTime() { return float(g_state->UnscaledTime); }
float Time::UnscaledDeltaTime() { return float(g_state->UnscaledDeltaTime); }
float Time::RealtimeSinceStartup() { return float(g_state->RealTime); }
float Time::TimeScale() { return float(g_state->TimeScale); }
void Time::SetTimeScale(float scale) { g_state->TimeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return float(g_state->FixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero, because World::Step subtracts it in a loop until less
    // than one step is left.
    g_state->FixedDeltaTime = std::max(0.0001f, seconds);
    g_state->MaximumDeltaTime = std::max(g_state->MaximumDeltaTime, g_state->FixedDeltaTime);
}
float Time::MaximumDeltaTime() { return float(g_state->MaximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) {
    g_state->MaximumDeltaTime = std::max(double(seconds), g_state->FixedDeltaTime);
}
std::int64_t Time::FrameCount() { return g_state->FrameCount; }

} // namespace wh
