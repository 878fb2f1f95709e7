/*
 * Checks coroutines run by a behaviour: when they resume, what stops them, and how timed calls and
 * delayed destruction follow game time. Routines write words into the fixture's journal, and tests
 * step the world a number of frames and compare the journal with the expected order. A routine
 * runs inside StartRoutine up to its first wait, so an entry can appear before any frame has been
 * stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace wh;

namespace {

class Host : public Behaviour {};

// Order of declaration matters: the object and behaviour are made from the world, and the journal
// comes first so that it is destroyed last, after routines that hold a reference to it.
struct RoutineFixture : ::testing::Test {
    std::vector<std::string> journal;
    World world;
    SceneObject& obj = world.CreateObject("Host");
    Host* host = obj.AddComponent<Host>();

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

// The label is taken by value because the coroutine frame then owns a copy that lives across
// waits. The journal is only referenced and must outlive the routine. With times 2 it writes
// label0, label1 and then labeldone, one per resume.
Routine Tick(std::vector<std::string>& out, std::string label, int times) {
    for (int i = 0; i < times; ++i) {
        out.push_back(label + std::to_string(i));
        co_await NextFrame();
    }
    out.push_back(label + "done");
}

Routine WaitScaled(std::vector<std::string>& out, float seconds) {
    co_await WaitForSeconds(seconds);
    out.push_back("scaled");
}

Routine WaitReal(std::vector<std::string>& out, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    out.push_back("real");
}

Routine Child(std::vector<std::string>& out) {
    out.push_back("child-start");
    co_await WaitFrames(2);
    out.push_back("child-end");
}

Routine Parent(std::vector<std::string>& out) {
    out.push_back("parent-start");
    // The child starts at once, inside the parent, and the parent goes on in the same frame in
    // which the child ends.
    co_await Child(out);
    out.push_back("parent-end");
}

} // namespace

TEST_F(RoutineFixture, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
    host->StartRoutine(Tick(journal, "t", 2));
    EXPECT_EQ(journal, (std::vector<std::string>{"t0"}));
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"t0", "t1"}));
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"t0", "t1", "tdone"}));
    Frames(3);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(RoutineFixture, ScaledWaitHoldsAtTimeScaleZeroWhileRealtimeWaitEnds) {
    host->StartRoutine(WaitScaled(journal, 0.5f));
    host->StartRoutine(WaitReal(journal, 0.5f));
    // Set after both waits have begun, so it freezes a wait already running. The 60 frames are one
    // second of real time, enough for the 0.5 s realtime wait.
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1.0f);
    // 29 frames make about 0.483 s, just short of the wait.
    Frames(29);
    EXPECT_EQ(journal.size(), 1u);
    Frames(1); // 30 frames of 1/60 s of game time: exactly 0.5 s
    EXPECT_EQ(journal, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineFixture, NestedRoutineResumesItsParentWhenDone) {
    host->StartRoutine(Parent(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"parent-start", "child-start"}));
    Frames(1);
    EXPECT_EQ(journal.size(), 2u);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesButDisablingTheBehaviourDoesNot) {
    host->StartRoutine(Tick(journal, "a", 100));
    // The two entries checked next are a0 from the start and a1 from the frame stepped while
    // disabled.
    host->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(journal.size(), 2u);
    obj.SetActive(false);
    Frames(3);
    EXPECT_EQ(journal.size(), 2u);
    obj.SetActive(true); // stopped for good, not paused
    Frames(3);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RoutineFixture, StartOnInactiveObjectFailsAndStopByHandleEndsOnlyThatRoutine) {
    obj.SetActive(false);
    LogCapture log;
    // The handle returned for a refused start converts to false.
    EXPECT_FALSE(host->StartRoutine(Tick(journal, "x", 3)));
    EXPECT_TRUE(log.Contains("inactive", LogLevel::Error));
    obj.SetActive(true);

    RoutineHandle a = host->StartRoutine(Tick(journal, "a", 5));
    host->StartRoutine(Tick(journal, "b", 5));
    host->StopRoutine(a);
    // Drops a0 and b0, written when the routines started, so only what the next frame resumes is
    // left.
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b1"}));
}

TEST_F(RoutineFixture, RoutineCanStopItselfAndDestroyItsObject) {
    struct SelfStopper : Behaviour {
        std::vector<std::string>* Out = nullptr;
        Routine Run() {
            Out->push_back("before");
            co_await NextFrame();
            // Destroy waits for the end of the frame, so the object and its behaviour are still
            // usable in the lines below.
            GetObject().GetWorld().Destroy(GetObject());
            StopAllRoutines(); // the running frame must survive its own stop
            // Stopping does not cut the running code short. It goes on to its next wait and is not
            // resumed from there.
            Out->push_back("after-stop");
            co_await NextFrame();
            Out->push_back("never");
        }
    };
    auto* s = world.CreateObject("S").AddComponent<SelfStopper>();
    // Must be set before Run starts, since its first line writes through the pointer at once.
    s->Out = &journal;
    s->StartRoutine(s->Run());
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "after-stop"}));
    EXPECT_EQ(world.Find("S"), nullptr);
}

TEST_F(RoutineFixture, EndOfFrameWaitRunsAfterLateUpdate) {
    struct Late : Behaviour {
        std::vector<std::string>* Out = nullptr;
        void LateUpdate() override { Out->push_back("late"); }
        Routine Run() {
            co_await WaitForEndOfFrame();
            Out->push_back("eof");
        }
    };
    auto* l = world.CreateObject("L").AddComponent<Late>();
    l->Out = &journal;
    // A first frame gets the component going, and its entry is cleared, so the journal then holds
    // one frame alone.
    Frames(1);
    journal.clear();
    l->StartRoutine(l->Run());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineFixture, InvokeAndInvokeRepeatingAreCancelledByName) {
    int once = 0, repeated = 0;
    // Runs once, after about six frames. The repeating call below has no delay and then comes
    // every 15 frames, giving five calls within 60 frames.
    host->Invoke("Once", 0.1f, [&] { ++once; });
    host->InvokeRepeating("Tick", 0.0f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(host->IsInvoking("Tick"));
    Frames(60); // one second
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5); // at 0, 0.25, 0.5, 0.75, 1.0
    host->CancelInvoke("Tick");
    EXPECT_FALSE(host->IsInvoking("Tick"));
    Frames(60);
    EXPECT_EQ(repeated, 5);
}

TEST_F(RoutineFixture, DelayedDestroyWaitsGameTime) {
    SceneObject& doomed = world.CreateObject("Doomed");
    // The handle turns false when the object is destroyed, whereas the plain reference would
    // dangle, so only the handle is tested after the wait.
    Ref<SceneObject> ref(&doomed);
    world.Destroy(doomed, 0.5f);
    Frames(29);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
}
