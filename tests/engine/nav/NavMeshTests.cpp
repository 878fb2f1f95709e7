// Building navigation meshes from scene data, and the queries on them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavMesh.h"

namespace wh {
namespace {

using json = nlohmann::json;

// The ground is one flat square centred on the origin, and half is the distance from the centre to
// a side: Arena(20) makes a 40 by 40 quad with edges at plus and minus 20 in x and z. Settings
// keep their defaults, and the distances expected below build on those.
NavBuildInput Arena(float half, std::vector<NavShape> obstacles = {}) {
    NavBuildInput in;
    in.Ground.push_back(NavShape::Quad(glm::vec3(0.0f), glm::vec2(half * 2.0f)));
    in.Obstacles = std::move(obstacles);
    return in;
}

// EXPECT_TRUE records a failed build with its reason but does not stop the test, and the null
// pointer is still returned, so callers check the result with ASSERT_TRUE before using it. An
// ASSERT macro cannot stand here, as it needs a function that returns void.
std::shared_ptr<NavMesh> BuildOrFail(const NavBuildInput& in) {
    std::string error;
    auto mesh = NavMesh::Build(in, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

// ---------------------------------------------------------------- scene data

TEST(NavBuildInput, ReadsGroundObstaclesAndSettings) {
    // Three input forms meet here: a quad with a two-number size, an entry that names no shape,
    // and obstacles given as one object instead of an array.
    const json data = json::parse(R"({
        "ground": [{"shape": "quad", "center": [0, 0, 0], "size": [40, 30]},
                   {"center": [50, 0, 0], "size": [10, 1, 10], "yaw": 30}],
        "obstacles": {"shape": "cylinder", "center": [3, 0, 4], "radius": 1.5, "height": 2},
        "navigation": {"cellSize": 0.5, "agentRadius": 0.2}
    })");
    NavBuildInput in;
    std::string error;
    ASSERT_TRUE(NavBuildInput::FromSceneData(data, in, error)) << error;
    ASSERT_EQ(in.Ground.size(), 2u);
    EXPECT_EQ(in.Ground[0].Kind, NavShapeKind::Quad);
    // The two numbers of a quad's size are x and z; the height between them becomes 0.
    EXPECT_EQ(in.Ground[0].Size, glm::vec3(40, 0, 30));
    // An entry without a shape is read as a box.
    EXPECT_EQ(in.Ground[1].Kind, NavShapeKind::Box);
    EXPECT_FLOAT_EQ(in.Ground[1].Yaw, 30.0f);
    ASSERT_EQ(in.Obstacles.size(), 1u);
    EXPECT_EQ(in.Obstacles[0].Kind, NavShapeKind::Cylinder);
    EXPECT_FLOAT_EQ(in.Obstacles[0].Radius(), 1.5f);
    EXPECT_FLOAT_EQ(in.Settings.CellSize, 0.5f);
    EXPECT_FLOAT_EQ(in.Settings.AgentRadius, 0.2f);
    // The navigation section leaves this setting out, so it keeps the default of NavBuildSettings.
    EXPECT_FLOAT_EQ(in.Settings.AgentHeight, NavBuildSettings{}.AgentHeight);
}

TEST(NavBuildInput, ScenesWithoutSectionsGiveEmptyInput) {
    NavBuildInput in;
    std::string error;
    EXPECT_TRUE(NavBuildInput::FromSceneData(json::object(), in, error));
    EXPECT_TRUE(in.Empty());
    // A null document counts as a scene with no sections, not as an error.
    EXPECT_TRUE(NavBuildInput::FromSceneData(json(nullptr), in, error));
    EXPECT_TRUE(in.Empty());
}

TEST(NavBuildInput, RejectsMalformedSectionsWithTheirPlace) {
    // Fragment has to occur somewhere in the error text. It names the section and, for a list, the
    // zero-based index of the bad entry, so a scene author can find the place.
    struct Case {
        const char* Data;
        const char* Fragment;
    };
    // The shapes allowed depend on the section: a cylinder is refused as ground and a quad is
    // refused as an obstacle. In the row with two ground entries the empty first one passes, so
    // the error names ground[1].
    const Case cases[] = {
        {R"({"ground": 5})", "ground: must be an array"},
        {R"({"ground": [{"shape": "sphere"}]})", "ground[0]: unknown shape"},
        {R"({"ground": [{"shape": "cylinder"}]})", "ground[0]: unknown shape"},
        {R"({"obstacles": [{"shape": "quad"}]})", "obstacles[0]: unknown shape"},
        {R"({"ground": [{}, {"size": [1, -2, 1]}]})", "ground[1]: size must be positive"},
        {R"({"ground": [{"center": [0, "x", 0]}]})", "ground[0]: 'center' holds a bad number"},
        {R"({"ground": [{"center": [0, 0]}]})", "ground[0]: 'center' must be three numbers"},
        {R"({"ground": [{"size": [1e9, 1, 1]}]})", "ground[0]: 'size' holds a bad number"},
        {R"({"obstacles": [{"shape": "cylinder", "radius": "big"}]})", "obstacles[0]: 'radius' must be a number"},
        {R"({"navigation": {"cellSize": 0}})", "navigation: a setting is out of range"},
        {R"({"navigation": []})", "navigation: must be an object"},
    };
    for (const Case& c : cases) {
        NavBuildInput in;
        // The input starts with one shape in it, so that Empty() after the failure shows that a
        // refused scene clears what was there, rather than that nothing was ever added.
        in.Ground.push_back(NavShape::Quad(glm::vec3(0.0f), glm::vec2(1.0f)));
        std::string error;
        EXPECT_FALSE(NavBuildInput::FromSceneData(json::parse(c.Data), in, error)) << c.Data;
        EXPECT_NE(error.find(c.Fragment), std::string::npos) << c.Data << " gave: " << error;
        EXPECT_TRUE(in.Empty()) << c.Data;
    }
}

TEST(NavBuildInput, BoundsTheNumberOfShapes) {
    json data;
    data["obstacles"] = json::array();
    // The loop runs up to and including MaxShapes, which leaves the array exactly one entry over
    // the limit.
    for (std::size_t i = 0; i <= NavBuildInput::MaxShapes; ++i) data["obstacles"].push_back(json::object());
    NavBuildInput in;
    std::string error;
    EXPECT_FALSE(NavBuildInput::FromSceneData(data, in, error));
    EXPECT_NE(error.find("more than"), std::string::npos);
}

TEST(NavBuildInput, KeyDiffersWhenAnyShapeDiffers) {
    const NavBuildInput a = Arena(10.0f, {NavShape::Box(glm::vec3(1, 0, 0), glm::vec3(2))});
    NavBuildInput b = a;
    EXPECT_EQ(a.Key(), b.Key());
    // A shift of 0.001 is far smaller than a grid cell, yet the key has to tell the two inputs
    // apart. A key made from rounded positions would fail here.
    b.Obstacles[0].Center.x = 1.001f;
    EXPECT_NE(a.Key(), b.Key());
    NavBuildInput c = a;
    // Settings belong to the key as well as shapes, because the same ground eroded by another
    // radius gives another mesh.
    c.Settings.AgentRadius = 0.31f;
    EXPECT_NE(a.Key(), c.Key());
}

// ---------------------------------------------------------------- building

TEST(NavMesh, BuildFailsWithAReason) {
    std::string error;
    // A failed build returns a null pointer and puts the reason in error.
    EXPECT_FALSE(NavMesh::Build(NavBuildInput{}, error));
    EXPECT_NE(error.find("no walkable ground"), std::string::npos);

    NavBuildInput huge = Arena(5000.0f); // 33000 cells a side at 0.3
    // Cleared so that the text checked next can only come from the call that follows.
    error.clear();
    EXPECT_FALSE(NavMesh::Build(huge, error));
    EXPECT_NE(error.find("raise the cell size"), std::string::npos) << error;

    // Ground covered entirely by an obstacle leaves nothing to walk on.
    NavBuildInput covered = Arena(5.0f, {NavShape::Box(glm::vec3(0.0f), glm::vec3(12, 3, 12))});
    error.clear();
    EXPECT_FALSE(NavMesh::Build(covered, error));
    EXPECT_FALSE(error.empty());
}

TEST(NavMesh, FlatGroundCoversItsAreaLessTheAgentRadius) {
    auto mesh = BuildOrFail(Arena(20.0f));
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->PolyCount(), 0);
    // Eroded by the agent radius (0.4, two whole cells) along every edge, give
    // or take the cell the ground's own edge falls in.
    const float r = mesh->Input().Settings.AgentRadius;
    EXPECT_FLOAT_EQ(r, 0.4f);
    // Whether the mesh lies under a point (the mesh floats up to a cell above the ground).
    auto covered = [&](const glm::vec3& p) {
        // SamplePosition alone would also succeed for a point just off the mesh, as it searches up
        // to 0.5 away. Asking for a hit within 0.02 in x and z means the mesh lies straight under
        // or over the point; the height is left out of the comparison.
        NavMeshHit hit;
        return mesh->SamplePosition(p, 0.5f, hit) && glm::distance(glm::vec2(hit.Position.x, hit.Position.z),
                                                                  glm::vec2(p.x, p.z)) < 0.02f;
    };
    for (const glm::vec3 inward : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        // The first term is the middle of one side, and swapping x and z of inward gives the
        // direction along that side. For inward (1, 0, 0) the point is (-20, 0, 3), three units
        // away from the middle.
        const glm::vec3 edge = -inward * 20.0f + glm::vec3(inward.z, 0, inward.x) * 3.0f;
        // With a radius of 0.4 and a cell of 0.3, this probe lies 0.75 inside the edge and must be
        // covered. The next one lies only 0.25 inside, within the eroded strip, and must not be.
        EXPECT_TRUE(covered(edge + inward * (r + mesh->Input().Settings.CellSize + 0.05f))) << edge.x << "," << edge.z;
        EXPECT_FALSE(covered(edge + inward * (r - 0.15f))) << edge.x << "," << edge.z;
    }
}

// ---------------------------------------------------------------- sampling

TEST(NavMesh, SamplePositionFindsTheNearestPointWithinTheDistance) {
    auto mesh = BuildOrFail(Arena(20.0f, {NavShape::Cylinder(glm::vec3(10, 0, 10), 2.0f, 2.0f)}));
    ASSERT_TRUE(mesh);
    NavMeshHit hit;

    ASSERT_TRUE(mesh->SamplePosition(glm::vec3(3, 0.5f, -4), 1.0f, hit));
    EXPECT_NEAR(hit.Position.x, 3.0f, 0.05f);
    EXPECT_NEAR(hit.Position.y, 0.0f, 0.25f);
    EXPECT_NEAR(hit.Position.z, -4.0f, 0.05f);
    // Poly is 0 when nothing was found, so a real hit has to carry another value.
    EXPECT_NE(hit.Poly, 0u);

    // Beyond the edge at x = 20: the nearest point lies on the edge.
    ASSERT_TRUE(mesh->SamplePosition(glm::vec3(30, 0, 5), 15.0f, hit));
    // The eroded edge is near 20 - 0.4 = 19.6, about 10.4 from the query point. That is why a
    // search of 15 finds it and the search of 5 further down does not.
    EXPECT_NEAR(hit.Position.x, 20.0f - mesh->Input().Settings.AgentRadius, 0.4f);
    EXPECT_NEAR(hit.Position.z, 5.0f, 0.4f);
    // Distance may include the height of the mesh above the ground, but 0.25 up over 10.4 across
    // adds only about 0.003, well within the tolerance.
    EXPECT_NEAR(hit.Distance, 30.0f - hit.Position.x, 0.01f);
    // The same hit is passed again, so the zero Poly after it shows that a failed query wipes the
    // earlier result.
    EXPECT_FALSE(mesh->SamplePosition(glm::vec3(30, 0, 5), 5.0f, hit));
    EXPECT_EQ(hit.Poly, 0u);

    // Inside a carved obstacle: the nearest point is on its rim.
    ASSERT_TRUE(mesh->SamplePosition(glm::vec3(10, 0, 10), 4.0f, hit));
    // The cut reaches the cylinder's radius plus the agent's, 2.0 + 0.4 = 2.4 from the axis. The
    // limits 1.9 and 2.9 leave half a unit either way for the grid.
    const float fromAxis = glm::distance(glm::vec2(hit.Position.x, hit.Position.z), glm::vec2(10, 10));
    EXPECT_GT(fromAxis, 1.9f);
    EXPECT_LT(fromAxis, 2.9f);
}

TEST(NavMesh, SamplePositionRejectsBadQueries) {
    auto mesh = BuildOrFail(Arena(5.0f));
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    // The origin lies on this mesh, so here and in the infinite case below it is the distance
    // alone that makes the query fail.
    EXPECT_FALSE(mesh->SamplePosition(glm::vec3(0), -1.0f, hit));
    EXPECT_FALSE(mesh->SamplePosition(glm::vec3(NAN, 0, 0), 10.0f, hit));
    EXPECT_FALSE(mesh->SamplePosition(glm::vec3(0), INFINITY, hit));
}

// ---------------------------------------------------------------- paths

TEST(NavMesh, PathGoesRoundAWall) {
    // A wall across the middle, open at both ends.
    const NavShape wall = NavShape::Box(glm::vec3(0, 0, 0), glm::vec3(1, 2, 24));
    // The wall fills x from -0.5 to 0.5 and z from -12 to 12. The ground runs to 20, which leaves
    // a gap about 8 wide at both ends.
    auto mesh = BuildOrFail(Arena(20.0f, {wall}));
    ASSERT_TRUE(mesh);
    NavPath path;
    ASSERT_TRUE(mesh->CalculatePath(glm::vec3(-8, 0, 0), glm::vec3(8, 0, 0), path));
    EXPECT_EQ(path.Status, NavPathStatus::Complete);
    // Start, end and at least one turn: a straight line through the wall would have only two
    // corners.
    ASSERT_GE(path.Corners.size(), 3u);
    EXPECT_NEAR(path.Corners.front().x, -8.0f, 0.05f);
    EXPECT_NEAR(path.Corners.back().x, 8.0f, 0.05f);
    // Each half of the shortest way is the diagonal from 8 off the wall to its end 12 along, about
    // 14.42. Twice that less the slack is about 28.3, while the straight line would be 16.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(64.0f + 144.0f) - 0.5f); // round an end, not through
    for (const glm::vec3& c : path.Corners)
        EXPECT_FALSE(std::fabs(c.x) < 0.5f && std::fabs(c.z) < 12.0f) << c.x << "," << c.z;
}

TEST(NavMesh, PathToAnUnreachableIslandIsPartial) {
    NavBuildInput in = Arena(10.0f);
    // The second quad spans x from 25 to 35 and the first ends at 10, so no walkable ground joins
    // them.
    in.Ground.push_back(NavShape::Quad(glm::vec3(30, 0, 0), glm::vec2(10.0f)));
    auto mesh = BuildOrFail(in);
    ASSERT_TRUE(mesh);
    NavPath path;
    ASSERT_TRUE(mesh->CalculatePath(glm::vec3(0, 0, 0), glm::vec3(30, 0, 0), path));
    EXPECT_EQ(path.Status, NavPathStatus::Partial);
    // A partial path still returns true, but it stops on the ground it started from.
    EXPECT_LT(path.Corners.back().x, 10.0f);

    // This target is 70 beyond the edge, with no mesh near enough to aim for. The path object
    // still holds the partial result, so the empty corner list shows that failure clears it.
    EXPECT_FALSE(mesh->CalculatePath(glm::vec3(0, 0, 0), glm::vec3(0, 0, 80), path));
    EXPECT_EQ(path.Status, NavPathStatus::Invalid);
    EXPECT_TRUE(path.Corners.empty());
}

TEST(NavMesh, BoxGroundIsWalkableOnTop) {
    NavBuildInput in;
    // Center is the middle of the box's base, so a height of 1 puts the top at y = 1. Turned, the
    // half diagonal is 7.07; eroding 0.4 from both sides draws that corner in by about 0.57, to
    // 6.5 on the x axis. Unturned, the box would end at 5.
    in.Ground.push_back(NavShape::Box(glm::vec3(0, 0, 0), glm::vec3(10, 1, 10), 45.0f));
    auto mesh = BuildOrFail(in);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition(glm::vec3(0, 1, 0), 0.5f, hit));
    EXPECT_NEAR(hit.Position.y, 1.0f, 0.25f);
    // Turned 45 degrees, the box's corner reaches past x = 5 along the axis.
    EXPECT_TRUE(mesh->SamplePosition(glm::vec3(6.5f, 1, 0), 0.3f, hit));
}

} // namespace
} // namespace wh

