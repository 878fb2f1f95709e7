// The Animator in the frame: transitions, clip events, state callbacks,
// resets on activation, playback requests and speeds.
#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorResolver.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wh {
namespace {

using json = nlohmann::json;

// Probe and Listener are built inside the engine and are not handed the log, so they reach it
// through this pointer. SetUp aims it at the fixture's vector and TearDown nulls it, so a callback
// that runs while the world is torn down writes nothing.
std::vector<std::string>* g_log = nullptr; // where Probe and Listener write

/// A state behaviour that writes its callbacks to the log.
class Probe : public StateBehaviour {
public:
    // The label is optional. The value "bad" makes loading fail on purpose, so that a test can
    // check how a refused behaviour is reported.
    bool Load(const nlohmann::json& fields, std::string& error) override {
        Label = fields.value("label", "");
        if (Label == "bad") {
            error = "bad label";
            return false;
        }
        return true;
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { Write("enter " + s.Name()); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
        // The time is rounded to a whole percent so that lines compare as exact text. One 1/60 s
        // frame of a 0.5 s clip is 0.0333, written as 3.
        Write("update " + s.Name() + " " + std::to_string(int(std::lround(s.NormalizedTime * 100))));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { Write("exit " + s.Name()); }
    void Write(const std::string& line) {
        // The label goes in front without a separator. The behaviours in kUnit have none, so their
        // lines start directly with "enter", "update" or "exit", which the prefix search in Only
        // relies on.
        if (g_log) g_log->push_back(Label + line);
    }
    std::string Label;
};

/// Answers clip events by writing "<function>:<parameter>@<frame>".
class Listener : public Behaviour {
public:
    void Awake() override {
        // A clip event whose function is not in this list finds no handler here; the test of
        // mistakes uses such a name.
        for (const char* f : {"A", "B", "C", "D", "E", "Stop"})
            RegisterMessage(f, [this, name = std::string(f)](const std::string& text) {
                // The frame number lets a test pin down when an event fired as well as in which
                // order. Tests that care about order alone cut the line at '@' or ':'.
                if (g_log) g_log->push_back(name + ":" + text + "@" + std::to_string(Time::FrameCount()));
                // The object is switched off from inside the handler, while the Animator may still
                // have later events of the same frame to send.
                if (name == "Stop") GetObject().SetActive(false);
            });
    }
};

// Shared set-up for the Animator tests. A test builds a unit with Make, drives it with Frames, and
// then reads either the Animator's state or the lines that Probe and Listener left in the log.
class Animators : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after it and outlives the components that
    // write to it.
    std::vector<std::string> log;
    World world;

    void SetUp() override {
        g_log = &log;
        StateBehaviour::Register<Probe>("Probe");
        Time::SetMaximumDeltaTime(5.0f); // frames of several seconds are part of what these tests check
    }
    void TearDown() override { g_log = nullptr; }

    // Builds an object with a Listener and an Animator that plays the given controller. A load
    // error is recorded as a test failure together with its text. The world owns the result, so
    // the reference must not be used after the object is destroyed.
    Animator& Make(const char* controllerJson, const std::string& name = "Unit") {
        std::string error;
        auto c = AnimatorController::Load(json::parse(controllerJson), "Animator/Test", error);
        EXPECT_TRUE(c) << error;
        SceneObject& o = world.CreateObject(name);
        o.AddComponent<Listener>();
        auto* a = o.AddComponent<Animator>();
        a->SetController(c);
        return *a;
    }
    // Steps the world n times by the same dt. The frame in which a state is entered does not
    // advance its clip, so tests allow one frame for entry on top of the clip's length.
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    // Returns the log lines that begin with the prefix, in the order written. An empty prefix
    // matches every line and so gives the whole log.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
};

// A unit with a held start, a looping base state, two timed actions and a death reachable from any
// state. At 1/60 s a frame, Attack lasts 30 frames, Hurt 15 and Dead 60. Hurt has no Probe, so it
// leaves no lines in the log.
const char* kUnit = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Action", "type": "int"},
                 {"name": "Dead", "type": "bool"}, {"name": "Freeze", "type": "bool", "default": true},
                 {"name": "OnGround", "type": "bool"}, {"name": "Hit", "type": "trigger"}],
  "layers": [{
    "defaultState": "Freeze",
    "states": [
      {"name": "Freeze", "loop": true, "behaviours": [{"type": "Probe"}],
       "transitions": [{"to": "Ground", "conditions": [{"parameter": "Freeze", "mode": "ifNot"},
                                                       {"parameter": "OnGround", "mode": "if"}]}]},
      {"name": "Ground", "loop": true, "behaviours": [{"type": "Probe"}],
       "transitions": [{"to": "Attack", "conditions": [{"parameter": "Action", "mode": "equals", "threshold": 101}]},
                       {"to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "if"}]}]},
      {"name": "Attack", "length": 0.5, "behaviours": [{"type": "Probe"}],
       "transitions": [{"to": "Ground", "exitTime": 1}]},
      {"name": "Hurt", "length": 0.25, "transitions": [{"to": "Ground", "exitTime": 1}]},
      {"name": "Dead", "length": 1, "behaviours": [{"type": "Probe"}]}
    ],
    "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]}]
  }]
})";

TEST_F(Animators, TransitionsFollowTheParameters) {
    Animator& a = Make(kUnit);
    // The default state can be read before the first frame has run.
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Freeze"));
    Frames(3);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Freeze"));
    a.SetBool("Freeze", false);
    Frames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Freeze")); // both conditions are needed
    a.SetBool("OnGround", true);
    Frames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Ground"));
    a.SetInteger("Action", 101);
    Frames(1);
    // Taken as a copy, so the hash check below still refers to Attack whatever the Animator does
    // next.
    const AnimatorStateInfo attack = a.GetCurrentStateInfo();
    ASSERT_TRUE(attack.IsName("Attack"));
    // The layer in kUnit has no name, and the path is still formed with "Base Layer" in front of
    // the state.
    EXPECT_EQ(attack.FullPathHash, AnimatorController::StringToHash("Base Layer.Attack"));
    // Action must be cleared before Attack ends. Left at 101, it would meet Ground's condition
    // again and send the unit straight back into Attack.
    a.SetInteger("Action", 0);
    Frames(29); // 0.5 s of clip takes 30 frames after the frame of entry; not yet done
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Attack"));
    EXPECT_LT(a.GetCurrentStateInfo().NormalizedTime, 1.0f);
    // The 30th frame brings the clip to 30/30 of its length, which meets the exit time of 1.
    Frames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Ground"));
}

TEST_F(Animators, TriggersAreConsumedByTheTransitionTheyFire) {
    Animator& a = Make(kUnit);
    a.Play("Ground");
    Frames(2);
    a.SetTrigger("Hit");
    // A trigger can be read as a bool until a transition uses it up.
    EXPECT_TRUE(a.GetBool("Hit"));
    Frames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Hurt"));
    EXPECT_FALSE(a.GetBool("Hit"));
    // Hurt ends after 15 frames, which leaves about five in Ground. A trigger still set would have
    // started Hurt again by then, and the check below would fail.
    Frames(20);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Ground")); // and it does not fire again
}

TEST_F(Animators, AnyStateReachesDeadOnceFromWhereverItIs) {
    for (const char* from : {"Freeze", "Ground", "Attack"}) {
        // Without this, the "enter Dead" line of the previous round would be counted too.
        log.clear();
        Animator& a = Make(kUnit, from);
        a.Play(from);
        Frames(2);
        a.SetBool("Dead", true);
        Frames(1);
        EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Dead")) << from;
        // 70 frames outlast the 60 of the death clip, so both a re-entry and a time that stops
        // short of 1 would show.
        Frames(70);
        EXPECT_EQ(Only("enter Dead").size(), 1u) << from; // no re-entry while Dead stays set
        EXPECT_GE(a.GetCurrentStateInfo().NormalizedTime, 1.0f) << from; // a finished death reads 1 or more
        // Each round starts with its own unit; an old one left in the world would go on writing to
        // the same log.
        world.DestroyImmediate(a.GetObject());
    }
}

TEST_F(Animators, StateCallbacksRunEnterUpdateExitWithNormalizedTime) {
    Animator& a = Make(kUnit);
    a.Play("Attack");
    Frames(1); // frame of entry; the default state never began, so it is not left either
    EXPECT_EQ(log, (std::vector<std::string>{"enter Attack"}));
    log.clear();
    // Each frame adds 1/30 of the clip, so the lines run from 3 to 50 percent, one per frame.
    Frames(15);
    ASSERT_EQ(log.size(), 15u);
    EXPECT_EQ(log.front(), "update Attack 3");  // 1/60 s of 0.5 s
    EXPECT_EQ(log.back(), "update Attack 50");
    log.clear();
    // The last of these frames writes three lines: the update at 100 percent, the exit from Attack
    // and the entry into Ground. The leaving state is thus updated at its end before it is exited.
    Frames(15);
    EXPECT_EQ(log.back(), "enter Ground");
    EXPECT_EQ(log[log.size() - 2], "exit Attack");
    EXPECT_EQ(log[log.size() - 3], "update Attack 100");
}

// Swing lists its events out of time order and puts one at each end of the clip, so firing has to
// follow the times and include both 0 and 1. Spin keeps its events inside the clip to exercise the
// wrap.
const char* kTimed = R"({
  "states": [
    {"name": "Idle", "loop": true},
    {"name": "Swing", "length": 1,
     "events": [{"time": 0.5, "function": "C", "parameter": "c"}, {"time": 0, "function": "A", "parameter": "a"},
                {"time": 0.25, "function": "B", "parameter": "b"}, {"time": 1, "function": "D", "parameter": "d"}]},
    {"name": "Spin", "length": 1, "loop": true,
     "events": [{"time": 0.1, "function": "A"}, {"time": 0.9, "function": "B"}]}
  ]
})";

