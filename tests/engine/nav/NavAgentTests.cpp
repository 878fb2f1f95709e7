// Agents on the crowd: reaching destinations, stopping, warping, avoiding
// each other and obstacles, and staying on the mesh in numbers.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"

namespace wh {
namespace {

using json = nlohmann::json;

// A square ground entry centred on the origin. The argument is half the side, so Quad(20) spans
// -20 to 20 on both axes.
json Quad(float half) {
    return json{{"shape", "quad"}, {"center", {0, 0, 0}}, {"size", {half * 2, half * 2}}};
}

// Works on a flat 40 x 40 ground unless a test lays its own, and moves agents only by stepping the
// world at 1/60 s. The ground is written as JSON into the active scene's data, and NavSystem makes
// the mesh from it.
class NavAgents : public ::testing::Test {
protected:
    World world;

    void SetUp() override { Ground(20.0f); }
    void Ground(float half, json obstacles = json::array()) {
        world.ActiveScene().Data()["ground"] = json::array({Quad(half)});
        world.ActiveScene().Data()["obstacles"] = std::move(obstacles);
        // SetUp lays a ground before a test lays its own, so a mesh from the older data may exist;
        // without this call the new data could go unnoticed.
        NavSystem::Of(world).Invalidate(world.ActiveScene());
    }
    NavAgent& Agent(const std::string& name, glm::vec3 at, float radius = 0.5f) {
        SceneObject& o = world.CreateObject(name);
        // The position comes before the component, because the agent looks for the mesh where its
        // object stands when it is added.
        o.GetTransform().SetPosition(at);
        auto* a = o.AddComponent<NavAgent>();
        a->SetRadius(radius);
        a->SetSpeed(4.0f);
        // With no ramp for speeding up or turning, walking time is close to distance / 4, and the
        // run lengths in the tests leave room above that.
        a->SetAcceleration(NavAgent::InstantTurn);
        a->SetAngularSpeed(NavAgent::InstantTurn);
        return *a;
    }
    void Run(float seconds) {
        // Fractions of a frame are dropped; Run(0.5f) is 30 steps.
        for (int i = 0; i < int(seconds * 60.0f); ++i) world.Step(1.0 / 60);
    }
    // Distance on the ground plane. Height is left out because the mesh surface can lie slightly
    // off the drawn ground.
    static float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
};

TEST_F(NavAgents, ReachesADestinationRoundAnObstacle) {
    // The wall covers x from -0.5 to 0.5 and z from -8 to 8, right across the straight line. Round
    // one end is about 2 * sqrt(36 + 64) = 20 units, or 5 s at speed 4, well inside the 12 s loop.
    Ground(20.0f, json::array({{{"shape", "box"}, {"center", {0, 0, 0}}, {"size", {1, 2, 16}}}}));
    NavAgent& a = Agent("A", glm::vec3(-6, 0, 0));
    ASSERT_TRUE(a.IsOnNavMesh());
    ASSERT_TRUE(a.SetDestination(glm::vec3(6, 0, 0)));
    EXPECT_TRUE(a.HasPath());
    bool crossedWall = false;
    for (int i = 0; i < 60 * 12; ++i) {
        world.Step(1.0 / 60);
        const glm::vec3 p = a.GetTransform().Position();
        // The wall's own bounds, checked on every frame, since the final position alone would not
        // show a short cut through it.
        if (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 8.0f) crossedWall = true;
    }
    EXPECT_FALSE(crossedWall);
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(6, 0, 0)), 0.1f);
    EXPECT_FALSE(a.PathPending());
    EXPECT_LT(a.RemainingDistance(), 0.1f);
    EXPECT_LT(glm::length(a.Velocity()), 0.05f);
}

