#pragma once
// A navigation mesh built with Recast from a NavBuildInput, and the Detour
// queries the game asks of it: the nearest mesh point within a distance and
// the path between two points. Immutable once built, so one mesh may serve
// every world that loads the same ground.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavBuildInput.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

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
    static constexpr int MaxPathPolys = 512;  ///< polygons a path query may cross
    static constexpr int MaxGridCells = 4096; ///< voxels per side; larger grounds need a larger cell size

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

    const NavBuildInput& Input() const { return Input_; }
    int PolyCount() const { return PolyCount_; }
    glm::vec3 BoundsMin() const { return BoundsMin_; }
    glm::vec3 BoundsMax() const { return BoundsMax_; }

    dtNavMesh* Detour() const { return Mesh_; }
    const dtQueryFilter& Filter() const { return *Filter_; }

private:
    NavMesh();
    NavBuildInput Input_;
    dtNavMesh* Mesh_ = nullptr;
    dtNavMeshQuery* Query_ = nullptr; ///< main thread only
    std::unique_ptr<dtQueryFilter> Filter_;
    int PolyCount_ = 0;
    glm::vec3 BoundsMin_{0.0f}, BoundsMax_{0.0f};
};

} // namespace wh
