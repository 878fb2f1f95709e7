#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/framework/Scheduler.h"

using game::OnScheduler;
using game::Scheduler;

namespace {

// Callbacks with identity: each method of each Probe is a distinct callback.
struct Probe {
    explicit Probe(std::vector<std::string>* trace = nullptr, std::string tag = {})
        : Trace(trace), Tag(std::move(tag)) {}
    std::vector<std::string>* Trace = nullptr;
    std::string Tag;
    int Calls = 0;
    std::function<void()> Then; ///< runs inside the callback
    void Fire() {
        ++Calls;
        if (Trace) Trace->push_back(Tag);
        if (Then) Then();
    }
    void Other() { ++Calls; }
    OnScheduler Cb() { return OnScheduler(this, &Probe::Fire); }
};

class SchedulerTest : public ::testing::Test {
protected:
    // One tick as Main does it: the frame advances game time, then the scheduler ticks.
    void Tick(double dt = 0.25) {
        world.Step(dt);
        sched.Update();
    }
    SchedulerTest() { wh::Time::SetMaximumDeltaTime(20.0f); } // game time jumps are part of these cases
    wh::World world;
    Scheduler sched;
};

struct TimerCase {
    const char* Name;
    float Interval;
    bool Loop;
    float TimeScale;
    int Ticks; ///< of 0.25 s unscaled
    int ExpectedCalls;
};

TEST_F(SchedulerTest, TimersFollowGameTimeAndStopAtTimeScaleZero) {
    const TimerCase cases[] = {
        {"one-shot, scale 1", 0.5f, false, 1.0f, 10, 1},    {"looping, scale 1", 0.5f, true, 1.0f, 8, 4},
        {"one-shot, scale 0", 0.5f, false, 0.0f, 10, 0},    {"looping, scale 0", 0.5f, true, 0.0f, 10, 0},
        {"one-shot not yet due", 5.0f, false, 1.0f, 19, 0},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        sched.Dispose();
        wh::Time::SetTimeScale(c.TimeScale);
        Probe p;
        sched.AddTimer(c.Interval, c.Loop, p.Cb());
        for (int i = 0; i < c.Ticks; ++i)
            Tick();
        EXPECT_EQ(p.Calls, c.ExpectedCalls);
        EXPECT_EQ(sched.TimerCount(), (c.Loop || c.ExpectedCalls == 0) ? 1u : 0u);
    }
    wh::Time::SetTimeScale(1.0f);
}

TEST_F(SchedulerTest, LoopingTimerCountsFromItsPreviousDueTime) {
    world.Step(10.0); // game time 10
    Probe p;
    std::vector<float> firedAt;
    p.Then = [&] { firedAt.push_back(wh::Time::GameTime()); };
    sched.AddTimer(1.0f, true, p.Cb());
    for (int i = 0; i < 30; ++i)
        Tick(0.125 + (i % 3) * 0.0625); // uneven frames
    ASSERT_GE(firedAt.size(), 3u);
    for (std::size_t k = 0; k < firedAt.size(); ++k) {
        // Fires in the first tick at or after 11, 12, 13 ...: never early, less than a frame late.
        EXPECT_GE(firedAt[k], 11.0f + float(k));
        EXPECT_LT(firedAt[k], 11.0f + float(k) + 0.25f);
    }
}

TEST_F(SchedulerTest, LoopingTimerBehindFiresOncePerTickUntilCaughtUp) {
    Probe p;
    sched.AddTimer(1.0f, true, p.Cb());
    world.Step(5.0); // game time jumps to 5: due at 1, 2, 3, 4, 5 are all behind
    std::vector<int> perTick;
    for (int i = 0; i < 7; ++i) {
        const int before = p.Calls;
        sched.Update();
        perTick.push_back(p.Calls - before);
        world.Step(0.001);
    }
    EXPECT_EQ(perTick, (std::vector<int>{1, 1, 1, 1, 1, 0, 0}));
}

TEST_F(SchedulerTest, EntryShiftedByARemovalUnderTheWalkFiresOnlyOnce) {
    // A, B, C are due; the walk visits C first, and C's callback removes A,
    // which shifts C down into the position the walk visits next.
    Probe a, b, c;
    sched.AddTimer(0.25f, true, a.Cb());
    sched.AddTimer(0.25f, true, b.Cb());
    sched.AddTimer(0.25f, true, c.Cb());
    c.Then = [&] { sched.RemoveTimer(a.Cb()); };
    world.Step(1.0); // all three are several intervals behind: C is still due after re-arming
    sched.Update();
    EXPECT_EQ(c.Calls, 1);
    EXPECT_EQ(b.Calls, 1);
    EXPECT_EQ(a.Calls, 0);
    EXPECT_EQ(sched.TimerCount(), 2u);
}

TEST_F(SchedulerTest, RemovalDuringATick) {
    Probe a, b;
    // b is newer, so it runs first and takes the older a out before its turn.
    sched.AddTimer(0.25f, false, a.Cb());
    sched.AddTimer(0.25f, false, b.Cb());
    b.Then = [&] { sched.RemoveTimer(a.Cb()); };
    Tick();
    EXPECT_EQ(b.Calls, 1);
    EXPECT_EQ(a.Calls, 0);
    EXPECT_EQ(sched.TimerCount(), 0u);

    // A one-shot that removes itself first is not harmed.
    Probe self;
    self.Then = [&] { sched.RemoveTimer(self.Cb()); };
    sched.AddTimer(0.25f, false, self.Cb());
    Tick();
    Tick();
    EXPECT_EQ(self.Calls, 1);
    EXPECT_EQ(sched.TimerCount(), 0u);
}

TEST_F(SchedulerTest, DuplicateAddIsIgnoredAndRemovalTakesTheOldest) {
    Probe p;
    sched.AddTimer(1.0f, false, p.Cb());
    sched.AddTimer(1.0f, false, p.Cb());
    EXPECT_EQ(sched.TimerCount(), 1u);
    EXPECT_TRUE(sched.IsAddTimer(1.0f, false, p.Cb()));
    EXPECT_FALSE(sched.IsAddTimer(1.0f, true, p.Cb()));
    EXPECT_FALSE(sched.IsAddTimer(1.0f, false, OnScheduler(&p, &Probe::Other)));

    sched.AddTimer(0.5f, false, p.Cb()); // another interval: a second timer
    EXPECT_EQ(sched.TimerCount(), 2u);
    sched.RemoveTimer(p.Cb()); // the 1 s timer, added first
    EXPECT_FALSE(sched.IsAddTimer(1.0f, false, p.Cb()));
    EXPECT_TRUE(sched.IsAddTimer(0.5f, false, p.Cb()));

    sched.RemoveTimer(OnScheduler{});                  // none: nothing
    sched.RemoveTimer(OnScheduler(&p, &Probe::Other)); // matches nothing
    EXPECT_EQ(sched.TimerCount(), 1u);
}

TEST_F(SchedulerTest, OneShotReArmsOnlyThroughRemoveThenAdd) {
    Probe plain;
    plain.Then = [&] { sched.AddTimer(0.25f, false, plain.Cb()); }; // still pending: ignored
    sched.AddTimer(0.25f, false, plain.Cb());
    for (int i = 0; i < 4; ++i)
        Tick();
    EXPECT_EQ(plain.Calls, 1);

    Probe countDown;
    countDown.Then = [&] {
        sched.RemoveTimer(countDown.Cb());
        sched.AddTimer(0.25f, false, countDown.Cb());
    };
    sched.AddTimer(0.25f, false, countDown.Cb());
    for (int i = 0; i < 4; ++i)
        Tick();
    EXPECT_EQ(countDown.Calls, 4);
}

TEST_F(SchedulerTest, EntriesAddedDuringATickWaitForTheNext) {
    Probe outer, inner, innerFrame;
    outer.Then = [&] {
        sched.AddTimer(0.0f, false, inner.Cb());
        sched.AddFrame(0, false, innerFrame.Cb());
    };
    sched.AddTimer(0.25f, false, outer.Cb());
    Tick();
    EXPECT_EQ(outer.Calls, 1);
    EXPECT_EQ(inner.Calls, 0);
    EXPECT_EQ(innerFrame.Calls, 0);
    Tick();
    EXPECT_EQ(inner.Calls, 1);
    EXPECT_EQ(innerFrame.Calls, 1);
}

TEST_F(SchedulerTest, FrameTimers) {
    wh::Time::SetTimeScale(0.0f); // frame timers run while game time stands still
    Probe zero, one, twice, loop;
    sched.AddFrame(0, false, zero.Cb());
    sched.AddFrame(1, false, one.Cb());
    sched.AddFrame(2, false, twice.Cb());
    sched.AddFrame(2, false, twice.Cb()); // no duplicate check
    sched.AddFrame(3, true, loop.Cb());
    EXPECT_EQ(sched.FrameTimerCount(), 5u);
    Tick();
    EXPECT_EQ(zero.Calls, 1);
    EXPECT_EQ(one.Calls, 1);
    EXPECT_EQ(twice.Calls, 0);
    Tick();
    EXPECT_EQ(twice.Calls, 2);
    for (int i = 0; i < 7; ++i)
        Tick();               // ticks 3..9
    EXPECT_EQ(loop.Calls, 3); // ticks 3, 6, 9
    sched.RemoveFrame(loop.Cb());
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(loop.Calls, 3);
    EXPECT_EQ(sched.FrameTimerCount(), 0u);
    wh::Time::SetTimeScale(1.0f);
}

TEST_F(SchedulerTest, TickOrderFrameTimersThenTimersThenUpdatorsNewestFirst) {
    std::vector<std::string> trace;
    Probe t1{&trace, "timer1"}, t2{&trace, "timer2"}, f1{&trace, "frame1"}, f2{&trace, "frame2"},
        u1{&trace, "upd1"}, u2{&trace, "upd2"};
    sched.AddUpdator(u1.Cb());
    sched.AddTimer(0.25f, false, t1.Cb());
    sched.AddFrame(1, false, f1.Cb());
    sched.AddTimer(0.25f, false, t2.Cb());
    sched.AddFrame(1, false, f2.Cb());
    sched.AddUpdator(u2.Cb());
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"frame2", "frame1", "timer2", "timer1", "upd1", "upd2"}));
}