TEST_F(NavAgents, StopsWithinTheStoppingDistance) {
    NavAgent& a = Agent("A", glm::vec3(-10, 0, 0));
    a.SetStoppingDistance(3.0f);
    ASSERT_TRUE(a.SetDestination(glm::vec3(10, 0, 0)));
    // Read before any step: the distance of about 20 has to be known as soon as SetDestination
    // returns.
    EXPECT_GT(a.RemainingDistance(), 19.0f);
    // 17 units to the stopping point take a little over 4 s, so the agent has long been at rest
    // when it is measured.
    Run(8.0f);
    const float left = Flat(a.GetTransform().Position(), glm::vec3(10, 0, 0));
    EXPECT_LE(left, 3.0f);
    EXPECT_GT(left, 2.0f); // it stopped there, it did not walk on to the end
    EXPECT_LE(a.RemainingDistance(), 3.0f);
    EXPECT_FALSE(a.PathPending());
    EXPECT_LT(glm::length(a.Velocity()), 0.05f);
}

TEST_F(NavAgents, FacesWhereItWalks) {
    NavAgent& a = Agent("A", glm::vec3(0, 0, 0));
    ASSERT_TRUE(a.SetDestination(glm::vec3(10, 0, 0)));
    Run(0.5f);
    EXPECT_NEAR(a.GetTransform().Forward().x, 1.0f, 0.02f);

    // A limited turning speed turns by at most speed x dt per frame.
    NavAgent& b = Agent("B", glm::vec3(0, 0, 5));
    b.SetAngularSpeed(60.0f);
    ASSERT_TRUE(b.SetDestination(glm::vec3(-10, 0, 5)));
    Run(0.5f);
    const glm::vec3 f = b.GetTransform().Forward();
    // The angle is measured from +z, the direction the agent faces at the start. Its target lies
    // at -90 degrees, and 60 degrees per second for half a second brings it only to -30.
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), -30.0f, 1.5f);
}

TEST_F(NavAgents, WarpMovesAndClearsThePath) {
    NavAgent& a = Agent("A", glm::vec3(0, 0, 0));
    ASSERT_TRUE(a.SetDestination(glm::vec3(10, 0, 10)));
    Run(0.2f);
    // The height of 0.4 is above the surface; the agent has to end up on the mesh, not at the
    // height given.
    ASSERT_TRUE(a.Warp(glm::vec3(-5, 0.4f, 5)));
    EXPECT_FALSE(a.HasPath());
    EXPECT_NEAR(a.GetTransform().Position().x, -5.0f, 0.05f);
    EXPECT_NEAR(a.GetTransform().Position().y, 0.0f, 0.25f);
    // An agent that still had its old destination would walk away from the spot during this run.
    Run(0.5f);
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(-5, 0, 5)), 0.05f);

    // Far off the mesh: refused, nothing moves.
    EXPECT_FALSE(a.Warp(glm::vec3(100, 0, 100)));
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(-5, 0, 5)), 0.05f);
    EXPECT_TRUE(a.IsOnNavMesh());
}

TEST_F(NavAgents, MovingTheTransformFromCodeCarriesTheAgent) {
    NavAgent& a = Agent("A", glm::vec3(0, 0, 0));
    ASSERT_TRUE(a.SetDestination(glm::vec3(0, 0, 10)));
    Run(0.1f);
    // Moved by hand in the middle of a walk, the agent goes on from the new place to the same
    // destination: about 12.8 units, or 3.2 s of the 6 s given.
    a.GetTransform().SetPosition(glm::vec3(8, 0, 0));
    Run(6.0f);
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(0, 0, 10)), 0.1f);
}

TEST_F(NavAgents, StoppedAgentsHoldStillAndKeepTheirDestination) {
    NavAgent& a = Agent("A", glm::vec3(-10, 0, 0));
    ASSERT_TRUE(a.SetDestination(glm::vec3(10, 0, 0)));
    Run(1.0f);
    a.SetStopped(true);
    // The stop takes effect in a step, so the position to compare with is read after one.
    world.Step(1.0 / 60);
    const glm::vec3 held = a.GetTransform().Position();
    Run(1.0f);
    EXPECT_LT(Flat(a.GetTransform().Position(), held), 1e-3f);
    EXPECT_LT(glm::length(a.Velocity()), 1e-3f);
    // Stopping differs from warping here: the path is kept, and the walk resumes without a new
    // SetDestination.
    EXPECT_TRUE(a.HasPath());
    a.SetStopped(false);
    // One second of walking covered about 4 of the 20 units; the remaining 16 need 4 s.
    Run(6.0f);
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(10, 0, 0)), 0.1f);
}