TEST_F(Animators, ClipEventsFireOnceEachInOrderAtTheFrameThatPassesThem) {
    Animator& a = Make(kTimed);
    Frames(1);
    a.Play("Swing");
    // Play takes effect in the next step, hence the one added to the current frame count.
    const std::int64_t entry = Time::FrameCount() + 1;
    // Swing lasts ten of these frames, so the remaining ones would reveal an event that fires
    // again after the end. B, at 0.25, falls between 0.2 and 0.3 and so belongs to the third frame
    // after entry.
    Frames(100, 0.1);
    // Entered on frame `entry`; clip time is 0.1 * (frame - entry) from then on.
    EXPECT_EQ(Only(""), (std::vector<std::string>{"A:a@" + std::to_string(entry + 1), "B:b@" + std::to_string(entry + 3),
                                                  "C:c@" + std::to_string(entry + 5), "D:d@" + std::to_string(entry + 10)}));
}

TEST_F(Animators, ClipEventsAreNeitherSkippedByLongFramesNorRepeatedByShortOnes) {
    struct Case {
        double Dt;
        int Frames;
    };
    // The first case enters on one frame and then crosses the whole clip in a single 3 s step. The
    // others take about 1.5 s in small steps, so all three run past the last event.
    for (const Case& c : {Case{3.0, 2}, Case{0.001, 1500}, Case{1.0 / 60, 90}}) {
        log.clear();
        Animator& a = Make(kTimed);
        a.Play("Swing");
        Frames(c.Frames, c.Dt);
        std::vector<std::string> names;
        for (const auto& l : log) names.push_back(l.substr(0, l.find('@')));
        EXPECT_EQ(names, (std::vector<std::string>{"A:a", "B:b", "C:c", "D:d"})) << "dt " << c.Dt;
        world.DestroyImmediate(a.GetObject());
    }
}

