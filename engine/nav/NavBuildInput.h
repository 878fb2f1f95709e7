#pragma once
// What a navigation mesh is built from: the walkable ground of a scene, the
// obstacles that cut holes into it, and the agent size the mesh is eroded for.
//
// A scene file carries these as three optional sections of its data:
//
//   "ground": [                                  walkable surfaces (array, or one object)
//     {"shape": "quad", "center": [x, y, z], "size": [sx, sz], "yaw": deg},
//     {"shape": "box",  "center": [x, y, z], "size": [sx, sy, sz], "yaw": deg}
//   ],
//   "obstacles": [                               always carved out of the mesh
//     {"shape": "box",      "center": [x, y, z], "size": [sx, sy, sz], "yaw": deg},
//     {"shape": "cylinder", "center": [x, y, z], "radius": r, "height": h}
//   ],
//   "navigation": {                              optional build settings (defaults below)
//     "cellSize": 0.2, "cellHeight": 0.2, "agentRadius": 0.4, "agentHeight": 2,
//     "agentClimb": 0.5, "agentSlope": 45
//   }
//
// "center" of a quad is the surface itself; of a box or cylinder the middle
// of its base (so a box with center y = 0 stands on the ground). "yaw" turns
// the shape about +Y, positive clockwise seen from above, like Transform's
// Euler Y. A shape without "shape" is a box. A quad's "size" may also be
// given as three numbers, the middle one ignored.
#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace wh {

enum class NavShapeKind { Quad, Box, Cylinder };

/// One piece of walkable ground or one obstacle.
struct NavShape {
    NavShapeKind Kind = NavShapeKind::Box;
    glm::vec3 Center{0.0f}; ///< world units; middle of the base (quad: the surface)
    glm::vec3 Size{1.0f};   ///< world units, > 0; box extents (quad: x and z; cylinder: 2r, h, 2r)
    float Yaw = 0.0f;       ///< degrees about +Y (ignored for cylinders)

    static NavShape Box(glm::vec3 baseCenter, glm::vec3 size, float yaw = 0.0f);
    static NavShape Quad(glm::vec3 center, glm::vec2 size, float yaw = 0.0f);
    static NavShape Cylinder(glm::vec3 baseCenter, float radius, float height);

    float Radius() const { return Size.x * 0.5f; } ///< cylinder radius
    /// Corners of the footprint in the x-z plane (4 points, y = Center.y).
    void Footprint(glm::vec3 out[4]) const;
};

struct NavBuildSettings {
    float CellSize = 0.2f;    ///< world units per voxel in x and z, 0.05..5; the agent radius rounds up to whole cells
    float CellHeight = 0.2f;  ///< world units per voxel in y, 0.05..5
    /// World units the mesh keeps from walls and obstacles, 0..10. One mesh and
    /// one crowd serve every agent (so all of them avoid each other), so the
    /// mesh is eroded for the smallest agent: 0.4, the smallest unit radius the
    /// battle uses (two cells of the default size). A larger agent's centre may
    /// come up to this close to a wall; its radius beyond that overlaps the wall.
    float AgentRadius = 0.4f;
    float AgentHeight = 2.0f; ///< world units of headroom an agent needs, > 0, <= 50
    float AgentClimb = 0.5f;  ///< world units of step an agent can climb, 0..10
    float AgentSlope = 45.0f; ///< degrees of the steepest walkable slope, 0..89
};

struct NavBuildInput {
    static constexpr std::size_t MaxShapes = 4096; ///< per list, bounds what a scene file may ask for
    static constexpr float MaxCoordinate = 100000.0f; ///< world units, |x|, |y|, |z|
    static constexpr float MaxExtent = 20000.0f;      ///< world units, largest shape size

    std::vector<NavShape> Ground;
    std::vector<NavShape> Obstacles;
    NavBuildSettings Settings;

    bool Empty() const { return Ground.empty(); }
    /// A string that is equal for equal inputs (cache key).
    std::string Key() const;

    /// Fills `out` from a scene's data sections. Returns false, with the
    /// reason in `error` ("ground[2]: size must be positive"), when a section
    /// is malformed; `out` is then left empty. Absent sections are fine.
    static bool FromSceneData(const nlohmann::json& data, NavBuildInput& out, std::string& error);
    /// One shape as written in a scene file (see above).
    static bool ReadShape(const nlohmann::json& node, bool ground, NavShape& out, std::string& error);
};

} // namespace wh