TEST_F(NavAgents, TimeScaleZeroFreezesAgents) {
    NavAgent& a = Agent("A", glm::vec3(0, 0, 0));
    ASSERT_TRUE(a.SetDestination(glm::vec3(10, 0, 0)));
    world.Step(1.0 / 60);
    Time::SetTimeScale(0.0f);
    const glm::vec3 before = a.GetTransform().Position();
    Run(1.0f);
    // Exact equality is meant: with no scaled time passing, even a tiny drift would be wrong.
    EXPECT_EQ(a.GetTransform().Position(), before);
    Time::SetTimeScale(1.0f);
}

TEST_F(NavAgents, DisabledAgentsLeaveTheCrowd) {
    NavAgent& a = Agent("A", glm::vec3(0, 0, 0));
    ASSERT_TRUE(a.SetDestination(glm::vec3(10, 0, 0)));
    a.SetEnabled(false);
    EXPECT_FALSE(a.IsOnNavMesh());
    // A disabled agent is out of the crowd, so it refuses orders instead of keeping them for
    // later.
    EXPECT_FALSE(a.SetDestination(glm::vec3(5, 0, 0)));
    const glm::vec3 at = a.GetTransform().Position();
    Run(1.0f);
    EXPECT_EQ(a.GetTransform().Position(), at);
    a.SetEnabled(true);
    // Enabling places the agent at once, without waiting for a step.
    EXPECT_TRUE(a.IsOnNavMesh());
    // Turning the agent off and on must not leave a second entry behind.
    EXPECT_EQ(NavSystem::Of(world).AgentCount(), 1u);
    world.DestroyImmediate(a.GetObject());
    EXPECT_EQ(NavSystem::Of(world).AgentCount(), 0u);
}

TEST_F(NavAgents, AgentsOffTheMeshOrWithoutGroundRefuseDestinations) {
    NavAgent& far = Agent("Far", glm::vec3(60, 0, 60));
    EXPECT_FALSE(far.IsOnNavMesh());
    // The agent stands 40 units beyond the ground on both axes, so it has no place on the mesh to
    // plan from, even though the destination itself is good.
    EXPECT_FALSE(far.SetDestination(glm::vec3(0, 0, 0)));
    // Brought near the mesh, it is placed at the next navigation phase.
    far.GetTransform().SetPosition(glm::vec3(19, 0, 0));
    world.Step(1.0 / 60);
    EXPECT_TRUE(far.IsOnNavMesh());
    // A destination with no mesh anywhere near is refused.
    EXPECT_FALSE(far.SetDestination(glm::vec3(90, 0, 90)));
    EXPECT_FALSE(far.HasPath());
}

TEST_F(NavAgents, TwoAgentsCrossingAvoidEachOther) {
    // The small offsets in z break the perfect symmetry of a head-on meeting, where neither side
    // would be the better one to pass on.
    NavAgent& a = Agent("A", glm::vec3(-8, 0, 0.05f));
    NavAgent& b = Agent("B", glm::vec3(8, 0, -0.05f));
    a.SetAvoidanceQuality(3);
    b.SetAvoidanceQuality(3);
    ASSERT_TRUE(a.SetDestination(glm::vec3(8, 0, 0)));
    ASSERT_TRUE(b.SetDestination(glm::vec3(-8, 0, 0)));
    float closest = 100.0f;
    // The 16 units take 4 s in a straight line; 10 s leaves time for giving way.
    for (int i = 0; i < 60 * 10; ++i) {
        world.Step(1.0 / 60);
        closest = std::min(closest, Flat(a.GetTransform().Position(), b.GetTransform().Position()));
    }
    EXPECT_GT(closest, 0.9f); // two radii of 0.5, with a little give
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(8, 0, 0)), 0.2f);
    EXPECT_LT(Flat(b.GetTransform().Position(), glm::vec3(-8, 0, 0)), 0.2f);
}