TEST_F(Animators, LoopingClipsFireTheirEventsEveryPassAcrossTheWrap) {
    Animator& a = Make(kTimed);
    a.Play("Spin");
    Frames(1);           // entry
    // The step never lands on an event time, so this checks the wrap alone and not the handling of
    // span ends.
    Frames(12, 0.25);    // 3 s of clip: passes at 0.1, 0.9, 1.1, 1.9, 2.1, 2.9
    std::vector<std::string> names;
    for (const auto& l : log) names.push_back(l.substr(0, l.find(':')));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "A", "B", "A", "B"}));
    log.clear();
    Frames(1, 2.0); // one long frame over two wraps: 3.1, 3.9, 4.1, 4.9
    names.clear();
    for (const auto& l : log) names.push_back(l.substr(0, l.find(':')));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "A", "B"}));
}

TEST_F(Animators, ReactivationResetsStateAndParameters) {
    Animator& a = Make(kUnit);
    a.SetBool("Freeze", false);
    a.SetBool("OnGround", true);
    a.SetFloat("Speed", 2.0f);
    Frames(2);
    ASSERT_TRUE(a.GetCurrentStateInfo().IsName("Ground"));
    // Off and on again with no frame between, so the checks that follow see what activation itself
    // resets. Freeze returns to its declared default of true; the others return to false and zero.
    a.GetObject().SetActive(false);
    a.GetObject().SetActive(true);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Freeze"));
    EXPECT_TRUE(a.GetBool("Freeze"));
    EXPECT_FALSE(a.GetBool("OnGround"));
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.0f);
    log.clear();
    Frames(3);
    EXPECT_EQ(log.front(), "enter Freeze"); // the default state is entered afresh
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Freeze"));
}

