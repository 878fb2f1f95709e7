#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace wh;

namespace {

// Records every hook it receives into a shared journal as "<name>.<hook>".
class Recorder : public Behaviour {
public:
    std::vector<std::string>* Journal = nullptr;
    std::string Label;

    void Note(const char* hook) {
        if (Journal) Journal->push_back(Label + "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

Recorder* AddRecorder(SceneObject& o, std::vector<std::string>& journal, std::string label) {
    auto* r = o.AddComponent<Recorder>();
    r->Journal = &journal;
    r->Label = std::move(label);
    return r;
}

// AddComponent runs Awake/OnEnable before the journal is attached, so attach
// first by building on an inactive object.
Recorder* AddRecorderInactive(World& world, std::vector<std::string>& journal, std::string label,
                              SceneObject** out = nullptr) {
    SceneObject& o = world.CreateObject(label);
    o.SetActive(false);
    auto* r = AddRecorder(o, journal, label);
    if (out) *out = &o;
    return r;
}

} // namespace

TEST(WorldLoop, FirstFrameRunsHooksInPhaseOrder) {
    std::vector<std::string> journal; // outlives the world, which disables everything as it goes
    World world;
    SceneObject* obj = nullptr;
    AddRecorderInactive(world, journal, "A", &obj);
    obj->SetActive(true);
    world.Step(0.02);
    const std::vector<std::string> expected = {"A.Awake",       "A.OnEnable", "A.Start",
                                               "A.FixedUpdate", "A.Update",   "A.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST(WorldLoop, BehavioursRunInOrderOfFirstEnable) {
    std::vector<std::string> journal; // outlives the world, which disables everything as it goes
    World world;
    SceneObject *a = nullptr, *b = nullptr;
    AddRecorderInactive(world, journal, "A", &a);
    AddRecorderInactive(world, journal, "B", &b);
    b->SetActive(true); // B is enabled first
    a->SetActive(true);
    world.Step(0.001); // no fixed step in so short a frame
    journal.clear();
    world.Step(0.001);
    const std::vector<std::string> expected = {"B.Update", "A.Update", "B.LateUpdate", "A.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST(WorldLoop, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    std::vector<std::string> journal; // outlives the world, which disables everything as it goes
    World world;
    SceneObject* obj = nullptr;
    AddRecorderInactive(world, journal, "A", &obj);
    obj->SetActive(true);
    auto countFixed = [&] {
        int n = 0;
        for (auto& s : journal) n += s == "A.FixedUpdate";
        journal.clear();
        return n;
    };
    world.Step(0.05); // 2 steps, 0.01 carried
    EXPECT_EQ(countFixed(), 2);
    world.Step(0.01); // carried 0.01 + 0.01 = one step
    EXPECT_EQ(countFixed(), 1);
    world.Step(1.0); // clamped to the maximum delta: five steps of 0.02
    EXPECT_EQ(countFixed(), 5);
    Time::SetTimeScale(0);
    world.Step(1.0);
    EXPECT_EQ(countFixed(), 0);
}

namespace {

// Reads the game time each phase sees: every fixed step's, and Update's.
class ClockProbe : public Behaviour {
public:
    std::vector<double> FixedTimes;
    double UpdateTime = -1;
    void FixedUpdate() override { FixedTimes.push_back(Time::GameTime()); }
    void Update() override { UpdateTime = Time::GameTime(); }
};

struct FrameRun {
    const char* Name;
    std::vector<double> Frames; ///< unscaled frame deltas, seconds
    double TimeScale;
    double MaximumDelta; ///< seconds of game time per frame at most
};

} // namespace

// Update's game time never runs ahead of the last fixed step by a whole step or
// more, however long or uneven the frames: both clocks see the same game time.
TEST(WorldLoop, LongAndJitteredFramesKeepUpdateAndFixedStepTimeTogether) {
    std::vector<double> jitter;
    Random r(11);
    for (int i = 0; i < 400; ++i) jitter.push_back(r.Range(0.0f, 0.3f));
    const std::vector<FrameRun> runs = {
        {"long frames", std::vector<double>(10, 0.25), 1.0, 0.1},
        {"jittered frames", jitter, 1.0, 0.1},
        {"long frames at double speed", std::vector<double>(10, 0.25), 2.0, 0.1},
        {"short then long", {0.001, 0.019, 0.25, 0.005, 0.25, 0.0, 0.25}, 1.0, 0.1},
        {"a raised maximum delta", {0.3, 0.75, 0.01, 1.0}, 1.0, 0.5},
    };
    for (const FrameRun& run : runs) {
        SCOPED_TRACE(run.Name);
        World world;
        Time::SetTimeScale(float(run.TimeScale));
        Time::SetMaximumDeltaTime(float(run.MaximumDelta));
        const std::size_t maxSteps = std::size_t(run.MaximumDelta / Time::FixedDeltaTime() + 1e-3) + 1;
        auto* probe = world.CreateObject("Probe").AddComponent<ClockProbe>();
        const double fixedDelta = Time::FixedDeltaTime();
        double lastFixed = 0;
        for (double frame : run.Frames) {
            probe->FixedTimes.clear();
            world.Step(frame);
            // No more steps than the clamped delta owes, each one fixed delta after the last.
            ASSERT_LE(probe->FixedTimes.size(), maxSteps);
            for (double t : probe->FixedTimes) {
                EXPECT_NEAR(t, lastFixed + fixedDelta, 1e-5);
                lastFixed = t;
            }
            const double ahead = probe->UpdateTime - lastFixed;
            EXPECT_GE(ahead, -1e-5);
            EXPECT_LT(ahead, fixedDelta + 1e-5);
        }
    }
}

TEST(WorldLoop, AFrameLongerThanTheMaximumDeltaAdvancesGameTimeByTheMaximum) {
    World world;
    world.Step(0.25);
    EXPECT_NEAR(Time::DeltaTime(), 0.1, 1e-6); // five fixed steps
    EXPECT_NEAR(Time::GameTime(), 0.1, 1e-6);
    // The unscaled clock keeps the whole frame.
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.25, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 0.25, 1e-6);
}

TEST(WorldLoop, DeactivationPairsOnDisableWithOnEnableDownTheTree) {
    std::vector<std::string> journal; // outlives the world, which disables everything as it goes
    World world;
    SceneObject* parent = nullptr;
    AddRecorderInactive(world, journal, "P", &parent);
    SceneObject& child = world.CreateObject("C", &parent->GetTransform());
    AddRecorder(child, journal, "C"); // parent inactive: nothing runs yet
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    journal.clear();

    child.SetActive(false);
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"C.OnDisable", "P.OnDisable"}));
    journal.clear();

