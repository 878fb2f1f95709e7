#pragma once
// A navigation mesh built with Recast from a NavBuildInput, and the Detour
// queries the game asks of it: the nearest mesh point within a distance and
// the path between two points.
//
// The mesh is tiled, and Detour's tile cache keeps each tile's walkable
// layers, so an obstacle carved at run time (a prop that falls or moves)
// rebuilds only the tiles its shape touches: a fraction of a millisecond per
// tile instead of the whole mesh. The scene's own obstacles are cut in when
// the tiles are first built. Polygons of a rebuilt tile get new references;
// the crowd moves its agents onto the new ones by itself.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavBuildInput.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;

namespace wh {

/// Polygon flag every walkable polygon carries; queries include it.
constexpr std::uint16_t NavWalkableFlag = 0x01;

struct NavMeshHit {
    glm::vec3 Position{0.0f}; ///< nearest point on the mesh
    float Distance = 0.0f;    ///< world units from the query point
    std::uint32_t Poly = 0;   ///< Detour polygon reference, 0 when nothing was hit
};

enum class NavPathStatus : std::uint8_t {
    Complete, ///< reaches the requested end
    Partial,  ///< ends at the reachable point nearest to it
    Invalid,  ///< no start or end on the mesh
};

struct NavPath {
    NavPathStatus Status = NavPathStatus::Invalid;
    std::vector<glm::vec3> Corners; ///< start, turning points, end (on the mesh)

    float Length() const;
};

class NavMesh {
public:
    static constexpr int MaxPathPolys = 1024; ///< polygons a path query may cross
    static constexpr int MaxGridCells = 4096; ///< voxels per side; larger grounds need a larger cell size
    static constexpr int TileCells = 48;      ///< voxels per tile side (9.6 world units at the default cell size)
    static constexpr int MaxObstacles = 1024; ///< carved obstacles at once

    /// Builds the mesh; null with the reason in `error` when the input has no
    /// ground, is too large for the cell size, or Recast/Detour fail.
    static std::shared_ptr<NavMesh> Build(const NavBuildInput& input, std::string& error);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Nearest mesh point within `maxDistance` (world units, a sphere) of
    /// `source`. False when there is none.
    bool SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit) const;
    /// Nearest mesh point inside the box `source` ± `halfExtents`.
    bool FindNearest(const glm::vec3& source, const glm::vec3& halfExtents, NavMeshHit& hit) const;
    /// Path over the mesh. Start and end are snapped to the mesh within
    /// `snap` world units. False (status Invalid) when either has no mesh near.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path, float snap = 2.0f) const;

    // ---- carving at run time
    /// Cuts `shape` (a box or a cylinder, kept the agent radius clear like the
    /// scene's own obstacles) out of the mesh at the next UpdateObstacles. Its
    /// id, or 0 when the shape is bad or MaxObstacles are carved already.
    std::uint32_t AddObstacle(const NavShape& shape);
    /// Gives back what obstacle `id` cut, at the next UpdateObstacles.
    void RemoveObstacle(std::uint32_t id);
    /// Rebuilds the tiles the added and removed obstacles touch. False when
    /// nothing was waiting.
    bool UpdateObstacles();
    int TileCount() const;

    const NavBuildInput& Input() const { return Input_; }
    int PolyCount() const;
    glm::vec3 BoundsMin() const { return BoundsMin_; }
    glm::vec3 BoundsMax() const { return BoundsMax_; }

    dtNavMesh* Detour() const { return Mesh_; }
    const dtQueryFilter& Filter() const { return *Filter_; }

private:
    struct TileCacheParts; ///< the tile cache's allocator, compressor and mesh processing
    NavMesh();
    NavBuildInput Input_;
    dtNavMesh* Mesh_ = nullptr;
    dtNavMeshQuery* Query_ = nullptr; ///< main thread only
    std::unique_ptr<dtQueryFilter> Filter_;
    std::unique_ptr<TileCacheParts> Parts_;
    dtTileCache* Cache_ = nullptr;
    int TilesX_ = 0, TilesZ_ = 0;
    bool Pending_ = false; ///< obstacle changes not yet applied
    std::map<std::uint32_t, std::vector<std::uint32_t>> Obstacles_; ///< our id -> the tile cache's obstacles
    std::uint32_t NextObstacle_ = 1;
    bool AddCacheObstacle(const NavShape& shape, std::vector<std::uint32_t>& refs);
    glm::vec3 BoundsMin_{0.0f}, BoundsMax_{0.0f};
};

} // namespace wh
