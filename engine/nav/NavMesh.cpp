#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace wh {

namespace {

/// Frees Recast's intermediate results however the build ends.
struct RecastScratch {
    rcHeightfield* Solid = nullptr;
    rcCompactHeightfield* Compact = nullptr;
    rcContourSet* Contours = nullptr;
    rcPolyMesh* Polys = nullptr;
    rcPolyMeshDetail* Detail = nullptr;
    ~RecastScratch() {
        rcFreeHeightField(Solid);
        rcFreeCompactHeightfield(Compact);
        rcFreeContourSet(Contours);
        rcFreePolyMesh(Polys);
        rcFreePolyMeshDetail(Detail);
    }
};

/// Triangles of the walkable ground.
struct GroundSoup {
    std::vector<float> Verts;
    std::vector<int> Tris;

    int AddVertex(const glm::vec3& v) {
        Verts.insert(Verts.end(), {v.x, v.y, v.z});
        return int(Verts.size() / 3) - 1;
    }
    void AddTri(int a, int b, int c) { Tris.insert(Tris.end(), {a, b, c}); }

    void Add(const NavShape& s) {
        glm::vec3 f[4];
        s.Footprint(f);
        if (s.Kind == NavShapeKind::Quad) {
            const int b = AddVertex(f[0]);
            for (int i = 1; i < 4; ++i) AddVertex(f[i]);
            AddTri(b, b + 1, b + 2);
            AddTri(b, b + 2, b + 3);
            return;
        }
        // A box: its top is walkable; its sides and bottom only block.
        const glm::vec3 up(0.0f, s.Size.y, 0.0f);
        const int lo = AddVertex(f[0]);
        for (int i = 1; i < 4; ++i) AddVertex(f[i]);
        const int hi = AddVertex(f[0] + up);
        for (int i = 1; i < 4; ++i) AddVertex(f[i] + up);
        AddTri(hi, hi + 1, hi + 2);
        AddTri(hi, hi + 2, hi + 3);
        AddTri(lo, lo + 2, lo + 1);
        AddTri(lo, lo + 3, lo + 2);
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            AddTri(lo + i, hi + i, hi + j);
            AddTri(lo + i, hi + j, lo + j);
        }
    }
};

void CarveObstacle(rcContext& ctx, const NavShape& o, float climb, rcCompactHeightfield& chf) {
    // The floor under an obstacle sits at its base; reach a step below so a
    // base placed a little above the ground still cuts it.
    const float hmin = o.Center.y - std::max(climb, 0.05f);
    const float hmax = o.Center.y + o.Size.y;
    if (o.Kind == NavShapeKind::Cylinder) {
        const float pos[3] = {o.Center.x, hmin, o.Center.z};
        rcMarkCylinderArea(&ctx, pos, o.Radius(), hmax - hmin, RC_NULL_AREA, chf);
        return;
    }
    glm::vec3 f[4];
    o.Footprint(f);
    float verts[12];
    for (int i = 0; i < 4; ++i) {
        verts[i * 3 + 0] = f[i].x;
        verts[i * 3 + 1] = hmin;
        verts[i * 3 + 2] = f[i].z;
    }
    rcMarkConvexPolyArea(&ctx, verts, 4, hmin, hmax, RC_NULL_AREA, chf);
}

} // namespace

float NavPath::Length() const {
    float len = 0.0f;
    for (std::size_t i = 1; i < Corners.size(); ++i) len += glm::distance(Corners[i - 1], Corners[i]);
    return len;
}

NavMesh::NavMesh() : Filter_(std::make_unique<dtQueryFilter>()) {
    Filter_->setIncludeFlags(NavWalkableFlag);
    Filter_->setExcludeFlags(0);
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(Query_);
    dtFreeNavMesh(Mesh_);
}

