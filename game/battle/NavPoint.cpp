/*
 * Snaps a target to the navigation mesh, keeping the target when the sampling fails.
 */
#include "game/battle/NavPoint.h"

#include "engine/nav/NavSystem.h"

namespace game {

glm::vec3 NavPoint::Nearest(const glm::vec3& target, float distance) {
    wh::NavMeshHit hit;
    if (wh::NavSystem::Sample(target, distance, hit)) return hit.Position;
    return target;
}

} // namespace game