TEST_F(NavAgents, StandingAgentsAreStillPushedAsideAndWalkAgain) {
    // A standing agent plans nothing and only looks for agents touching it;
    // one walking straight through must still shove it out of the way, a
    // big one as well as a small one, and it heads off again when sent.
    for (const float walkerRadius : {0.5f, NavCrowd::MaxAgentRadius}) {
        SCOPED_TRACE(walkerRadius);
        NavAgent& stand = Agent("Stand", glm::vec3(0, 0, 0), 0.5f);
        NavAgent& walk = Agent("Walk", glm::vec3(-8, 0, 0), walkerRadius);
        walk.SetAvoidanceQuality(0); // goes straight at it
        ASSERT_TRUE(walk.SetDestination(glm::vec3(8, 0, 0)));
        float closest = 100.0f;
        for (int i = 0; i < 60 * 6; ++i) {
            world.Step(1.0 / 60);
            closest = std::min(closest, Flat(stand.GetTransform().Position(), walk.GetTransform().Position()));
        }
        EXPECT_GT(Flat(stand.GetTransform().Position(), glm::vec3(0)), 0.2f) << "never pushed";
        // For the small walker the limit is 0.5 * (0.5 + 0.5) = 0.5. Some overlap is accepted
        // while one pushes the other, but the centres must not come close to passing through each
        // other.
        EXPECT_GT(closest, 0.5f * (0.5f + walkerRadius)) << "walked through it";
        ASSERT_TRUE(stand.SetDestination(glm::vec3(0, 0, 10)));
        Run(5.0f);
        EXPECT_LT(Flat(stand.GetTransform().Position(), glm::vec3(0, 0, 10)), 0.2f);
        world.Destroy(stand.GetObject());
        world.Destroy(walk.GetObject());
        // Destroy is not the immediate form, so this step lets the removal happen before the next
        // radius puts its agents in the same places.
        world.Step(1.0 / 60);
    }
}

TEST_F(NavAgents, CarvingObstacleCutsTheMeshAndPathsGoRound) {
    SceneObject& tree = world.CreateObject("Tree");
    // The box is 2 high, so a centre at y = 1 rests its base on the ground.
    tree.GetTransform().SetPosition(glm::vec3(0, 1, 0));
    auto* obstacle = tree.AddComponent<NavObstacle>();
    // Its ends are at z = -6 and 6, across the line the agent wants to walk.
    obstacle->SetSize(glm::vec3(1, 2, 12));
    obstacle->SetCarving(true);
    world.Step(1.0 / 60);
    NavSystem& nav = NavSystem::Of(world);
    // Carving is done during the step and counted once for this obstacle.
    EXPECT_EQ(nav.CarveRebuilds(), 1);
    NavPath path;
    ASSERT_TRUE(nav.CalculatePath(glm::vec3(-6, 0, 0), glm::vec3(6, 0, 0), path));
    // The straight way is 12 long and the way round an end about 2 * sqrt(36 + 36) = 17, so 14
    // tells them apart with room for mesh rounding.
    EXPECT_GT(path.Length(), 14.0f);

    NavAgent& a = Agent("A", glm::vec3(-6, 0, 0));
    ASSERT_TRUE(a.SetDestination(glm::vec3(6, 0, 0)));
    bool crossed = false;
    for (int i = 0; i < 60 * 10; ++i) {
        world.Step(1.0 / 60);
        const glm::vec3 p = a.GetTransform().Position();
        crossed |= std::fabs(p.x) < 0.5f && std::fabs(p.z) < 6.0f;
    }
    EXPECT_FALSE(crossed);
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(6, 0, 0)), 0.1f);

    // Gone again: the straight way is open, and the agent stayed on the mesh.
    obstacle->SetEnabled(false);
    world.Step(1.0 / 60);
    // Filling the hole again is a rebuild too.
    EXPECT_EQ(nav.CarveRebuilds(), 2);
    ASSERT_TRUE(nav.CalculatePath(glm::vec3(-6, 0, 0), glm::vec3(6, 0, 0), path));
    EXPECT_NEAR(path.Length(), 12.0f, 0.1f);
    EXPECT_TRUE(a.IsOnNavMesh());
}

