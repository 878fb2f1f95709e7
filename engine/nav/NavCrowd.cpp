/*
 * Owns a Detour crowd bound to one navigation mesh and turns the engine's agent settings into
 * Detour parameters. Init builds the crowd for both the constructor and Reset; if there is no mesh
 * or Detour fails, no crowd is kept, and then Add returns -1, Agent returns null and Update does
 * nothing. Count_ follows the active slots, so agents have to be added and removed through Add and
 * Remove.
 */
#include "engine/nav/NavCrowd.h"

#include <algorithm>
#include <cstring>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

namespace wh {

namespace {

/// Low, medium, good and high: the sampling grids of quality levels 1..4.
dtObstacleAvoidanceParams AvoidanceLevel(int level) {
    // The samples per agent are about adaptiveDivs times adaptiveRings times adaptiveDepth:
    // roughly 10, 20, 42 and 63 for levels 1 to 4. The weights are shared, so levels differ in
    // fineness and cost alone.
    dtObstacleAvoidanceParams p;
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = level >= 3 ? 7 : 5;
    p.adaptiveRings = level >= 4 ? 3 : 2;
    p.adaptiveDepth = static_cast<unsigned char>(level <= 1 ? 1 : level == 2 ? 2 : 3);
    return p;
}

} // namespace

NavCrowd::NavCrowd(std::shared_ptr<const NavMesh> mesh, int capacity) : Mesh_(std::move(mesh)) {
    Capacity_ = std::clamp(capacity, 1, MaxCapacity);
    Init();
}

// The crowd is freed before the member Mesh_ is released, since it points into that mesh.
NavCrowd::~NavCrowd() { dtFreeCrowd(Crowd_); }

void NavCrowd::Init() {
    dtFreeCrowd(Crowd_);
    Crowd_ = nullptr;
    Count_ = 0;
    if (!Mesh_ || !Mesh_->Detour()) return;
    dtCrowd* crowd = dtAllocCrowd();
    if (!crowd || !crowd->init(Capacity_, MaxAgentRadius, Mesh_->Detour())) {
        dtFreeCrowd(crowd);
        return;
    }
    for (int level = 1; level < QualityLevels; ++level) {
        const dtObstacleAvoidanceParams p = AvoidanceLevel(level);
        // Level 1 sits at index 0, matching the quality - 1 that AgentParams stores.
        crowd->setObstacleAvoidanceParams(level - 1, &p);
    }
    // Filter 0 is the one AgentParams selects with queryFilterType.
    dtQueryFilter* filter = crowd->getEditableFilter(0);
    filter->setIncludeFlags(NavWalkableFlag);
    filter->setExcludeFlags(0);
    Crowd_ = crowd;
}

void NavCrowd::Reset(std::shared_ptr<const NavMesh> mesh, int capacity) {
    Mesh_ = std::move(mesh);
    Capacity_ = std::clamp(capacity, 1, MaxCapacity);
    Init();
}

int NavCrowd::Add(const glm::vec3& position, const dtCrowdAgentParams& params) {
    if (!Crowd_ || Full()) return -1;
    const float pos[3] = {position.x, position.y, position.z};
    const int slot = Crowd_->addAgent(pos, &params);
    if (slot >= 0) ++Count_;
    return slot;
}

void NavCrowd::Remove(int slot) {
    if (!Crowd_ || slot < 0 || slot >= Capacity_) return;
    // An inactive slot is skipped so that a second Remove cannot lower Count_ twice.
    if (!Crowd_->getAgent(slot)->active) return;
    Crowd_->removeAgent(slot);
    --Count_;
}

dtCrowdAgent* NavCrowd::Agent(int slot) const {
    if (!Crowd_ || slot < 0 || slot >= Capacity_) return nullptr;
    dtCrowdAgent* ag = Crowd_->getEditableAgent(slot);
    return ag && ag->active ? ag : nullptr;
}

void NavCrowd::Update(float dt) {
    if (Crowd_ && Count_ > 0 && dt > 0.0f) Crowd_->update(dt, nullptr);
}

dtCrowdAgentParams NavCrowd::AgentParams(float radius, float height, float speed, float acceleration, int quality,
                                         bool standing) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof p);
    // Held to the largest radius the crowd was initialised for.
    p.radius = std::clamp(radius, 0.01f, MaxAgentRadius);
    p.height = std::max(height, 0.01f);
    p.maxSpeed = std::max(speed, 0.0f);
    // Detour integrates in single precision; "instant" needs no more than this.
    p.maxAcceleration = std::clamp(acceleration, 0.0f, 1.0e6f);
    // A radius of 0.5 gives 6 units for neighbours and walls and 15 for path shortcuts.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    quality = std::clamp(quality, 0, QualityLevels - 1);
    if (quality > 0) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = static_cast<unsigned char>(quality - 1);
        p.separationWeight = 2.0f;
    }
    p.queryFilterType = 0;
    // The avoidance flags follow quality alone and are not cleared here, so an agent that should
    // plan no avoidance needs quality 0 as well.
    if (standing) {
        // Overlap is all a standing agent reacts to: no agent reaches farther
        // than MaxAgentRadius, so its neighbour and wall queries stay small.
        p.collisionQueryRange = p.radius + MaxAgentRadius;
        p.updateFlags &= static_cast<unsigned char>(~(DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO));
    }
    return p;
}

dtCrowdAgentParams NavCrowd::StaticParams(float radius, float height) {
    dtCrowdAgentParams p = AgentParams(radius, height, 0.0f, 0.0f, 0);
    p.updateFlags = 0;
    p.collisionQueryRange = p.radius * 2.0f;
    p.pathOptimizationRange = p.radius;
    return p;
}

} // namespace wh
