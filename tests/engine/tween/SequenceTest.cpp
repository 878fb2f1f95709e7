/*
 * Checks how tweens behave once they are placed on a sequence's timeline: in order, overlapping,
 * delayed, looped, refused or killed. Each test creates a World, raises the frame limit, builds a
 * sequence and steps the world, then compares the tweened values and a journal of callbacks. The
 * values and journals are declared before the world, so they outlive the tweens that refer to
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace wh;

// These tests step tweens in frames of up to a second; let one frame advance that far.
constexpr float LongFrame = 1.0f;

namespace {

// The journal and value are captured by reference and must outlive the tween, while name is copied
// into the callbacks. Linear easing keeps values partway through a tween simple to work out.
Tween Track(std::vector<std::string>& journal, const std::string& name, float& value, float to,
            float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, to,
                             duration)
        .SetEase(Ease::Linear)
        .OnStart([&journal, name] { journal.push_back(name + ".start"); })
        .OnComplete([&journal, name] { journal.push_back(name + ".done"); });
}

} // namespace

// The timeline is "in" from 0 to 0.5, a gap until 1.0, "out" until 1.25, and the callback at the
// very end. "out" has to read its start value when it begins, when alpha is 1; the 0 from creation
// time would leave nothing to fade.
TEST(Sequence, AppendRunsInOrderWithIntervalsAndCallbacks) {
    std::vector<std::string> journal;
    float alpha = 0;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Sequence s = Tweens::NewSequence();
    s.Append(Track(journal, "in", alpha, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(Track(journal, "out", alpha, 0.0f, 0.25f))
        .AppendCallback([&] { journal.push_back("callback"); });
    s.OnComplete([&] { journal.push_back("sequence.done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

    world.Step(0.25);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    world.Step(0.5); // 0.75: inside the interval
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    world.Step(0.375); // 1.125: halfway through "out"
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // The clock goes from 1.125 to 1.625, past the end at 1.25. This one frame must finish "out",
    // run the callback and complete the sequence, in that order.
    world.Step(0.5);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    const std::vector<std::string> expected = {"in.start", "in.done",  "out.start",
                                               "out.done", "callback", "sequence.done"};
    EXPECT_EQ(journal, expected);
}

// Join starts y together with x, and Insert puts z at 0.5 whatever came before. The length is the
// latest end, 0.5 + 1.0 = 1.5. At 1.0 z is halfway to 4, which gives 2.
TEST(Sequence, JoinAndInsertOverlap) {
    std::vector<std::string> journal;
    float x = 0, y = 0, z = 0;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Sequence s = Tweens::NewSequence();
    s.Append(Track(journal, "x", x, 1.0f, 1.0f)).Join(Track(journal, "y", y, 2.0f, 0.5f));
    s.Insert(0.5f, Track(journal, "z", z, 4.0f, 1.0f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_FLOAT_EQ(z, 0.0f);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(z, 2.0f);
}

TEST(Sequence, ChildrenLeaveTheManagerAndKillStopsAll) {
    std::vector<std::string> journal;
    float a = 0;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Tween child = Track(journal, "a", a, 1.0f, 1.0f);
    Sequence s = Tweens::NewSequence();
    // Appending hands the child over to the sequence. KillAll therefore counts one tween, and the
    // child neither moves nor calls back by itself afterwards.
    s.Append(child);
    EXPECT_EQ(Tweens::KillAll(), 1); // only the sequence is a tween of its own
    world.Step(0.5);
    EXPECT_EQ(a, 0.0f);
    EXPECT_TRUE(journal.empty());
}

TEST(Sequence, RefusesTweensThatStartedOrAreNested) {
    LogCapture log;
    std::vector<std::string> journal;
    float a = 0, b = 0;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Tween running = Track(journal, "a", a, 1.0f, 1.0f);
    // This step starts the tween, which is enough to bar it from a sequence.
    world.Step(0.25);
    Sequence s = Tweens::NewSequence();
    s.Append(running);
    EXPECT_EQ(s.Timeline()->EntryCount(), 0u);
    Tween fresh = Track(journal, "b", b, 1.0f, 1.0f);
    Sequence other = Tweens::NewSequence();
    s.Append(fresh);
    // The tween already belongs to s, so other turns it away with a warning and s keeps its single
    // entry.
    other.Append(fresh);
    EXPECT_EQ(s.Timeline()->EntryCount(), 1u);
    EXPECT_EQ(other.Timeline()->EntryCount(), 0u);
    EXPECT_TRUE(log.Contains("cannot be added", LogLevel::Warning));
}

TEST(Sequence, RestartLoopReplaysChildrenAndCallbacks) {
    std::vector<std::string> journal;
    float a = 0;
    int calls = 0;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 0.5f)
                 .SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; });
    s.SetLoops(2);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // This frame crosses the loop boundary at 0.5, so the callback runs once and the child begins
    // again. It goes back to its first start value, 0; reading the current 1 instead would leave
    // it at 1.
    world.Step(0.5); // 0.75: second loop, a quarter in
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(calls, 1);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.IsActive());
}

// The interval is added after the tween, yet it moves the tween from 0-0.5 to 0.5-1.0. At 0.75 the
// tween is therefore halfway.
TEST(Sequence, PrependIntervalDelaysEverything) {
    float a = 0;
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 0.5f)
                 .SetEase(Ease::Linear));
    s.PrependInterval(0.5f);
    world.Step(0.5);
    EXPECT_EQ(a, 0.0f);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(a, 0.5f);
}