TEST_F(NavAgents, CarvingObstacleMovedPastItsThresholdRebuilds) {
    SceneObject& rock = world.CreateObject("Rock");
    auto* obstacle = rock.AddComponent<NavObstacle>();
    obstacle->SetShape(NavObstacle::Shape::Cylinder);
    obstacle->SetRadius(1.0f);
    obstacle->SetCarving(true);
    obstacle->SetMoveThreshold(0.5f);
    world.Step(1.0 / 60);
    NavSystem& nav = NavSystem::Of(world);
    ASSERT_EQ(nav.CarveRebuilds(), 1);
    rock.GetTransform().SetPosition(glm::vec3(0.3f, 0, 0));
    world.Step(1.0 / 60);
    // A move of 0.3 is below the threshold of 0.5, so the hole stays where it was cut.
    EXPECT_EQ(nav.CarveRebuilds(), 1);
    rock.GetTransform().SetPosition(glm::vec3(5, 0, 0));
    world.Step(1.0 / 60);
    EXPECT_EQ(nav.CarveRebuilds(), 2);
    NavMeshHit hit;
    // The centre is now inside the hole, so a search of 3 finds the nearest point outside it,
    // while the search of 0.5 further down covers nothing but the hole.
    ASSERT_TRUE(nav.SamplePosition(glm::vec3(5, 0, 0), 3.0f, hit));
    EXPECT_GT(Flat(hit.Position, glm::vec3(5, 0, 0)), 0.8f); // the rim, give or take a voxel
    EXPECT_FALSE(nav.SamplePosition(glm::vec3(5, 0, 0), 0.5f, hit));
    ASSERT_TRUE(nav.SamplePosition(glm::vec3(0, 0, 0), 0.2f, hit)); // the old hole is walkable again
}

TEST_F(NavAgents, AMovedCarvingObstacleBlocksThePathOnceOnlyItsTilesAreRebuilt) {
    Ground(30.0f);
    NavSystem& nav = NavSystem::Of(world);
    SceneObject& wall = world.CreateObject("Wall");
    // The wall starts off to the side, where it does not touch the way from -6 to 6.
    wall.GetTransform().SetPosition(glm::vec3(22, 0, 0));
    auto* obstacle = wall.AddComponent<NavObstacle>();
    obstacle->SetSize(glm::vec3(1, 2, 16));
    obstacle->SetCarving(true);
    NavAgent& a = Agent("A", glm::vec3(-6, 0, 0));
    world.Step(1.0 / 60);
    const NavMesh* mesh = nav.ActiveMesh();
    ASSERT_TRUE(mesh);
    // With a single tile each rebuild would replace every polygon, and the check that distant
    // tiles survive would mean nothing.
    EXPECT_GT(mesh->TileCount(), 20);
    NavPath path;
    ASSERT_TRUE(nav.CalculatePath(glm::vec3(-6, 0, 0), glm::vec3(6, 0, 0), path));
    EXPECT_NEAR(path.Length(), 12.0f, 0.1f);

    // Polygons far from both places of the wall, and one where it will stand.
    NavMeshHit far, middle;
    // These references are taken before the wall moves and tested after the rebuild.
    ASSERT_TRUE(mesh->FindNearest(glm::vec3(-25, 0, -25), glm::vec3(1), far));
    ASSERT_TRUE(mesh->FindNearest(glm::vec3(0, 0, 0), glm::vec3(1), middle));

    wall.GetTransform().SetPosition(glm::vec3(0, 0, 0)); // across the way
    // The order is given after the wall has moved but before the step that recuts the mesh, so the
    // agent has to cope with ground that changes along its way.
    ASSERT_TRUE(a.SetDestination(glm::vec3(6, 0, 0)));
    world.Step(1.0 / 60);
    EXPECT_EQ(nav.ActiveMesh(), mesh) << "the same mesh, changed in place";
    ASSERT_TRUE(nav.CalculatePath(glm::vec3(-6, 0, 0), glm::vec3(6, 0, 0), path));
    // With the ends at z = -8 and 8, the way round is 2 * sqrt(36 + 64) = 20, less 0.5 for mesh
    // rounding.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(36.0f + 64.0f) - 0.5f); // round an end of the wall
    // A Detour reference carries a salt that changes when its tile is removed, so references into
    // a replaced tile stop being valid while those into other tiles still hold.
    EXPECT_FALSE(mesh->Detour()->isValidPolyRef(middle.Poly)) << "the wall's tiles were rebuilt";
    EXPECT_TRUE(mesh->Detour()->isValidPolyRef(far.Poly)) << "tiles away from the wall were not";
    NavMeshHit again;
    ASSERT_TRUE(mesh->FindNearest(glm::vec3(-25, 0, -25), glm::vec3(1), again));
    // The same place still gives the same reference, so that tile was not rebuilt into an equal
    // copy.
    EXPECT_EQ(again.Poly, far.Poly);

    // The agent on its way goes round the wall, never through it.
    bool crossed = false;
    for (int i = 0; i < 60 * 10; ++i) {
        world.Step(1.0 / 60);
        const glm::vec3 p = a.GetTransform().Position();
        crossed |= std::fabs(p.x) < 0.5f && std::fabs(p.z) < 8.0f;
    }
    EXPECT_FALSE(crossed);
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(6, 0, 0)), 0.2f);
    EXPECT_TRUE(a.IsOnNavMesh());
}

