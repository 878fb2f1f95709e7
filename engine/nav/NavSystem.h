#pragma once
// Navigation of one World: the mesh of each loaded scene (built from the
// scene's "ground" and "obstacles" data on first use), one Detour crowd per
// mesh, the agents and obstacles, and the frame hook that advances them.
//
// An agent uses the mesh of its own scene when that scene has ground, else
// the active scene's. Agents advance in registration order (first enable).
// A service of its World: it ends with the World.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnableOrderList.h"
#include "engine/core/World.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace wh {

class NavAgent;
class NavObstacle;
class Scene;
class SceneObject;

class NavSystem : public WorldService {
public:
    explicit NavSystem(World& world);
    /// The system of `world`, created (and hooked into its frame) on first use.
    static NavSystem& Of(World& world);
    static NavSystem* Find(const World& world);

    // ---- meshes
    /// Builds the scene's mesh now (scene loading calls this). False when
    /// the scene has no ground or its data is bad (reported once, with the
    /// scene's path and the reason).
    bool Prepare(Scene& scene);
    /// Forgets a scene's mesh after its data changed; it is rebuilt on next use.
    void Invalidate(Scene& scene);
    /// The scene's current mesh (with carving obstacles), or null.
    const NavMesh* MeshOf(Scene& scene);
    /// The active scene's mesh, else the first loaded scene's; null when none.
    const NavMesh* ActiveMesh();

    // ---- queries on the active mesh
    bool SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit);
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path);
    /// The same on World::Current(); false when there is no world or mesh.
    static bool Sample(const glm::vec3& source, float maxDistance, NavMeshHit& hit);
    static bool Path(const glm::vec3& from, const glm::vec3& to, NavPath& path);
    /// The nearest mesh point within `within` world units of `source`, else
    /// `source` itself (also without a world or a mesh): where a spawned
    /// soldier stands and where a move order or a warp is aimed.
    static glm::vec3 NearestPointOr(const glm::vec3& source, float within);

    // ---- the frame
    /// Advances every agent by `dt` seconds (the navigation hook calls it
    /// with the frame's scaled delta).
    void Update(float dt);
    std::size_t AgentCount() const { return Agents_.Size(); }
    /// Navigation phases that rebuilt tiles for carving obstacles so far (for diagnostics).
    int CarveRebuilds() const { return CarveRebuilds_; }

    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

private:
    friend class NavAgent;
    friend class NavObstacle;
    struct SceneNav {
        Scene* Target = nullptr;
        std::uint32_t SceneId = 0;
        std::shared_ptr<NavMesh> Mesh;  ///< the scene's own (carving changes it)
        std::unique_ptr<NavCrowd> Crowd;
        bool CarveDirty = false;        ///< obstacles added or removed, tiles not yet rebuilt
    };

    SceneNav* NavOf(Scene& scene);
    SceneNav* NavFor(const SceneObject& object);
    SceneNav* NavById(std::uint32_t sceneId);
    void DropStaleScenes();

    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    /// Puts the agent on the mesh point nearest its object within `range`.
    bool Place(NavAgent& agent, float range = 2.0f);
    void Detach(NavAgent& agent);
    void Register(NavObstacle& obstacle);
    void Unregister(NavObstacle& obstacle);
    void PlaceObstacle(NavObstacle& obstacle);
    void DetachObstacle(NavObstacle& obstacle);
    void ObstacleChanged(NavObstacle& obstacle);
    void Carve(NavObstacle& obstacle);
    /// Restarts the crowd of `nav` with room for `capacity` and puts its agents back.
    void RestartCrowd(SceneNav& nav, int capacity);
    void Advance(NavAgent& agent, float dt);

    World* World_;
    int HookToken_ = 0;
    std::vector<std::unique_ptr<SceneNav>> Scenes_;
    std::vector<std::uint32_t> FailedScenes_; ///< reported once, not retried until invalidated
    EnableOrderList<NavAgent> Agents_;        ///< first-enable order
    EnableOrderList<NavObstacle> Obstacles_;  ///< first-enable order
    int CarveRebuilds_ = 0;
};

} // namespace wh