TEST_F(Animators, CrossFadePlaysBothStatesForItsDuration) {
    Animator& a = Make(kUnit);
    a.Play("Ground");
    Frames(2);
    log.clear();
    // A quarter of a second is 15 frames. The first starts the fade at zero, 14 more leave it at
    // 14/15, and the next completes it. Until then Ground stays the current state and Dead is the
    // next one.
    ASSERT_TRUE(a.CrossFade("Dead", 0.25f));
    Frames(1);
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Ground"));
    EXPECT_TRUE(a.GetNextStateInfo().IsName("Dead"));
    EXPECT_EQ(Only("enter Dead").size(), 1u);
    Frames(14);
    EXPECT_TRUE(a.IsInTransition());
    Frames(1);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Dead"));
    EXPECT_EQ(Only("exit Ground").size(), 1u);
    EXPECT_NEAR(a.GetCurrentStateInfo().NormalizedTime, 0.25f, 0.02f); // it played while fading in

    EXPECT_FALSE(a.Play("Nowhere"));
    // kUnit has a single layer, so index 3 is out of range and the request is refused with false.
    EXPECT_FALSE(a.Play("Ground", 3));
}

TEST_F(Animators, SpeedsScaleClipTimeAndTimeScaleStopsIt) {
    Animator& a = Make(R"({"parameters": [{"name": "Mul", "type": "float", "default": 1}],
                           "states": [{"name": "Run", "length": 2, "loop": true, "speed": 0.5, "speedParameter": "Mul"}]})");
    Frames(1);
    // 1 s at speed 0.5 plays 0.5 s of a 2 s clip, which is 0.25.
    Frames(60);
    EXPECT_NEAR(a.GetCurrentStateInfo().NormalizedTime, 0.25f, 1e-3f);
    a.SetSpeed(2.0f);
    a.SetFloat("Mul", 2.0f);
    Frames(60); // 1 s x 0.5 x 2 x 2 = 2 s of clip
    EXPECT_NEAR(a.GetCurrentStateInfo().NormalizedTime, 1.25f, 1e-3f);

    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(a.GetCurrentStateInfo().NormalizedTime, 1.25f, 1e-3f);
    // With unscaled time the Animator moves on although game time stands still: 0.5 s x 0.5 x 2 x
    // 2 is 1 s of clip, or another 0.5 of its length.
    a.SetUnscaledTime(true);
    Frames(30);
    EXPECT_NEAR(a.GetCurrentStateInfo().NormalizedTime, 1.75f, 1e-3f);
    // The time scale is global and must be put back, or later tests would run with time stopped.
    Time::SetTimeScale(1.0f);
}

TEST_F(Animators, AHandlerThatDeactivatesTheObjectEndsItsFrame) {
    Animator& a = Make(R"({"states": [{"name": "S", "length": 1,
        "events": [{"time": 0.2, "function": "Stop"}, {"time": 0.3, "function": "E"}]}]})");
    Frames(1);
    // One step passes both event times. Stop switches the object off, so E must not follow and the
    // log holds a single line.
    Frames(1, 0.5);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(a.GetObject().ActiveSelf());
    EXPECT_EQ(AnimationSystem::Of(world).Count(), 0u);
}

