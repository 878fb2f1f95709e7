/*
 * Drives StateMachine directly, without the game, and compares the calls its states receive with
 * exact lists. Recorder states append "name.call" to a trace shared by them all, so the order
 * between two states shows as well as the order within one. The fixture registers A, B and G and
 * empties the trace again, so each test starts with registered states but no current one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/framework/StateMachine.h"

using game::State;
using game::StateMachine;

namespace {

// One list for all recorders, global because the machine creates the states itself and the tests
// have no constructor to pass it through.
std::vector<std::string> g_trace;

// A state that records every call; OnLoad ends by calling Enter, as every game state does.
template <const char* N> class Recorder : public State {
public:
    // AddState<T> has no object to ask when it looks for a registered state, so the name must be
    // available statically and agree with Name().
    static const char* StateName() { return N; }
    const char* Name() const override { return N; }
    std::function<void()> OnEnter;
    void Create() override { Note("Create"); }
    void Destory() override { Note("Destory"); }
    void Enter() override {
        // Noted before the hook runs, so calls caused by a nested change come after this entry in
        // the trace.
        Note("Enter");
        if (OnEnter) OnEnter();
    }
    void Update() override { Note("Update"); }
    void Exit() override { Note("Exit"); }
    void OnLoad() override {
        Note("OnLoad");
        Enter();
    }

private:
    void Note(const char* what) { g_trace.push_back(std::string(N) + "." + what); }
};

// Named arrays, because a string literal cannot be a template argument; each array gives its own
// Recorder type.
constexpr char kA[] = "A";
constexpr char kB[] = "B";
constexpr char kG[] = "G";
using StateA = Recorder<kA>;
using StateB = Recorder<kB>;
using StateG = Recorder<kG>;

// Overrides nothing but its name: the machine must not call Enter on its own.
class Bare : public State {
public:
    static const char* StateName() { return "Bare"; }
    const char* Name() const override { return "Bare"; }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        a = machine.AddState<StateA>();
        b = machine.AddState<StateB>();
        g = machine.AddState<StateG>();
        // Drops the three Create notes that registration has just produced.
        g_trace.clear();
    }
    StateMachine machine;
    StateA* a = nullptr;
    StateB* b = nullptr;
    StateG* g = nullptr;
};

TEST_F(StateMachineTest, RegistrationCreatesOnceByName) {
    g_trace.clear();
    EXPECT_EQ(machine.AddState<StateA>(), a); // already registered: the same state, no second Create
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(machine.FindState("A"), a);
    EXPECT_EQ(machine.FindState("Nope"), nullptr);

    // A name taken by another kind of state: AddState<T> answers null, AddState(name) the registered one.
    EXPECT_EQ(machine.AddState("Bare", std::make_unique<StateA>()) != nullptr, true);
    EXPECT_EQ(machine.AddState<Bare>(), nullptr);
    EXPECT_NE(machine.AddState("A", std::make_unique<Bare>()), nullptr);
    EXPECT_EQ(machine.FindState("A"), a);
}

TEST_F(StateMachineTest, ChangeLoadsTheNewStateAndExitsTheOld) {
    EXPECT_TRUE(machine.ChangeState("A"));
    EXPECT_TRUE(machine.ChangeState("B"));
    // The old state exits before the new one loads, so the two are never loaded at the same time.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A.OnLoad", "A.Enter", "A.Exit", "B.OnLoad", "B.Enter"}));
    EXPECT_EQ(machine.CurrentState(), b);
    EXPECT_EQ(machine.PreviousState(), a);

    g_trace.clear();
    // Reverting swaps the pair: B/A becomes A/B, so a second revert would lead back to B.
    EXPECT_TRUE(machine.RevertToPreviousState());
    EXPECT_EQ(machine.CurrentState(), a);
    EXPECT_EQ(machine.PreviousState(), b);

    // The machine calls OnLoad only; a state that does not forward to Enter never enters.
    auto* bare = machine.AddState<Bare>();
    g_trace.clear();
    EXPECT_TRUE(machine.ChangeState(bare));
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A.Exit"}));
}

TEST_F(StateMachineTest, ChangeToTheCurrentStateExitsAndLoadsItAgain) {
    machine.ChangeState("A");
    g_trace.clear();
    EXPECT_TRUE(machine.SetCurrentState("A"));
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A.Exit", "A.OnLoad", "A.Enter"}));
    EXPECT_EQ(machine.CurrentState(), a);
    EXPECT_EQ(machine.PreviousState(), a);
}

TEST_F(StateMachineTest, ChangeFromInsideEnterRunsNested) {
    // A's Enter changes to B while the outer change to A is still running. For A to get its Exit
    // and end as the previous state, the machine must make A current before loading it, and must
    // not set it again once the nested call returns.
    a->OnEnter = [&] { machine.ChangeState("B"); };
    EXPECT_TRUE(machine.ChangeState("A"));
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A.OnLoad", "A.Enter", "A.Exit", "B.OnLoad", "B.Enter"}));
    EXPECT_EQ(machine.CurrentState(), b);
    EXPECT_EQ(machine.PreviousState(), a);
}

TEST_F(StateMachineTest, UnknownStateLogsAndChangesNothing) {
    machine.ChangeState("A");
    g_trace.clear();
    wh::LogCapture log;
    EXPECT_FALSE(machine.ChangeState("Missing"));
    // The cast selects the overload that takes a state pointer, as a bare nullptr could fit the
    // name overload too.
    EXPECT_FALSE(machine.ChangeState(static_cast<State*>(nullptr)));
    EXPECT_TRUE(log.Contains("状态不存在", wh::LogLevel::Error));
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(machine.CurrentState(), a);
    EXPECT_EQ(machine.PreviousState(), nullptr);
}

TEST_F(StateMachineTest, GlobalStateUpdatesFirstAndIsNeverExited) {
    wh::LogCapture log;
    machine.SetGlobalStateState("Missing"); // ignored, silently
    EXPECT_EQ(machine.GlobalState(), nullptr);
    EXPECT_TRUE(log.Messages().empty());

    machine.SetGlobalStateState("G");
    machine.ChangeState("A");
    machine.ChangeState("B");
    g_trace.clear();
    machine.Update();
    machine.GlobalStateEnter();
    // GlobalStateEnter also goes through OnLoad, and neither of the earlier changes gave G an
    // Exit.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"G.Update", "B.Update", "G.OnLoad", "G.Enter"}));
    EXPECT_EQ(machine.GlobalState(), g);
}

TEST_F(StateMachineTest, RemovalDestroysAndClearsReferences) {
    machine.ChangeState("A");
    machine.ChangeState("B");
    machine.SetGlobalStateState("G");
    g_trace.clear();
    // Removing the current state destroys it without an Exit and leaves no current state; the
    // machine does not fall back to A.
    machine.RemoveState<StateB>();
    machine.RemoveState<StateG>();
    machine.RemoveState<StateB>(); // gone already: nothing
    EXPECT_EQ(g_trace, (std::vector<std::string>{"B.Destory", "G.Destory"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.GlobalState(), nullptr);
    EXPECT_EQ(machine.PreviousState(), a);
    machine.Update(); // nothing left to update but A, which is not current
    EXPECT_EQ(g_trace.size(), 2u);

    // Empties the registry as well as the references, so A can no longer be found by name.
    machine.Initialize();
    EXPECT_EQ(machine.FindState("A"), nullptr);
    EXPECT_EQ(machine.PreviousState(), nullptr);
}

} // namespace