std::shared_ptr<NavMesh> NavMesh::Build(const NavBuildInput& input, std::string& error) {
    if (input.Empty()) {
        error = "no walkable ground";
        return nullptr;
    }
    const NavBuildSettings& st = input.Settings;
    GroundSoup soup;
    for (const NavShape& g : input.Ground) soup.Add(g);
    const int nv = int(soup.Verts.size() / 3);
    const int nt = int(soup.Tris.size() / 3);

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.cs = st.CellSize;
    cfg.ch = st.CellHeight;
    cfg.walkableSlopeAngle = st.AgentSlope;
    // Whole cells, rounded up; a size that is a whole number of cells in
    // decimal (0.4 / 0.2) must not round up past itself in binary.
    constexpr float slack = 1e-3f;
    cfg.walkableHeight = std::max(3, int(std::ceil(st.AgentHeight / cfg.ch - slack)));
    cfg.walkableClimb = int(std::floor(st.AgentClimb / cfg.ch + slack));
    cfg.walkableRadius = int(std::ceil(st.AgentRadius / cfg.cs - slack));
    cfg.maxEdgeLen = int(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(soup.Verts.data(), nv, cfg.bmin, cfg.bmax);
    cfg.bmin[1] -= st.AgentClimb + cfg.ch;
    cfg.bmax[1] += st.AgentHeight + cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > MaxGridCells || cfg.height > MaxGridCells) {
        error = "ground spans " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                " cells; at most " + std::to_string(MaxGridCells) + " per side (raise the cell size)";
        return nullptr;
    }

    rcContext ctx(false);
    RecastScratch s;
    s.Solid = rcAllocHeightfield();
    if (!s.Solid || !rcCreateHeightfield(&ctx, *s.Solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "could not allocate the heightfield";
        return nullptr;
    }
    std::vector<unsigned char> areas(std::size_t(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.Verts.data(), nv, soup.Tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, soup.Verts.data(), nv, soup.Tris.data(), areas.data(), nt, *s.Solid,
                              cfg.walkableClimb)) {
        error = "could not rasterize the ground";
        return nullptr;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.Solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.Solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.Solid);

    s.Compact = rcAllocCompactHeightfield();
    if (!s.Compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.Solid, *s.Compact)) {
        error = "could not build the compact heightfield";
        return nullptr;
    }
    rcFreeHeightField(s.Solid);
    s.Solid = nullptr;
    // Obstacles are cut before erosion, so agents keep their radius from them too.
    for (const NavShape& o : input.Obstacles) CarveObstacle(ctx, o, st.AgentClimb, *s.Compact);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.Compact) || !rcBuildDistanceField(&ctx, *s.Compact) ||
        !rcBuildRegions(&ctx, *s.Compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not partition the walkable area";
        return nullptr;
    }
    s.Contours = rcAllocContourSet();
    if (!s.Contours || !rcBuildContours(&ctx, *s.Compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.Contours)) {
        error = "could not trace the contours";
        return nullptr;
    }
    s.Polys = rcAllocPolyMesh();
    if (!s.Polys || !rcBuildPolyMesh(&ctx, *s.Contours, cfg.maxVertsPerPoly, *s.Polys)) {
        error = "could not build the polygon mesh";
        return nullptr;
    }
    s.Detail = rcAllocPolyMeshDetail();
    if (!s.Detail || !rcBuildPolyMeshDetail(&ctx, *s.Polys, *s.Compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                            *s.Detail)) {
        error = "could not build the detail mesh";
        return nullptr;
    }
    if (s.Polys->npolys <= 0) {
        error = "the ground leaves no walkable polygon";
        return nullptr;
    }
    for (int i = 0; i < s.Polys->npolys; ++i) {
        if (s.Polys->areas[i] == RC_WALKABLE_AREA) s.Polys->areas[i] = 0;
        s.Polys->flags[i] = NavWalkableFlag;
    }

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    params.verts = s.Polys->verts;
    params.vertCount = s.Polys->nverts;
    params.polys = s.Polys->polys;
    params.polyAreas = s.Polys->areas;
    params.polyFlags = s.Polys->flags;
    params.polyCount = s.Polys->npolys;
    params.nvp = s.Polys->nvp;
    params.detailMeshes = s.Detail->meshes;
    params.detailVerts = s.Detail->verts;
    params.detailVertsCount = s.Detail->nverts;
    params.detailTris = s.Detail->tris;
    params.detailTriCount = s.Detail->ntris;
    params.walkableHeight = st.AgentHeight;
    params.walkableRadius = st.AgentRadius;
    params.walkableClimb = st.AgentClimb;
    rcVcopy(params.bmin, s.Polys->bmin);
    rcVcopy(params.bmax, s.Polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "could not create the Detour mesh data (too many vertices for one tile?)";
        return nullptr;
    }

    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->Input_ = input;
    mesh->Mesh_ = dtAllocNavMesh();
    if (!mesh->Mesh_ || dtStatusFailed(mesh->Mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        if (mesh->Mesh_) dtFreeNavMesh(mesh->Mesh_);
        else dtFree(data);
        mesh->Mesh_ = nullptr;
        error = "could not initialise the Detour mesh";
        return nullptr;
    }
    mesh->Query_ = dtAllocNavMeshQuery();
    if (!mesh->Query_ || dtStatusFailed(mesh->Query_->init(mesh->Mesh_, 2048))) {
        error = "could not initialise the mesh query";
        return nullptr;
    }
    mesh->PolyCount_ = s.Polys->npolys;
    mesh->BoundsMin_ = glm::vec3(s.Polys->bmin[0], s.Polys->bmin[1], s.Polys->bmin[2]);
    mesh->BoundsMax_ = glm::vec3(s.Polys->bmax[0], s.Polys->bmax[1], s.Polys->bmax[2]);
    return mesh;
}

bool NavMesh::FindNearest(const glm::vec3& source, const glm::vec3& halfExtents, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    if (!Query_ || !std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.z)) return false;
    const float center[3] = {source.x, source.y, source.z};
    const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float nearest[3] = {0, 0, 0};
    if (dtStatusFailed(Query_->findNearestPoly(center, ext, Filter_.get(), &ref, nearest)) || ref == 0) return false;
    hit.Position = glm::vec3(nearest[0], nearest[1], nearest[2]);
    hit.Distance = glm::distance(hit.Position, source);
    hit.Poly = ref;
    return true;
}

bool NavMesh::SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    if (!(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) return false;
    NavMeshHit found;
    // Most queries stand on or near the mesh: a small box answers them, and a
    // point found within the box's half-size is the nearest of all.
    const float near = std::min(maxDistance, 2.0f);
    if (near < maxDistance && FindNearest(source, glm::vec3(near), found) && found.Distance <= near) {
        hit = found;
        return true;
    }
    if (!FindNearest(source, glm::vec3(maxDistance), found)) return false;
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