TEST_F(SchedulerTest, UpdatorsAddedOrRemovedDuringTheWalk) {
    std::vector<std::string> trace;
    Probe a{&trace, "a"}, b{&trace, "b"}, c{&trace, "c"}, late{&trace, "late"};
    a.Then = [&] {
        if (a.Calls == 1) sched.AddUpdator(late.Cb()); // runs in this same tick
    };
    sched.AddUpdator(a.Cb());
    sched.AddUpdator(b.Cb());
    sched.AddUpdator(c.Cb());
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "late"}));

    // b removes itself: c moves into its place and is skipped this tick.
    trace.clear();
    b.Then = [&] { sched.RemoveUpdator(b.Cb()); };
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "late"}));
    trace.clear();
    Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "c", "late"}));
}

TEST_F(SchedulerTest, FailingCallbackIsLoggedAndTheTickGoesOn) {
    wh::LogCapture log(wh::LogLevel::Error);
    Probe bad, good;
    bad.Then = [] { throw std::runtime_error("boom"); };
    sched.AddTimer(0.25f, false, good.Cb());
    sched.AddTimer(0.25f, false, bad.Cb());
    Tick();
    Tick();
    EXPECT_EQ(bad.Calls, 1); // counted as fired, not retried every frame
    EXPECT_EQ(good.Calls, 1);
    EXPECT_TRUE(log.Contains("boom", wh::LogLevel::Error));
    EXPECT_EQ(sched.TimerCount(), 0u);
}

class Owner : public wh::Behaviour {
public:
    int Calls = 0;
    void Fire() { ++Calls; }
};

TEST_F(SchedulerTest, EntriesOfADestroyedObjectAreDropped) {
    wh::SceneObject& obj = world.CreateObject("owner");
    Owner* owner = obj.AddComponent<Owner>();
    sched.AddTimer(0.25f, true, OnScheduler(owner, &Owner::Fire));
    sched.AddUpdator(OnScheduler(owner, &Owner::Fire));
    Tick();
    EXPECT_EQ(owner->Calls, 2);
    world.DestroyImmediate(obj);
    Tick();
    EXPECT_EQ(sched.TimerCount(), 0u);
    EXPECT_EQ(sched.UpdatorCount(), 0u);
}

} // namespace