    parent->SetActive(true); // the child stays off: its own flag is still false
    EXPECT_EQ(journal, (std::vector<std::string>{"P.OnEnable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST(WorldLoop, DestroyIsDeferredToTheEndOfTheFrameAndClearsHandles) {
    std::vector<std::string> journal; // outlives the world, which disables everything as it goes
    World world;
    SceneObject* obj = nullptr;
    auto* rec = AddRecorderInactive(world, journal, "A", &obj);
    obj->SetActive(true);
    Ref<SceneObject> objRef(obj);
    Ref<Recorder> recRef(rec);

    world.Destroy(*obj);
    EXPECT_TRUE(objRef); // still there until the frame ends
    journal.clear();
    world.Step(0.001);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(recRef);
    // The frame still ran its Update before the destruction at the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(world.Find("A"), nullptr);
}

TEST(WorldLoop, RefToAReusedSlotStaysNull) {
    World world;
    SceneObject& a = world.CreateObject("A");
    Ref<SceneObject> ref(&a);
    world.DestroyImmediate(a);
    SceneObject& b = world.CreateObject("B"); // likely takes the freed slot
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(Ref<SceneObject>(&b));
}

TEST(WorldLoop, FindByNameAndPathSeesOnlyActiveObjects) {
    World world;
    SceneObject& root = world.CreateObject("UIRoot");
    SceneObject& canvas = world.CreateObject("TopCanvas", &root.GetTransform());
    SceneObject& button = world.CreateObject("Btn", &canvas.GetTransform());
    EXPECT_EQ(world.Find("/UIRoot"), &root);
    EXPECT_EQ(world.Find("/UIRoot/TopCanvas/Btn"), &button);
    EXPECT_EQ(world.Find("Btn"), &button);
    EXPECT_EQ(root.GetTransform().Find("TopCanvas/Btn"), &button.GetTransform());
    canvas.SetActive(false);
    EXPECT_EQ(world.Find("/UIRoot/TopCanvas/Btn"), nullptr);
    EXPECT_EQ(world.Find("Btn"), nullptr);
    // Transform lookup includes inactive objects.
    EXPECT_EQ(root.GetTransform().Find("TopCanvas/Btn"), &button.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("TopCanvas/Nope"), nullptr);
}

// Only Update: its class leaves FixedUpdate and LateUpdate to the base.
class UpdateCounter : public Behaviour {
public:
    int Updates = 0;
    void Update() override { ++Updates; }
};
class Silent : public Behaviour {};

TEST(WorldLoop, PhasesAClassLeavesEmptyAreSkippedWithoutSkippingOthers) {
    std::vector<std::string> journal; // outlives the world: the recorder notes its OnDisable
    World world;
    auto* quiet = world.CreateObject("Quiet").AddComponent<Silent>();
    auto* a = world.CreateObject("A").AddComponent<UpdateCounter>();
    auto* all = AddRecorder(world.CreateObject("All"), journal, "R");
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    // The quiet one goes: the list is compacted and the others move up a slot.
    world.Destroy(quiet->GetObject());
    world.Step(1.0 / 60);
    auto* b = world.CreateObject("B").AddComponent<UpdateCounter>();
    journal.clear();
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(a->Updates, 5);
    EXPECT_EQ(b->Updates, 2);
    const auto count = [&](const std::string& hook) { return std::count(journal.begin(), journal.end(), hook); };
    EXPECT_EQ(count("R.Update"), 2);
    EXPECT_EQ(count("R.LateUpdate"), 2);
    EXPECT_GE(count("R.FixedUpdate"), 1);
    (void)all;
}

TEST(WorldLoop, ExceptionInAHookStaysInsideTheComponent) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> journal; // outlives the world, which disables everything as it goes
    World world;
    world.CreateObject("T").AddComponent<Thrower>();
    SceneObject* obj = nullptr;
    AddRecorderInactive(world, journal, "A", &obj);
    obj->SetActive(true);
    EXPECT_NO_THROW(world.Step(0.001));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Update"), journal.end());
}
