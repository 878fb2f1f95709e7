#pragma once
// One Detour crowd over one navigation mesh: a fixed pool of agent slots,
// the four avoidance settings behind the quality levels 1..4, and stand-in
// agents for obstacles that block without carving. The pool grows by
// rebuilding, which hands every slot back; the owner re-adds its agents.
#include <memory>

#include <glm/glm.hpp>

#include "engine/nav/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace wh {

class NavCrowd {
public:
    static constexpr int InitialCapacity = 512;  ///< agent slots before the first growth
    static constexpr int MaxCapacity = 8192;     ///< the crowd never grows past this
    static constexpr float MaxAgentRadius = 3.0f; ///< world units; larger radii are clamped
    static constexpr int QualityLevels = 5;      ///< avoidance quality 0 (none) .. 4 (high)

    NavCrowd(std::shared_ptr<const NavMesh> mesh, int capacity = InitialCapacity);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool Valid() const { return Crowd_ != nullptr; }
    const NavMesh& Mesh() const { return *Mesh_; }
    const std::shared_ptr<const NavMesh>& SharedMesh() const { return Mesh_; }
    int Capacity() const { return Capacity_; }
    int Count() const { return Count_; }
    bool Full() const { return Count_ >= Capacity_; }

    /// Adds an agent at `position` (already on the mesh); its slot, or -1.
    int Add(const glm::vec3& position, const dtCrowdAgentParams& params);
    void Remove(int slot);
    /// Drops every agent and starts over on `mesh` with room for `capacity`.
    void Reset(std::shared_ptr<const NavMesh> mesh, int capacity);

    dtCrowd& Detour() const { return *Crowd_; }
    dtCrowdAgent* Agent(int slot) const;
    void Update(float dt);

    /// Parameters for an agent. A `standing` one (no destination, stopped or
    /// arrived) plans no avoidance and follows no path; it only looks for the
    /// agents close enough to push it aside.
    static dtCrowdAgentParams AgentParams(float radius, float height, float speed, float acceleration, int quality,
                                          bool standing = false);
    /// Parameters for a stand-in that only others steer around.
    static dtCrowdAgentParams StaticParams(float radius, float height);

private:
    void Init();
    std::shared_ptr<const NavMesh> Mesh_;
    dtCrowd* Crowd_ = nullptr;
    int Capacity_ = 0;
    int Count_ = 0;
};

} // namespace wh