TEST_F(Animators, MistakesAreReportedNotFatal) {
    // Capturing starts before Make, because the behaviour errors are already logged when Make
    // returns.
    LogCapture capture(LogLevel::Warning);
    Animator& a = Make(R"({"parameters": [{"name": "B", "type": "bool"}],
        "states": [{"name": "S", "length": 1, "events": [{"time": 0.1, "function": "Nobody"}],
                    "behaviours": [{"type": "Unregistered"}, {"type": "Probe", "fields": {"label": "bad"}}]}]})");
    EXPECT_TRUE(capture.Contains("no state behaviour named 'Unregistered'", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Probe: bad label", LogLevel::Error));
    // B is a bool, so the float call is refused with a warning and the value stays false. An
    // undeclared name is handled the same way.
    a.SetFloat("B", 1.0f);
    a.SetInteger("Missing", 3);
    EXPECT_FALSE(a.GetBool("B"));
    EXPECT_TRUE(capture.Contains("SetFloat 'B'"));
    EXPECT_TRUE(capture.Contains("SetInteger 'Missing'"));
    Frames(1);
    // Half a second passes the event at 0.1 for the first time; the replay below passes it again.
    Frames(30);
    a.Play("S");
    Frames(40);
    int unanswered = 0;
    for (const auto& m : capture.Messages()) unanswered += m.Text.find("'Nobody'") != std::string::npos ? 1 : 0;
    EXPECT_EQ(unanswered, 1); // reported once, though it fired twice
    // The refused Probe never received a callback, and no Listener handler was called.
    EXPECT_TRUE(log.empty());
}

TEST_F(Animators, AnimatorsAdvanceInFirstEnableOrderAndEndWithTheirWorld) {
    const char* kOne = R"({"states": [{"name": "S", "length": 1, "events": [{"time": 0.1, "function": "A"}]}]})";
    Animator& first = Make(kOne, "First");
    Animator& second = Make(kOne, "Second");
    first.SetEnabled(false);
    first.SetEnabled(true); // keeps its place
    (void)second;
    std::vector<std::string> order;
    // Both Listeners would log the same text for A, so each gets a handler that records which unit
    // was reached.
    first.GetObject().GetComponent<Listener>()->RegisterMessage("A", [&](const std::string&) { order.push_back("First"); });
    second.GetObject().GetComponent<Listener>()->RegisterMessage("A", [&](const std::string&) { order.push_back("Second"); });
    Frames(1);
    Frames(1, 0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second"}));
    // Disabling and enabling again did not enter the first Animator twice.
    EXPECT_EQ(AnimationSystem::Of(world).Count(), 2u);
}

TEST(AnimatorTemplates, ControllerComesByPathThroughTheResolver) {
    RegisterAnimComponents();
    EXPECT_TRUE(ComponentRegistry::Contains("Animator"));
    std::string error;
    auto c = AnimatorController::Load(json::parse(R"({"states": [{"name": "Idle"}]})"), "Animator/Idle", error);
    RegisterAnimatorController("Animator/Idle", c);
    EXPECT_EQ(ResolveAnimatorController("Animator/Idle"), c);
    EXPECT_EQ(ResolveAnimatorController("Animator/Other"), nullptr);
    // The resolver answers for a path that was not registered; the same lookup gave null just
    // before.
    SetAnimatorControllerResolver([c](const std::string& p) { return p == "Animator/Other" ? c : nullptr; });
    EXPECT_EQ(ResolveAnimatorController("Animator/Other"), c);
    // The resolver and the registered controllers are global. Setting null clears each of them, so
    // later tests do not find this one's entries.
    SetAnimatorControllerResolver(nullptr);
    RegisterAnimatorController("Animator/Idle", nullptr);
    EXPECT_EQ(ResolveAnimatorController("Animator/Idle"), nullptr);
}

} // namespace
} // namespace wh