TEST_F(NavAgents, AgentsSteerRoundABlockingObstacle) {
    SceneObject& post = world.CreateObject("Post");
    auto* obstacle = post.AddComponent<NavObstacle>();
    obstacle->SetShape(NavObstacle::Shape::Cylinder);
    obstacle->SetRadius(1.0f);
    // Slightly off the centre line, so one side of the post is the shorter way.
    NavAgent& a = Agent("A", glm::vec3(-8, 0, 0.1f));
    a.SetAvoidanceQuality(4);
    ASSERT_TRUE(a.SetDestination(glm::vec3(8, 0, 0)));
    float closest = 100.0f;
    for (int i = 0; i < 60 * 10; ++i) {
        world.Step(1.0 / 60);
        closest = std::min(closest, Flat(a.GetTransform().Position(), glm::vec3(0)));
    }
    EXPECT_GT(closest, 1.3f); // obstacle 1 + agent 0.5, with a little give
    EXPECT_LT(Flat(a.GetTransform().Position(), glm::vec3(8, 0, 0)), 0.2f);
    EXPECT_LT(Flat(post.GetTransform().Position(), glm::vec3(0)), 1e-4f); // pushing it does not move it
    // Carving was not switched on, so the mesh has no hole here and the detour comes from steering
    // alone.
    EXPECT_EQ(NavSystem::Of(world).CarveRebuilds(), 0);
}

