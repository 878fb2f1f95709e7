#pragma once
// Frame time as the game reads it. The World advances it; nothing else in the
// game reads a wall clock for game time.
#include <cstdint>

namespace wh {

struct TimeState {
    double GameTime = 0;          ///< seconds of scaled game time since start
    double DeltaTime = 0;         ///< seconds, scaled, of the current frame; at most MaximumDeltaTime
    double UnscaledTime = 0;      ///< seconds since start, ignoring the time scale
    double UnscaledDeltaTime = 0; ///< seconds, unscaled, of the current frame
    double RealTime = 0;          ///< seconds since start-up as the host measures it
    double TimeScale = 1;         ///< >= 0; 0 stops game time and fixed steps
    double FixedDeltaTime = 0.02; ///< seconds of game time per fixed step
    double FixedTime = 0;         ///< game time at the last fixed step
    /// Seconds of game time one frame may advance (five fixed steps by default).
    /// A longer frame is clamped, so the fixed steps always run every step of
    /// the game time the frame advanced and the two clocks never drift apart.
    double MaximumDeltaTime = 0.1;
    std::int64_t FrameCount = 0;  ///< frames started so far
    bool InFixedStep = false;     ///< while FixedUpdate runs, DeltaTime reads the fixed delta
};

class Time {
public:
    static float GameTime();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds); ///< clamped to at least the fixed delta
    static std::int64_t FrameCount();

    /// The state the static accessors read (the current World's).
    static TimeState& State();
    static void Bind(TimeState* state);
};

} // namespace wh