namespace wh {
namespace {

// Carving at run time: each shape cuts where it stands (and its agent radius
// round it), leaves the ground beside it, and gives it back when removed.
struct CarveCase {
    const char* Name;
    NavShape Shape;
    // These points lose their ground after the update and get it back after the removal.
    std::vector<glm::vec3> Inside;
    // These points must stay covered while the obstacle stands, which catches a cut that is too
    // wide or turned the wrong way.
    std::vector<glm::vec3> Beside;
};

TEST(NavMeshCarving, ObstaclesCutTheirShapeAndGiveItBack) {
    // A box turned by 30 degrees has its long side along (sin, cos) in x and z. Six units along it
    // from x = -5 is (-2, 5.2), inside the box. The points beside it go two units along (cos,
    // -sin), across the box, so a turn in the opposite direction would fail.
    const float s30 = std::sin(glm::radians(30.0f)), c30 = std::cos(glm::radians(30.0f));
    const CarveCase cases[] = {
        {"square box", NavShape::Box({0, 0, 0}, {1, 2, 16}), {{0, 0, 0}, {0, 0, 7}, {0, 0, -7}}, {{2, 0, 0}, {-2, 0, 5}}},
        {"box turned 90", NavShape::Box({5, 0, 5}, {1, 2, 16}, 90.0f), {{5, 0, 5}, {12, 0, 5}}, {{5, 0, 7}, {5, 0, 3}}},
        {"box turned 30", NavShape::Box({-5, 0, 0}, {1, 2, 16}, 30.0f),
         {{-5, 0, 0}, {-5 + 6 * s30, 0, 6 * c30}, {-5 - 6 * s30, 0, -6 * c30}},
         {{-5 + 2 * c30, 0, -2 * s30}, {-5 - 2 * c30, 0, 2 * s30}}},
        {"cylinder", NavShape::Cylinder({10, 0, -10}, 2.0f, 2.0f), {{10, 0, -10}, {11.5f, 0, -10}}, {{13.5f, 0, -10}}},
    };
    for (const CarveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh mesh for each case keeps one shape's cut from reaching the next.
        auto mesh = BuildOrFail(Arena(30.0f));
        ASSERT_TRUE(mesh);
        // The listed inside points are about 0.9 from the rim of the cut, box half width 0.5 plus
        // agent radius 0.4, so a search of 0.3 cannot reach the ground around it.
        auto covered = [&](const glm::vec3& p) {
            NavMeshHit hit;
            return mesh->SamplePosition(p, 0.3f, hit);
        };
        // Adding only queues the shape and returns a non-zero id. The mesh stays whole until
        // UpdateObstacles runs, as the first loop checks.
        const std::uint32_t id = mesh->AddObstacle(c.Shape);
        ASSERT_NE(id, 0u);
        for (const glm::vec3& p : c.Inside) EXPECT_TRUE(covered(p)) << "not before the update " << p.x << "," << p.z;
        // The result tells whether there was work to do: true when a change was waiting, false on
        // the second call.
        EXPECT_TRUE(mesh->UpdateObstacles());
        EXPECT_FALSE(mesh->UpdateObstacles()) << "nothing left to do";
        for (const glm::vec3& p : c.Inside) EXPECT_FALSE(covered(p)) << "inside " << p.x << "," << p.z;
        for (const glm::vec3& p : c.Beside) EXPECT_TRUE(covered(p)) << "beside " << p.x << "," << p.z;
        // Removal waits for the next UpdateObstacles too, which is why that call reports work
        // again.
        mesh->RemoveObstacle(id);
        EXPECT_TRUE(mesh->UpdateObstacles());
        for (const glm::vec3& p : c.Inside) EXPECT_TRUE(covered(p)) << "given back " << p.x << "," << p.z;
    }
}

TEST(NavMeshCarving, MeshesOfTheSameGroundAreEqualAndApart) {
    // The second build of an input reuses the first's voxelised layers; it
    // must come out the same and share nothing the carving touches.
    auto first = BuildOrFail(Arena(25.0f));
    auto second = BuildOrFail(Arena(25.0f));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->PolyCount(), second->PolyCount());
    EXPECT_EQ(first->TileCount(), second->TileCount());
    NavPath a, b;
    ASSERT_TRUE(first->CalculatePath({-20, 0, -20}, {20, 0, 20}, a));
    ASSERT_TRUE(second->CalculatePath({-20, 0, -20}, {20, 0, 20}, b));
    ASSERT_EQ(a.Corners.size(), b.Corners.size());
    // Corners are compared exactly and not within a tolerance, as a reused build has to match the
    // first one float for float.
    for (std::size_t i = 0; i < a.Corners.size(); ++i) EXPECT_EQ(a.Corners[i], b.Corners[i]) << i;

    ASSERT_NE(first->AddObstacle(NavShape::Box({0, 0, 0}, {4, 2, 4})), 0u);
    EXPECT_TRUE(first->UpdateObstacles());
    NavMeshHit hit;
    EXPECT_FALSE(first->SamplePosition({0, 0, 0}, 0.3f, hit));
    EXPECT_TRUE(second->SamplePosition({0, 0, 0}, 0.3f, hit)) << "carving one mesh cut the other";

    // A scene obstacle is part of the input: the same ground with it is another mesh.
    auto walled = BuildOrFail(Arena(25.0f, {NavShape::Box({0, 0, 0}, {4, 2, 4})}));
    ASSERT_TRUE(walled);
    EXPECT_FALSE(walled->SamplePosition({0, 0, 0}, 0.3f, hit));
    // Built after both the run-time cut in the first mesh and the walled input, this shows that
    // neither got into the layers reused for plain ground.
    auto again = BuildOrFail(Arena(25.0f));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->SamplePosition({0, 0, 0}, 0.3f, hit));
}

} // namespace
} // namespace wh