TEST_F(NavAgents, FourHundredAgentsStayOnTheArenaMesh) {
    Ground(100.0f, json::array({{{"shape", "box"}, {"center", {60, 0, 60}}, {"size", {10, 3, 10}}},
                                {{"shape", "box"}, {"center", {-60, 0, -50}}, {"size", {8, 3, 20}}}}));
    // A fixed seed gives the same destinations on each run.
    Random rng(7);
    std::vector<NavAgent*> agents;
    // The agents start on a 20 x 20 grid, 4 units apart, from -40 to 36 on both axes.
    for (int i = 0; i < 400; ++i) {
        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
        NavAgent& a = Agent(std::string("U").append(std::to_string(i)), glm::vec3(float(i % 20) * 4 - 40, 0, float(i / 20) * 4 - 40), 0.3f);
        a.SetAvoidanceQuality(3);
        agents.push_back(&a);
    }
    // Orders go out in a second loop, once the whole crowd has been placed.
    for (NavAgent* a : agents) {
        ASSERT_TRUE(a->IsOnNavMesh());
        ASSERT_TRUE(a->SetDestination(glm::vec3(rng.Range(-95.0f, 95.0f), 0, rng.Range(-95.0f, 95.0f))));
    }
    Run(3.0f);
    const NavMesh* mesh = NavSystem::Of(world).ActiveMesh();
    ASSERT_TRUE(mesh);
    int moved = 0;
    for (NavAgent* a : agents) {
        EXPECT_TRUE(a->IsOnNavMesh()) << a->GetObject().Name() << " " << a->GetTransform().Position().x << "," << a->GetTransform().Position().z;
        NavMeshHit hit;
        const glm::vec3 p = a->GetTransform().Position();
        // The agent's own flag is not enough: its position is also looked up on the mesh, within
        // 0.3 units.
        EXPECT_TRUE(mesh->SamplePosition(p, 0.3f, hit)) << p.x << "," << p.z;
        EXPECT_LE(std::max(std::fabs(p.x), std::fabs(p.z)), 100.0f);
        moved += glm::length(a->Velocity()) > 0.5f ? 1 : 0;
    }
    // Not all 400, since within 3 s some may have arrived or be held up by others.
    EXPECT_GT(moved, 300);
}

// The game's reach: a move order or a warp aimed off the mesh goes to the
// nearest mesh point within the distance it asks for (100 for units), and one
// with no mesh point that near is refused with the agent's orders unchanged.
struct ReachCase {
    const char* Name;
    glm::vec3 Target;
    float Search;      ///< world units
    bool Found;
    glm::vec3 Nearest; ///< expected snapped point, x and z (edge = 20 less the mesh's erosion)
};

TEST_F(NavAgents, DestinationsAndWarpsOffTheMeshReachTheNearestPointWithinTheSearch) {
    const float edge = 20.0f - NavBuildSettings{}.AgentRadius;
    // The ground ends at 20, so a target at x = 70 lies 50 units out: inside a search of 100 but
    // beyond the default range. At x = 150 it is 130 units out, too far even for 100.
    const ReachCase cases[] = {
        {"50 units east", {70, 0, 0}, 100.0f, true, {edge, 0, 0}},
        {"45 units south", {3, 0, -65}, 100.0f, true, {3, 0, -edge}},
        {"past the corner", {60, 0, 60}, 100.0f, true, {edge, 0, edge}},
        {"50 units east, default search", {70, 0, 0}, NavAgent::DestinationRange, false, {}},
        {"130 units east", {150, 0, 0}, 100.0f, false, {}},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.Name);
        NavAgent& a = Agent(std::string("A ") + c.Name, glm::vec3(0, 0, 0), 0.4f);
        ASSERT_TRUE(a.SetDestination(glm::vec3(-5, 0, 0))); // earlier orders
        EXPECT_EQ(a.SetDestination(c.Target, c.Search), c.Found);
        // NearestPointOr has to agree with the point the agent accepted, and to hand the target
        // back when nothing is near enough.
        EXPECT_EQ(NavSystem::NearestPointOr(c.Target, c.Search).x, c.Found ? a.Destination().x : c.Target.x);
        if (!c.Found) {
            EXPECT_LT(Flat(a.Destination(), glm::vec3(-5, 0, 0)), 0.05f); // refused: still heading west
            EXPECT_EQ(NavSystem::NearestPointOr(c.Target, c.Search), c.Target);
        } else {
            EXPECT_LT(Flat(a.Destination(), c.Nearest), 0.35f);
            // The longest walk is to the corner, at most 28.3 units or about 7 s.
            Run(9.0f);
            // Into a corner, avoidance keeps the agent's radius from both edges.
            EXPECT_LT(Flat(a.GetTransform().Position(), a.Destination()), 0.4f);
            EXPECT_TRUE(a.IsOnNavMesh());
        }

        // A second agent, so the warp is tested from a known place. At (1, 1) it is 1.4 units from
        // the origin, more than the two radii of 0.4 together, so the agents do not push each
        // other there.
        NavAgent& w = Agent(std::string("W ") + c.Name, glm::vec3(1, 0, 1), 0.4f);
        EXPECT_EQ(w.Warp(c.Target, c.Search), c.Found);
        if (c.Found) {
            EXPECT_LT(Flat(w.GetTransform().Position(), c.Nearest), 0.35f);
            EXPECT_TRUE(w.IsOnNavMesh());
        } else {
            EXPECT_LT(Flat(w.GetTransform().Position(), glm::vec3(1, 0, 1)), 0.05f);
        }
        // Removed at once, because the next case puts its agents in the same two places.
        world.DestroyImmediate(a.GetObject());
        world.DestroyImmediate(w.GetObject());
    }
}

