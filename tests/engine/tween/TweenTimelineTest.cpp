/*
 * Checks the ease curves and the life of single tweens: start, delay, loops, pause, completion,
 * kill and callbacks. A tween reads its start value through a getter and writes each new value
 * through a setter, and it moves only when its World is stepped. The manager belongs to the world
 * and lets go of tweens that finish or are killed, while a Tween handle can still be asked about
 * its state. Tweened values are declared before the world, so they outlive the tweens that write
 * to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace wh;

// These tests step tweens in frames of up to a second; let one frame advance that far.
constexpr float LongFrame = 1.0f;

namespace {

// A float behind a getter and setter, as a widget property would be.
struct Prop {
    float Value = 0;
    // The returned function captures this, so the Prop must stay where it is for as long as the
    // tween runs. The same holds for Set.
    std::function<float()> Get() {
        return [this] { return Value; };
    }
    std::function<void(const float&)> Set() {
        return [this](const float& v) { Value = v; };
    }
};

} // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndNamesRoundTrip) {
    // The loop relies on the Ease values running from 0 without gaps, with Count after the last
    // curve.
    for (int i = 0; i < int(Ease::Count); ++i) {
        const Ease e = Ease(i);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f), 1.0f) << EaseName(e);
        // Time before the start is clamped, so -3 gives the same value as 0.
        EXPECT_FLOAT_EQ(EvaluateEase(e, -3.0f), 0.0f) << EaseName(e);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(ParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    Ease unchanged = Ease::InBack;
    // Names must match in case as well, and a failed parse leaves the output as it was.
    EXPECT_FALSE(ParseEase("outquad", unchanged));
    EXPECT_EQ(unchanged, Ease::InBack);
}

TEST(Ease, KnownMidpoints) {
    struct Row {
        Ease E;
        float T;
        float Expected;
    };
    // The figures follow from the formulas. Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, and
    // in-out-sine at a quarter is (1 - cos(45 degrees)) / 2 = 0.1464. In-back at half time is 0.25
    // * (2.70158 * 0.5 - 1.70158) = -0.0877.
    const Row rows[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},           {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 1.0f, 1.0f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(EvaluateEase(r.E, r.T), r.Expected, 1e-5f) << EaseName(r.E) << " " << r.T;
    // In-back dips below zero before it rises: the landing "pull back".
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    // Tests that set no ease rely on this default for their expected values.
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST(TweenTimeline, ValueReachesEndExactlyAfterDurationAndStartsNextFrame) {
    Prop p;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    bool done = false;
    Tween t = Tweens::To<float>(p.Get(), p.Set(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    // The creation frame does not advance the tween.
    EXPECT_EQ(p.Value, 0.0f);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(p.Value, 2.5f);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(p.Value, 7.5f);
    EXPECT_FALSE(done);
    world.Step(0.5); // overshooting frame clamps to the end
    EXPECT_FLOAT_EQ(p.Value, 10.0f);
    EXPECT_TRUE(done);
    // The handle still answers after the manager has let go of the tween, and tells a finished
    // tween apart from one that is merely inactive.
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(TweenManager::Of(world).ActiveCount(), 0u);
}

TEST(TweenTimeline, DefaultEaseAndStartValueReadAfterDelay) {
    Prop p;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    // The delay uses up the first 0.5 s, and the start value is read only when it ends.
    Tweens::To<float>(p.Get(), p.Set(), 4.0f, 1.0f).SetDelay(0.5f);
    world.Step(0.25);
    p.Value = 2.0f; // changed during the delay: the tween starts from here
    world.Step(0.25);
    EXPECT_FLOAT_EQ(p.Value, 2.0f);
    // Half a second into the tween, out-quad has covered 0.75 of the way from 2 to 4, which gives
    // 3.5. Starting from the 0 held at creation would give 3.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(p.Value, 2.0f + 2.0f * 0.75f); // out-quad at half time
}

TEST(TweenTimeline, LoopTypes) {
    struct Row {
        LoopType Type;
        std::vector<float> Expected; // after each 0.5 s step of a 1 s tween 0 -> 10, 3 loops
    };
    // A step that lands exactly on a loop's end shows that loop's end value, not the start of the
    // next one. Yoyo runs its second loop backwards and so finishes at 10 after three, while
    // Incremental adds 10 with each loop and reaches 30. The seventh step comes after the end and
    // changes nothing.
    const Row rows[] = {
        {LoopType::Restart, {5, 10, 5, 10, 5, 10, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30, 30}},
    };
    for (const Row& r : rows) {
        Prop p;
        int steps = 0;
        World world;
        Time::SetMaximumDeltaTime(LongFrame);
        Tweens::To<float>(p.Get(), p.Set(), 10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(3, r.Type)
            .OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (int i = 0; i < 7; ++i) {
            world.Step(0.5);
            seen.push_back(p.Value);
        }
        // Exact comparison works because each step and each expected value is exact in binary.
        EXPECT_EQ(seen, r.Expected) << int(r.Type);
        EXPECT_EQ(steps, 3) << int(r.Type);
    }
}

// The 40 steps make 5 seconds, or ten loops of 0.5 s, and the tween is still active. Its full
// duration is reported as -1, since it has no end.
TEST(TweenTimeline, EndlessLoopKeepsGoingUntilKilled) {
    Prop p;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    int killed = 0;
    Tween t = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 0.5f).SetLoops(-1).OnKill([&] { ++killed; });
    for (int i = 0; i < 40; ++i)
        world.Step(0.125);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.Duration(true), -1.0f);
    t.Kill();
    // Killing a tween that is already dead does nothing, so OnKill runs only once.
    t.Kill();
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
}

// The kill comes at half time, so the value stays at 4 even though the next step would have
// reached the end.
TEST(TweenTimeline, KillWithoutCompleteSkipsCallbackAndKeepsValue) {
    Prop p;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    int completes = 0;
    Tween t = Tweens::To<float>(p.Get(), p.Set(), 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completes;
    });
    world.Step(0.5);
    t.Kill();
    world.Step(1.0);
    EXPECT_FLOAT_EQ(p.Value, 4.0f);
    EXPECT_EQ(completes, 0);
}

TEST(TweenTimeline, KillWithCompleteJumpsToEndOnce) {
    Prop p;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    int completes = 0;
    Tween t = Tweens::To<float>(p.Get(), p.Set(), 8.0f, 1.0f).OnComplete([&] { ++completes; });
    world.Step(0.25);
    // The end value is written inside this call, before any further step. OnComplete also runs
    // just once, so the later step must not repeat it.
    t.Kill(true);
    EXPECT_FLOAT_EQ(p.Value, 8.0f);
    world.Step(1.0);
    EXPECT_EQ(completes, 1);
}

TEST(TweenTimeline, KillByTargetAndIdTouchesOnlyTheirs) {
    Prop a, b, c;
    // Only the address of this variable is used as the key; its value plays no part.
    int targetKey = 0;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Tweens::To<float>(a.Get(), a.Set(), 1.0f, 1.0f).SetTargetKey(&targetKey);
    Tweens::To<float>(b.Get(), b.Set(), 1.0f, 1.0f).SetId("fade");
    Tweens::To<float>(c.Get(), c.Set(), 1.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&targetKey));
    EXPECT_EQ(Tweens::Kill(&targetKey), 1);
    EXPECT_EQ(Tweens::KillById("fade"), 1);
    // The first call already removed the only tween with this id, so nothing is left to count.
    EXPECT_EQ(Tweens::KillById("fade"), 0);
    EXPECT_FALSE(Tweens::IsTweening(&targetKey));
    world.Step(0.5);
    EXPECT_EQ(a.Value, 0.0f);
    EXPECT_EQ(b.Value, 0.0f);
    EXPECT_GT(c.Value, 0.0f);
}

TEST(TweenTimeline, TimeScaleZeroFreezesGameTimeTweensOnly) {
    Prop scaled, unscaled;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Tweens::To<float>(scaled.Get(), scaled.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To<float>(unscaled.Get(), unscaled.Set(), 1.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // With a scale of 0 game time stands still, but the tween that ignores the scale still gets
    // the full 0.5 s. At a scale of 0.5 the next step gives the other one 0.25 s.
    Time::SetTimeScale(0.0f);
    world.Step(0.5);
    EXPECT_EQ(scaled.Value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.Value, 0.5f);
    Time::SetTimeScale(0.5f);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(scaled.Value, 0.25f);
    EXPECT_FLOAT_EQ(unscaled.Value, 1.0f);
}

// The range is 380, so each quarter adds 95: 215, 310, 405, 500. The setter is not called with 120
// at creation, which leaves exactly four entries.
TEST(TweenTimeline, IntRollUpLandsOnEveryStepAndEnd) {
    std::vector<int> seen;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Tweens::Int(120, 500, 1.0f, [&](int n) { seen.push_back(n); }).SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i)
        world.Step(0.25);
    EXPECT_EQ(seen, (std::vector<int>{215, 310, 405, 500}));
}

// A tween with no duration still waits for the first step and then jumps to its end. The delayed
// call fires when the clock reaches 0.5 and does not fire again.
TEST(TweenTimeline, DelayedCallAndZeroDurationComplete) {
    int calls = 0;
    Prop p;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Tweens::To<float>(p.Get(), p.Set(), 3.0f, 0.0f);
    world.Step(0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(p.Value, 3.0f);
    world.Step(0.25);
    EXPECT_EQ(calls, 1);
    world.Step(1.0);
    EXPECT_EQ(calls, 1);
}

TEST(TweenTimeline, CallbackThatKillsOrStartsTweensIsSafe) {
    Prop p, q;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    // The handle is declared first so that the callback can refer to it; by the time the callback
    // runs, it holds the tween.
    Tween self;
    self = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f).OnUpdate([&] {
        // The tween is killed and another is added while the manager is in the middle of its
        // update, which must not disturb that update.
        self.Kill();
        Tweens::To<float>(q.Get(), q.Set(), 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    world.Step(0.25);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(q.Value, 0.0f); // the new one starts next frame
    world.Step(0.25);
    EXPECT_FLOAT_EQ(q.Value, 0.5f);
}

TEST(TweenTimeline, CallbackExceptionIsLoggedNotThrown) {
    LogCapture log;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    // A delay of 0 still waits for the next step, so the exception is thrown inside Step, where it
    // has to be caught and logged.
    Tweens::DelayedCall(0.0f, [] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(world.Step(0.1));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST(TweenTimeline, EachWorldHasItsOwnManager) {
    Prop p;
    {
        World first;
        Tweens::To<float>(p.Get(), p.Set(), 1.0f, 10.0f);
        EXPECT_EQ(TweenManager::Of(first).ActiveCount(), 1u);
    }
    // If managers were looked up by address alone and not dropped with their world, this one would
    // inherit the unfinished tween and report 1.
    World second; // may reuse the address of the first
    EXPECT_EQ(TweenManager::Of(second).ActiveCount(), 0u);
}

TEST(TweenTimeline, PauseHoldsThenPlayResumes) {
    Prop p;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Tween t = Tweens::To<float>(p.Get(), p.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(0.25);
    t.Pause();
    // Paused time is lost, not caught up later: after Play, 0.25 s more brings the value to 0.5,
    // whereas catching up would give 1.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(p.Value, 0.25f);
    t.Play();
    world.Step(0.25);
    EXPECT_FLOAT_EQ(p.Value, 0.5f);
}
