// Navigation and animation costs of a battle: crowd updates of 100 to 400
// agents on a 200 x 200 arena, nearest-point queries, the arena's mesh
// build, a carving obstacle moved every frame, and animators of 400 units.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"

namespace {

using json = nlohmann::json;
using namespace wh;

// The ground quad spans -100 to 100 on x and z, and the two boxes cover x 25 to 35, z 25 to 35 and
// x -44 to -36, z -30 to -10. Positions chosen by the benchmarks below are relative to these
// extents.
json ArenaData() {
    return json::parse(R"({
        "ground": [{"shape": "quad", "center": [0, 0, 0], "size": [200, 200]}],
        "obstacles": [{"shape": "box", "center": [30, 0, 30], "size": [10, 3, 10]},
                      {"shape": "box", "center": [-40, 0, -20], "size": [8, 3, 20]}]
    })");
}

// Stays 5 units inside the ground's edge at 100, but does not test against the boxes, so a point
// may fall within one.
glm::vec3 RandomPoint(Random& rng) { return glm::vec3(rng.Range(-95.0f, 95.0f), 0.0f, rng.Range(-95.0f, 95.0f)); }

void BM_CrowdUpdate(benchmark::State& state) {
    const int count = int(state.range(0));
    World world;
    world.ActiveScene().Data() = ArenaData();
    // A fixed seed gives every run the same sequence of destinations, so timings stay comparable
    // between runs.
    Random rng(11);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
        SceneObject& o = world.CreateObject(std::string("U").append(std::to_string(i)));
        // Rows of 20 agents, 4 units apart: agent 0 starts at (-40, -90) and agent 399 at column
        // 19, row 19, which is (36, -14). A larger count adds rows towards +z and never widens the
        // block.
        o.GetTransform().SetPosition(glm::vec3(float(i % 20) * 4.0f - 40.0f, 0.0f, float(i / 20) * 4.0f - 90.0f));
        auto* a = o.AddComponent<NavAgent>();
        a->SetRadius(0.3f);
        a->SetSpeed(4.0f);
        a->SetAcceleration(NavAgent::InstantTurn);
        a->SetAngularSpeed(NavAgent::InstantTurn);
        a->SetAvoidanceQuality(3);
        a->SetDestination(RandomPoint(rng));
        agents.push_back(a);
    }
    NavSystem& nav = NavSystem::Of(world);
    // Half a simulated second runs before the timed loop, so the cost of the first path searches
    // stays out of the result.
    for (int i = 0; i < 30; ++i) nav.Update(1.0f / 60.0f); // paths found, everyone walking
    int frame = 0;
    for (auto _ : state) {
        nav.Update(1.0f / 60.0f);
        // 240 frames are 4 simulated seconds. Handing out the new destinations happens inside the
        // timed loop, so its cost and that of the searches it causes are spread over the
        // iterations.
        if (++frame % 240 == 0) // keep them walking: new orders now and then, as a battle gives
            for (NavAgent* a : agents) a->SetDestination(RandomPoint(rng));
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The rate flag multiplies the agent count by the iterations and divides by the elapsed time;
    // the invert flag turns that into seconds per agent per update. With 400 agents and 200 us an
    // update it shows 0.5 us, which makes the three crowd sizes directly comparable.
    state.counters["time_per_agent"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdUpdate)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_SamplePosition1000(benchmark::State& state) {
    std::string error;
    NavBuildInput in;
    NavBuildInput::FromSceneData(ArenaData(), in, error);
    auto mesh = NavMesh::Build(in, error);
    // The loop below dereferences the mesh, so a failed build has to leave here with its reason
    // reported.
    if (!mesh) {
        state.SkipWithError(error.c_str());
        return;
    }
    Random rng(5);
    std::vector<glm::vec3> points;
    // The range reaches 10 units past the ground's edge, so some queries start off the mesh and
    // must search for its border. Even the far corner (110, 110) is only about 14 units from the
    // ground's corner, well within the search distance of 100.
    for (int i = 0; i < 1000; ++i) points.push_back(glm::vec3(rng.Range(-110.0f, 110.0f), 0.5f, rng.Range(-110.0f, 110.0f)));
    for (auto _ : state) {
        int found = 0;
        for (const glm::vec3& p : points) {
            NavMeshHit hit;
            found += mesh->SamplePosition(p, 100.0f, hit) ? 1 : 0;
        }
        // Consuming the count keeps the optimizer from dropping the queries as unused work.
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SamplePosition1000)->Unit(benchmark::kMicrosecond);

void BM_ArenaMeshBuild(benchmark::State& state) {
    NavBuildInput in;
    std::string error;
    // Parsing and gathering the input happen once out here, so the loop times the build alone.
    NavBuildInput::FromSceneData(ArenaData(), in, error);
    for (auto _ : state) {
        auto mesh = NavMesh::Build(in, error);
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(BM_ArenaMeshBuild)->Unit(benchmark::kMillisecond);

// A prop (a 4 x 1 carving box) moved a unit every frame across the arena: the
// navigation phase rebuilds the tiles it left and the tiles it entered. With
// agents walking, the frame also pays their crowd update; Arg(0) is the change
// alone.
void BM_CarvingObstacleMovedPerFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    World world;
    world.ActiveScene().Data() = ArenaData();
    Random rng(13);
    for (int i = 0; i < count; ++i) {
        SceneObject& o = world.CreateObject("U" + std::to_string(i));
        o.GetTransform().SetPosition(glm::vec3(float(i % 20) * 4.0f - 40.0f, 0.0f, float(i / 20) * 4.0f - 90.0f));
        auto* a = o.AddComponent<NavAgent>();
        a->SetRadius(0.4f);
        a->SetSpeed(4.0f);
        a->SetAvoidanceQuality(3);
        a->SetDestination(RandomPoint(rng));
    }
    SceneObject& prop = world.CreateObject("Prop");
    auto* obstacle = prop.AddComponent<NavObstacle>();
    obstacle->SetSize(glm::vec3(4, 2, 1));
    obstacle->SetCarving(true);
    NavSystem& nav = NavSystem::Of(world);
    // Takes in the new obstacle and the agents' first orders before the rebuild counter is read,
    // so that work does not count as a move.
    nav.Update(1.0f / 60.0f);
    const int before = nav.CarveRebuilds();
    float x = -80.0f;
    for (auto _ : state) {
        // Walks x from -79 to 80 in steps of 1, then jumps back to -80, a cycle of 161 positions.
        // Each frame therefore differs from the last, which the check after the loop depends on.
        // At z = 10 the path passes between the two arena boxes.
        x = x >= 80.0f ? -80.0f : x + 1.0f;
        prop.GetTransform().SetPosition(glm::vec3(x, 1.0f, 10.0f));
        nav.Update(1.0f / 60.0f);
    }
    // Demands exactly one counted rebuild per iteration. If moves were skipped or batched, the
    // timing would describe cheaper frames than intended, so the run is reported as an error
    // instead.
    if (nav.CarveRebuilds() - before != int(state.iterations())) state.SkipWithError("a move did not rebuild");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CarvingObstacleMovedPerFrame)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// An Action of 1 takes a unit from Ground to Attack. Attack lasts 0.8 s, 48 frames at 60 Hz, fires
// Hit halfway and returns to Ground at its end.
const char* kUnitController = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Action", "type": "int"},
                 {"name": "Dead", "type": "bool"}, {"name": "Freeze", "type": "bool"},
                 {"name": "OnGround", "type": "bool", "default": true}],
  "states": [
    {"name": "Ground", "loop": true, "events": [{"time": 0.3, "function": "Step"}, {"time": 0.8, "function": "Step"}],
     "transitions": [{"to": "Attack", "conditions": [{"parameter": "Action", "mode": "equals", "threshold": 1}]}]},
    {"name": "Attack", "length": 0.8, "events": [{"time": 0.4, "function": "Hit"}],
     "transitions": [{"to": "Ground", "exitTime": 1}]},
    {"name": "Dead", "length": 1}
  ],
  "defaultState": "Ground",
  "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]}]
})";

