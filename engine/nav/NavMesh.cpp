/*
 * Answers point and path queries on a Detour mesh. The radius search and the path query both rest
 * on one box search, which turns a world point into a polygon and a position on it. A path is then
 * a corridor of polygons pulled straight into corners. Queries reset their output before the first
 * check, so a false return leaves defaults and not an earlier answer.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

namespace wh {

float NavPath::Length() const {
    float len = 0.0f;
    for (std::size_t i = 1; i < Corners.size(); ++i) len += glm::distance(Corners[i - 1], Corners[i]);
    return len;
}

bool NavMesh::FindNearest(const glm::vec3& source, const glm::vec3& halfExtents, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    if (!Query_ || !std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.z)) return false;
    const float center[3] = {source.x, source.y, source.z};
    const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float nearest[3] = {0, 0, 0};
    // Detour also reports success when the box holds no polygon, and only the zero reference tells
    // that apart from a hit.
    if (dtStatusFailed(Query_->findNearestPoly(center, ext, Filter_.get(), &ref, nearest)) || ref == 0) return false;
    hit.Position = glm::vec3(nearest[0], nearest[1], nearest[2]);
    hit.Distance = glm::distance(hit.Position, source);
    hit.Poly = ref;
    return true;
}

bool NavMesh::SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // The negated comparison also refuses NaN; zero is accepted.
    if (!(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) return false;
    NavMeshHit found;
    // Most queries stand on or near the mesh: a small box answers them, and a
    // point found within the box's half-size is the nearest of all.
    const float near = std::min(maxDistance, 2.0f);
    // With maxDistance 10 the first box has half-size 2. A hit 2.5 away, towards a corner of it,
    // is dropped and the wide search decides.
    if (near < maxDistance && FindNearest(source, glm::vec3(near), found) && found.Distance <= near) {
        hit = found;
        return true;
    }
    if (!FindNearest(source, glm::vec3(maxDistance), found)) return false;
    // A box reaches further at its corners than along its axes: with maxDistance 3, a point offset
    // by 2.9 in x and z is about 4.1 away and is refused.
    if (found.Distance > maxDistance) return false;
    hit = found;
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path, float snap) const {
    path = NavPath{};
    NavMeshHit start, end;
    const glm::vec3 ext(snap, std::max(snap, Input_.Settings.AgentHeight), snap);
    if (!FindNearest(from, ext, start) || !FindNearest(to, ext, end)) return false;
    const float sp[3] = {start.Position.x, start.Position.y, start.Position.z};
    const float ep[3] = {end.Position.x, end.Position.y, end.Position.z};
    dtPolyRef polys[MaxPathPolys];
    int npolys = 0;
    const dtStatus st = Query_->findPath(start.Poly, end.Poly, sp, ep, Filter_.get(), polys, &npolys, MaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    float target[3] = {ep[0], ep[1], ep[2]};
    // Detour still succeeds when it can't get to the end, so both the last polygon and the partial
    // flag are checked.
    const bool reached = polys[npolys - 1] == end.Poly && !dtStatusDetail(st, DT_PARTIAL_RESULT);
    if (!reached) {
        // The end is unreachable: aim for the closest point of the last polygon.
        bool over = false;
        Query_->closestPointOnPoly(polys[npolys - 1], ep, target, &over);
    }
    float straight[MaxPathPolys * 3];
    int ncorners = 0;
    if (dtStatusFailed(Query_->findStraightPath(sp, target, polys, npolys, straight, nullptr, nullptr, &ncorners,
                                                MaxPathPolys)) ||
        ncorners == 0)
        return false;
    path.Corners.reserve(std::size_t(ncorners));
    for (int i = 0; i < ncorners; ++i)
        path.Corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.Status = reached ? NavPathStatus::Complete : NavPathStatus::Partial;
    return true;
}

} // namespace wh