TEST(NavReach, NearestPointOrGivesTheSourceWithoutAMesh) {
    World world;
    const glm::vec3 p(3, 1, 4);
    // With no ground to search, the point comes back unchanged, height included.
    EXPECT_EQ(NavSystem::NearestPointOr(p, 100.0f), p);
}

TEST(NavScenes, BadSceneDataIsReportedOnceWithTheScene) {
    // Declared before the world, so it is destroyed after it and captures errors for the world's
    // whole life.
    LogCapture log(LogLevel::Error);
    World world;
    Scene& scene = world.CreateScene("Broken", "Scenes/Broken");
    world.SetActiveScene(scene);
    // The negative second size makes the ground entry invalid; index 0 is the one the error has to
    // name.
    scene.Data()["ground"] = json::array({{{"shape", "quad"}, {"size", {10, -1}}}});
    SceneObject& o = world.CreateObject("A");
    auto* a = o.AddComponent<NavAgent>();
    world.Step(1.0 / 60);
    // A second step gives a failed build the chance to report itself again, which the count below
    // would show.
    world.Step(1.0 / 60);
    EXPECT_FALSE(a->IsOnNavMesh());
    int reports = 0;
    for (const auto& m : log.Messages()) reports += m.Text.find("Scenes/Broken") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains("ground[0]: size must be positive"));
}

TEST(NavScenes, AgentsUseTheirOwnScenesMeshAndTheSystemEndsWithItsWorld) {
    {
        World world;
        Scene& home = world.ActiveScene();
        home.Data()["ground"] = json::array({Quad(10.0f)});
        Scene& far = world.CreateScene("Far");
        far.Data()["ground"] = json::array({json{{"shape", "quad"}, {"center", {100, 0, 0}}, {"size", {20, 20}}}});
        SceneObject& o = world.CreateObject("A");
        // The object changes scene before the agent is added, since the agent takes the mesh of
        // the scene its object belongs to. That ground spans x from 90 to 110.
        world.MoveToScene(o, far);
        o.GetTransform().SetPosition(glm::vec3(100, 0, 0));
        auto* a = o.AddComponent<NavAgent>();
        EXPECT_TRUE(a->IsOnNavMesh());
        EXPECT_TRUE(a->SetDestination(glm::vec3(105, 0, 5)));
        // Passes if the order is refused, and also if it is accepted with a destination on the far
        // ground. What must not happen is a destination on the home scene's mesh.
        EXPECT_FALSE(a->SetDestination(glm::vec3(0, 0, 0)) && a->Destination().x < 50.0f);
        // Its scene unloaded, nothing is left behind in the system.
        world.UnloadScene(far);
        world.Step(1.0 / 60);
        EXPECT_EQ(NavSystem::Of(world).AgentCount(), 0u);
        // The system belongs to the world, so it outlives the scene and its agents.
        EXPECT_TRUE(NavSystem::Find(world));
    }
    World again;
    // A new world must not find the system of the one that has just ended, even if it happens to
    // occupy the same memory.
    EXPECT_EQ(NavSystem::Find(again), nullptr);
}

} // namespace
} // namespace wh