// Receives the controller's events, so the benchmark also pays for delivering them: Step does
// nothing and Hit counts.
class Unit : public Behaviour {
public:
    int Hits = 0;
    void Awake() override {
        RegisterMessage("Step", [](const std::string&) {});
        RegisterMessage("Hit", [this](const std::string&) { ++Hits; });
    }
};

void BM_Animators400(benchmark::State& state) {
    World world;
    std::string error;
    // Loaded once and shared by all 400 animators, so parsing the controller is not part of the
    // timing.
    auto controller = AnimatorController::Load(json::parse(kUnitController), "Animator/Unit", error);
    std::vector<Animator*> animators;
    for (int i = 0; i < 400; ++i) {
        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
        SceneObject& o = world.CreateObject(std::string("U").append(std::to_string(i)));
        o.AddComponent<Unit>();
        auto* a = o.AddComponent<Animator>();
        a->SetController(controller);
        animators.push_back(a);
    }
    AnimationSystem& anim = AnimationSystem::Of(world);
    int frame = 0;
    for (auto _ : state) {
        // A fifth of the units start an attack each second, as a melee does.
        const int turn = frame++ % 60;
        // Steps through the units 60 apart: turn 0 picks 0, 60, ... 360. Turns 0 to 39 pick 7
        // units and turns 40 to 59 pick 6, so 60 frames reach each of the 400 once and the load
        // stays even.
        for (int i = turn; i < 400; i += 60) animators[std::size_t(i)]->SetInteger("Action", 1);
        anim.Update(1.0f / 60.0f, 1.0f / 60.0f);
        // Cleared after the update, so a single update sees the 1. Left set, it would start
        // another attack as soon as the unit came back to Ground.
        for (int i = turn; i < 400; i += 60) animators[std::size_t(i)]->SetInteger("Action", 0);
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_Animators400)->Unit(benchmark::kMicrosecond);

} // namespace
