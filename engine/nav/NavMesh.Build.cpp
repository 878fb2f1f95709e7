// Building the tiled mesh: each tile's ground is voxelised, the scene's
// obstacles cut, the walkable area eroded by the agent radius and split into
// height layers the tile cache keeps; the tile cache then turns layers (and
// the obstacles carved at run time) into Detour tiles.
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

namespace wh {

namespace {

// Layers Recast finds beyond this number in a tile are not stored and get no mesh. The number also
// sizes the tile pools of the tile cache and the Detour mesh.
constexpr int LayersPerTile = 4;     ///< height layers a tile may hold (ground, box tops)
constexpr int MaxLayersPerTile = 32; ///< layers Recast may find in one tile

/// Triangles of the walkable ground.
struct GroundSoup {
    std::vector<float> Verts;
    // Three vertex indices per triangle; their order decides which way the face looks, and only a
    // face looking up can become walkable.
    std::vector<int> Tris;

    // Returns the index of the new vertex. Add relies on consecutive calls giving consecutive
    // indices.
    int AddVertex(const glm::vec3& v) {
        Verts.insert(Verts.end(), {v.x, v.y, v.z});
        return int(Verts.size() / 3) - 1;
    }
    void AddTri(int a, int b, int c) { Tris.insert(Tris.end(), {a, b, c}); }

    // Center.y is the surface of a quad but the base of a box, so a box offers its ground at
    // Center.y + Size.y.
    void Add(const NavShape& s) {
        glm::vec3 f[4];
        s.Footprint(f);
        if (s.Kind == NavShapeKind::Quad) {
            const int b = AddVertex(f[0]);
            for (int i = 1; i < 4; ++i)
                AddVertex(f[i]);
            // Both triangles keep the corner order of the footprint, so their normals point up and
            // pass the slope test.
            AddTri(b, b + 1, b + 2);
            AddTri(b, b + 2, b + 3);
            return;
        }
        // A box: its top is walkable; its sides and bottom only block.
        const glm::vec3 up(0.0f, s.Size.y, 0.0f);
        // Both rings use the same corner order, so vertex hi + i stands right above lo + i; the
        // side faces below depend on that.
        const int lo = AddVertex(f[0]);
        for (int i = 1; i < 4; ++i)
            AddVertex(f[i]);
        const int hi = AddVertex(f[0] + up);
        for (int i = 1; i < 4; ++i)
            AddVertex(f[i] + up);
        AddTri(hi, hi + 1, hi + 2);
        AddTri(hi, hi + 2, hi + 3);
        // Wound the other way round, so the bottom faces down and is not marked walkable.
        AddTri(lo, lo + 2, lo + 1);
        AddTri(lo, lo + 3, lo + 2);
        // The sides are vertical. Their normals have no y part, so no slope limit below 90 degrees
        // makes them walkable.
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            AddTri(lo + i, hi + i, hi + j);
            AddTri(lo + i, hi + j, lo + j);
        }
    }
};

/// The floor under an obstacle sits at its base; reach a step below so a
/// base placed a little above the ground still cuts it.
float CutBottom(const NavShape& o, float climb) {
    // With the default climb of 0.5, a base at y = 0.3 cuts from y = -0.2 and still reaches ground
    // at 0.
    return o.Center.y - std::max(climb, 0.05f);
}

// Marks the floor between hmin and hmax as unwalkable instead of rasterizing the obstacle. Its top
// therefore never becomes ground, and a floor above hmax stays walkable.
void CarveObstacle(rcContext& ctx, const NavShape& o, float climb, rcCompactHeightfield& chf) {
    const float hmin = CutBottom(o, climb);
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

/// Layers are small and few; they are kept as they are.
struct StoreCompressor final : dtTileCacheCompressor {
    // The bytes are copied unchanged, so the input size is also the upper bound.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, std::size_t(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, std::size_t(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

/// Every polygon the tile cache builds is walkable ground; without the flag
/// no query would find it.
struct WalkableFlags final : dtTileCacheMeshProcess {
    // The tile cache calls this for each tile it builds, also when an obstacle changes a tile
    // later, so rebuilt polygons get the flag too.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
            polyFlags[i] = NavWalkableFlag;
        }
    }
};

// Rounds up to a power of two: 48 gives 64, and 1 or less gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Rounds down: 64 gives 6, 48 gives 5, and anything below 2 gives 0.
int Log2(int v) {
    int b = 0;
    while ((1 << (b + 1)) <= v)
        ++b;
    return b;
}

/// Frees Recast's intermediate results however a tile's build ends.
struct TileScratch {
    rcHeightfield* Solid = nullptr;
    rcCompactHeightfield* Compact = nullptr;
    rcHeightfieldLayerSet* Layers = nullptr;
    // Recast's free functions accept null, so a build may return before all three are allocated.
    ~TileScratch() {
        rcFreeHeightField(Solid);
        rcFreeCompactHeightfield(Compact);
        rcFreeHeightfieldLayerSet(Layers);
    }
};

/// The stored tile layers of the last few inputs built. Voxelising the
/// ground is most of a build, and every match in the arena builds the same
/// scene again; its layers are kept and handed to a fresh tile cache, so the
/// mesh comes out byte for byte as built from scratch.
class LayerCache {
public:
    static constexpr std::size_t Kept = 4; ///< inputs remembered; the oldest goes first

    using Layers = std::vector<std::vector<unsigned char>>;

    // Hands out a shared pointer, so the layers stay alive for the build using them even if Store
    // drops their entry meanwhile.
    std::shared_ptr<const Layers> Find(const std::string& key) {
        std::lock_guard lock(Mutex_);
        for (const auto& [k, layers] : Entries_)
            if (k == key) return layers;
        return nullptr;
    }
    // Building happens outside the lock, so two threads may finish the same key; the first set
    // stored is kept.
    void Store(std::string key, std::shared_ptr<const Layers> layers) {
        std::lock_guard lock(Mutex_);
        for (const auto& e : Entries_)
            if (e.first == key) return;
        // A fifth key pushes out the entry stored first, even if that one was found again a moment
        // ago.
        if (Entries_.size() >= Kept) Entries_.pop_front();
        Entries_.emplace_back(std::move(key), std::move(layers));
    }

private:
    std::mutex Mutex_;
    std::deque<std::pair<std::string, std::shared_ptr<const Layers>>> Entries_;
};

// One cache serves the whole process. The local static is created on first use, and the language
// keeps that creation single when threads race to it.
LayerCache& StoredLayers() {
    static LayerCache cache;
    return cache;
}

} // namespace

// The tile cache keeps pointers to these three objects, so they have to outlive it.
struct NavMesh::TileCacheParts {
    dtTileCacheAlloc Alloc;
    StoreCompressor Compressor;
    WalkableFlags Process;
};

// The filter accepts the same flag that WalkableFlags puts on the polygons.
NavMesh::NavMesh() : Filter_(std::make_unique<dtQueryFilter>()), Parts_(std::make_unique<TileCacheParts>()) {
    Filter_->setIncludeFlags(NavWalkableFlag);
    Filter_->setExcludeFlags(0);
}

// This body runs before the members are destroyed, so the tile cache is freed while its allocator
// in Parts_ still exists. A half-built mesh ends here too, since the free functions accept null.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(Query_);
    dtFreeTileCache(Cache_);
    dtFreeNavMesh(Mesh_);
}

// Works in stages: gather the ground triangles, derive the cell counts, set up the tile cache,
// Detour mesh and query, get the layers from StoredLayers or by voxelising, then feed them to the
// tile cache and build the Detour tiles. A failure returns null with the reason in error, and the
// shared pointer frees what the mesh already owns.
std::shared_ptr<NavMesh> NavMesh::Build(const NavBuildInput& input, std::string& error) {
    if (input.Empty()) {
        error = "no walkable ground";
        return nullptr;
    }
    const NavBuildSettings& st = input.Settings;
    GroundSoup soup;
    for (const NavShape& g : input.Ground)
        soup.Add(g);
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
    // The default settings give 10 cells of height, 2 of climb (2.5 rounded down) and 2 of radius;
    // a radius of 0.5 would give 3. Climb rounds down so agents do not step higher than asked, the
    // other two up so they do not get less room than asked.
    cfg.walkableHeight = std::max(3, int(std::ceil(st.AgentHeight / cfg.ch - slack)));
    cfg.walkableClimb = int(std::floor(st.AgentClimb / cfg.ch + slack));
    cfg.walkableRadius = int(std::ceil(st.AgentRadius / cfg.cs - slack));
    cfg.maxEdgeLen = int(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = TileCells;
    cfg.borderSize = cfg.walkableRadius + 3; // room for the erosion at the tile's edges
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // The border counts twice: a radius of 10 with cells of 0.05 is 200 cells, so the border is
    // 203 and the two sides alone take 406.
    if (cfg.width > 255) {
        error = "the agent radius spans too many cells for one tile (raise the cell size)";
        return nullptr;
    }
    float bmin[3], bmax[3];
    rcCalcBounds(soup.Verts.data(), nv, bmin, bmax);
    // Only the height is padded. In x and z the bounds stay those of the ground, which is where
    // tile (0, 0) begins.
    bmin[1] -= st.AgentClimb + cfg.ch;
    bmax[1] += st.AgentHeight + cfg.ch;
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, cfg.cs, &gw, &gh);
    // Checked before anything is sized by the grid, since memory and build time grow with the
    // number of tiles.
    if (gw <= 0 || gh <= 0 || gw > MaxGridCells || gh > MaxGridCells) {
        error = "ground spans " + std::to_string(gw) + " x " + std::to_string(gh) + " cells; at most " +
                std::to_string(MaxGridCells) + " per side (raise the cell size)";
        return nullptr;
    }
    // Rounds up, so a single leftover cell still gets a tile.
    const int tilesX = (gw + TileCells - 1) / TileCells;
    const int tilesZ = (gh + TileCells - 1) / TileCells;
    const float tileWorld = float(TileCells) * cfg.cs;

    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->Input_ = input;
    mesh->TilesX_ = tilesX;
    mesh->TilesZ_ = tilesZ;

    dtTileCacheParams tc;
    std::memset(&tc, 0, sizeof tc);
    // The Detour mesh below gets the same origin and tile size, so tile (tx, tz) is the same
    // square in both.
    rcVcopy(tc.orig, bmin);
    tc.cs = cfg.cs;
    tc.ch = cfg.ch;
    tc.width = TileCells;
    tc.height = TileCells;
    // These three are world units, unlike the cell counts of the same names in cfg.
    tc.walkableHeight = st.AgentHeight;
    tc.walkableRadius = st.AgentRadius;
    tc.walkableClimb = st.AgentClimb;
    tc.maxSimplificationError = cfg.maxSimplificationError;
    // One slot per layer, not per tile: 4 by 3 tiles take 48.
    tc.maxTiles = tilesX * tilesZ * LayersPerTile;
    tc.maxObstacles = MaxObstacles;
    mesh->Cache_ = dtAllocTileCache();
    if (!mesh->Cache_ || dtStatusFailed(mesh->Cache_->init(
                             &tc, &mesh->Parts_->Alloc, &mesh->Parts_->Compressor, &mesh->Parts_->Process))) {
        error = "could not initialise the tile cache";
        return nullptr;
    }

    dtNavMeshParams np;
    std::memset(&np, 0, sizeof np);
    rcVcopy(np.orig, bmin);
    np.tileWidth = tileWorld;
    np.tileHeight = tileWorld;
    // A 32-bit polygon reference is split so that tile and polygon share 22 bits and 10 remain for
    // the salt. With 48 layers the tile index takes 6 bits (64 tiles), which leaves 16 bits, or
    // 65536 polygons per tile.
    const int tileBits = std::min(Log2(NextPow2(tilesX * tilesZ * LayersPerTile)), 14);
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << (22 - tileBits);
    mesh->Mesh_ = dtAllocNavMesh();
    if (!mesh->Mesh_ || dtStatusFailed(mesh->Mesh_->init(&np))) {
        error = "could not initialise the Detour mesh";
        return nullptr;
    }
    mesh->Query_ = dtAllocNavMeshQuery();
    // The query's pool holds 4096 search nodes; a path search that runs out of them ends with a
    // partial path.
    if (!mesh->Query_ || dtStatusFailed(mesh->Query_->init(mesh->Mesh_, 4096))) {
        error = "could not initialise the mesh query";
        return nullptr;
    }

    // The key covers settings, ground and obstacles, which is everything the stored layers are
    // made from. Obstacles added at run time are not part of them.
    const std::string key = input.Key();
    std::shared_ptr<const LayerCache::Layers> layers = StoredLayers().Find(key);
    if (!layers) {
        auto built = std::make_shared<LayerCache::Layers>();
        rcContext ctx(false);
        // Zero means unwalkable. The marking call sets just the triangles that are flat enough, so
        // the rest go on to block.
        std::vector<unsigned char> areas(std::size_t(nt), 0);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.Verts.data(), nv, soup.Tris.data(), nt,
                                areas.data());
        for (int tz = 0; tz < tilesZ; ++tz) {
            for (int tx = 0; tx < tilesX; ++tx) {
                rcConfig t = cfg;
                // The box of a tile reaches borderSize cells past its square, which is 5 cells or
                // 1 unit per side with the default settings. Neighbouring tiles overlap there, so
                // erosion near a seam takes account of walls and holes just beyond it.
                t.bmin[0] = bmin[0] + float(tx) * tileWorld - float(cfg.borderSize) * cfg.cs;
                t.bmin[1] = bmin[1];
                t.bmin[2] = bmin[2] + float(tz) * tileWorld - float(cfg.borderSize) * cfg.cs;
                t.bmax[0] = bmin[0] + float(tx + 1) * tileWorld + float(cfg.borderSize) * cfg.cs;
                t.bmax[1] = bmax[1];
                t.bmax[2] = bmin[2] + float(tz + 1) * tileWorld + float(cfg.borderSize) * cfg.cs;
                TileScratch s;
                s.Solid = rcAllocHeightfield();
                if (!s.Solid ||
                    !rcCreateHeightfield(&ctx, *s.Solid, t.width, t.height, t.bmin, t.bmax, t.cs, t.ch)) {
                    error = "could not allocate a tile's heightfield";
                    return nullptr;
                }
                if (!rcRasterizeTriangles(&ctx, soup.Verts.data(), nv, soup.Tris.data(), areas.data(), nt,
                                          *s.Solid, t.walkableClimb)) {
                    error = "could not rasterize the ground";
                    return nullptr;
                }
                // This filter can make a low step walkable again, so it runs before the two that
                // take away ledges and places without headroom.
                rcFilterLowHangingWalkableObstacles(&ctx, t.walkableClimb, *s.Solid);
                rcFilterLedgeSpans(&ctx, t.walkableHeight, t.walkableClimb, *s.Solid);
                rcFilterWalkableLowHeightSpans(&ctx, t.walkableHeight, *s.Solid);
                s.Compact = rcAllocCompactHeightfield();
                if (!s.Compact ||
                    !rcBuildCompactHeightfield(&ctx, t.walkableHeight, t.walkableClimb, *s.Solid, *s.Compact)) {
                    error = "could not build a tile's compact heightfield";
                    return nullptr;
                }
                // Obstacles are cut before erosion, so agents keep their radius from them too.
                for (const NavShape& o : input.Obstacles)
                    CarveObstacle(ctx, o, st.AgentClimb, *s.Compact);
                if (!rcErodeWalkableArea(&ctx, t.walkableRadius, *s.Compact)) {
                    error = "could not erode the walkable area";
                    return nullptr;
                }
                s.Layers = rcAllocHeightfieldLayerSet();
                if (!s.Layers ||
                    !rcBuildHeightfieldLayers(&ctx, *s.Compact, t.borderSize, t.walkableHeight, *s.Layers)) {
                    error = "could not split a tile into layers";
                    return nullptr;
                }
                for (int i = 0; i < std::min(s.Layers->nlayers, std::min(LayersPerTile, MaxLayersPerTile)); ++i) {
                    const rcHeightfieldLayer& layer = s.Layers->layers[i];
                    dtTileCacheLayerHeader header;
                    std::memset(&header, 0, sizeof header);
                    header.magic = DT_TILECACHE_MAGIC;
                    header.version = DT_TILECACHE_VERSION;
                    header.tx = tx;
                    // The tile cache calls its second grid axis y; it is z in the world. The same
                    // holds for miny and maxy below.
                    header.ty = tz;
                    header.tlayer = i;
                    dtVcopy(header.bmin, layer.bmin);
                    dtVcopy(header.bmax, layer.bmax);
                    // Layers come back without the border, so the width is that of the tile, not
                    // t.width. The width check above keeps it within the single byte the header
                    // has for it.
                    header.width = static_cast<unsigned char>(layer.width);
                    header.height = static_cast<unsigned char>(layer.height);
                    header.minx = static_cast<unsigned char>(layer.minx);
                    header.maxx = static_cast<unsigned char>(layer.maxx);
                    header.miny = static_cast<unsigned char>(layer.miny);
                    header.maxy = static_cast<unsigned char>(layer.maxy);
                    header.hmin = static_cast<unsigned short>(layer.hmin);
                    header.hmax = static_cast<unsigned short>(layer.hmax);
                    unsigned char* data = nullptr;
                    int size = 0;
                    if (dtStatusFailed(dtBuildTileCacheLayer(&mesh->Parts_->Compressor, &header, layer.heights,
                                                             layer.areas, layer.cons, &data, &size))) {
                        error = "could not store a tile layer";
                        return nullptr;
                    }
                    // Copied into a plain vector, so the stored bytes outlive this mesh and the
                    // buffer can go straight back to Detour's allocator.
                    built->emplace_back(data, data + size);
                    dtFree(data);
                }
            }
        }
        // Reached only when every tile has succeeded, so a failed build leaves no partial entry
        // behind.
        layers = built;
        StoredLayers().Store(key, layers);
    }
    // Found and freshly built layers take the same path from here on.
    for (const auto& stored : *layers) {
        // The tile cache owns what it is given; each mesh gets its own copy.
        auto* data = static_cast<unsigned char*>(dtAlloc(int(stored.size()), DT_ALLOC_PERM));
        if (!data) {
            error = "could not add a tile layer to the tile cache";
            return nullptr;
        }
        std::memcpy(data, stored.data(), stored.size());
        // The flag makes the tile cache free the buffer later. When addTile fails the buffer still
        // belongs to this function, hence the dtFree.
        if (dtStatusFailed(mesh->Cache_->addTile(data, int(stored.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            error = "could not add a tile layer to the tile cache";
            return nullptr;
        }
    }
    // Turns the layers of each grid square into Detour tiles. Later changes go through
    // UpdateObstacles, which rebuilds just the tiles the obstacles touch.
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            if (dtStatusFailed(mesh->Cache_->buildNavMeshTilesAt(tx, tz, mesh->Mesh_))) {
                error = "could not build the Detour tiles";
                return nullptr;
            }
    // This happens when all ground is too steep, covered by obstacles or too narrow: at a radius
    // of 2 cells, erosion takes 2 from each side of a strip.
    if (mesh->PolyCount() <= 0) {
        error = "the ground leaves no walkable polygon";
        return nullptr;
    }
    // The height bounds include the padding added above, not just the ground.
    mesh->BoundsMin_ = glm::vec3(bmin[0], bmin[1], bmin[2]);
    mesh->BoundsMax_ = glm::vec3(bmax[0], bmax[1], bmax[2]);
    return mesh;
}

int NavMesh::PolyCount() const {
    if (!Mesh_) return 0;
    int n = 0;
    // Detour's public getTile is the const overload, so the mesh is read through a const pointer.
    const dtNavMesh* m = Mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* tile = m->getTile(i);
        // Slots without a tile have no header and are skipped.
        if (tile && tile->header) n += tile->header->polyCount;
    }
    return n;
}

// Counts grid squares, not Detour tiles: a square can hold several layers or none.
int NavMesh::TileCount() const {
    return TilesX_ * TilesZ_;
}

// Queues the shape as one or more tile cache obstacles and appends their references to refs. Some
// may already be there when it returns false. The holes appear once UpdateObstacles has run.
bool NavMesh::AddCacheObstacle(const NavShape& shape, std::vector<std::uint32_t>& refs) {
    const NavBuildSettings& st = Input_.Settings;
    // The tile cache cuts the shape as it is; grown by the agent radius it
    // keeps agents as far from it as erosion keeps them from the scene's own.
    const float grow = st.AgentRadius;
    const float bottom = CutBottom(shape, st.AgentClimb);
    const float top = shape.Center.y + shape.Size.y;
    auto add = [&](auto&& call) {
        // The second attempt is for a full queue alone; other failures, such as no obstacle slot
        // left, return at once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            dtObstacleRef ref = 0;
            const dtStatus status = call(&ref);
            if (dtStatusSucceed(status)) {
                refs.push_back(ref);
                Pending_ = true;
                return true;
            }
            // A full request queue empties by applying what is queued.
            if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || attempt > 0) return false;
            UpdateObstacles();
        }
        return false;
    };
    // Takes just x and z from base; the height always runs from bottom to top.
    auto cylinder = [&](const glm::vec3& base, float radius) {
        const float pos[3] = {base.x, bottom, base.z};
        return add(
            [&](dtObstacleRef* ref) { return Cache_->addObstacle(pos, radius + grow, top - bottom, ref); });
    };
    if (shape.Kind == NavShapeKind::Cylinder) return cylinder(shape.Center, shape.Radius());
    // Half a turn maps a box onto itself, so the yaw is reduced to -90..90: 270 becomes -90 and
    // 182 becomes 2.
    const float yaw = std::remainder(shape.Yaw, 180.0f);
    if (std::fabs(yaw) < 0.01f || std::fabs(std::fabs(yaw) - 90.0f) < 0.01f) {
        // Square to the axes: the plain box, exact to the cell.
        const bool turned = std::fabs(yaw) > 45.0f;
        // A quarter turn swaps the extents: a box of 4 by 2 at yaw 90, grown by 0.4, gets hx = 1.4
        // and hz = 2.4.
        const float hx = 0.5f * (turned ? shape.Size.z : shape.Size.x) + grow;
        const float hz = 0.5f * (turned ? shape.Size.x : shape.Size.z) + grow;
        const float lo[3] = {shape.Center.x - hx, bottom, shape.Center.z - hz};
        const float hi[3] = {shape.Center.x + hx, top, shape.Center.z + hz};
        return add([&](dtObstacleRef* ref) { return Cache_->addBoxObstacle(lo, hi, ref); });
    }
    // A turned box: a row of circles along its long side that covers it (the
    // tile cache's own turned boxes miss cells on this build of the library).
    glm::vec3 f[4];
    // Corner 0 to 3 runs along the shape's own x and 0 to 1 along its z, which gives the turned
    // axis without repeating the rotation.
    shape.Footprint(f);
    const bool alongX = shape.Size.x >= shape.Size.z;
    const float length = alongX ? shape.Size.x : shape.Size.z;
    const float width = alongX ? shape.Size.z : shape.Size.x;
    const glm::vec3 axis = glm::normalize(alongX ? f[3] - f[0] : f[1] - f[0]); // the shape's own x or z
    // About one circle per width of length, so a box of 4 by 1 gets 4. The floor of 0.1 keeps a
    // very thin box from asking for a huge number, and 32 caps what one shape takes from the
    // obstacle pool.
    const int count = std::clamp(int(std::ceil(length / std::max(width, 0.1f))), 1, 32);
    const float step = length / float(count);
    // Half the diagonal of a width by step piece, so each circle covers its piece up to the
    // corners. The 4 by 1 box has step 1 and radius 0.707. When the cap of 32 stretches the step,
    // the radius grows with it: the cover stays complete but bulges further past the long sides.
    const float radius = 0.5f * std::sqrt(width * width + step * step);
    for (int i = 0; i < count; ++i) {
        // Centers sit in the middle of their pieces: -1.5, -0.5, 0.5 and 1.5 along the axis for
        // the 4 by 1 box.
        const glm::vec3 at = shape.Center + axis * (-0.5f * length + step * (float(i) + 0.5f));
        if (!cylinder(at, radius)) return false;
    }
    return true;
}

// A quad is refused because it has no height to cut. The returned id stands for all references of
// the shape, up to 32 for a turned box, and 0 reports a refusal.
std::uint32_t NavMesh::AddObstacle(const NavShape& shape) {
    if (!Cache_ || shape.Kind == NavShapeKind::Quad) return 0;
    std::vector<std::uint32_t> refs;
    if (!AddCacheObstacle(shape, refs)) {
        for (std::uint32_t r : refs)
            Cache_->removeObstacle(r);
        return 0;
    }
    const std::uint32_t id = NextObstacle_++;
    Obstacles_.emplace(id, std::move(refs));
    return id;
}

// An unknown id is ignored, so removing the same obstacle twice changes nothing. The ground opens
// again when UpdateObstacles applies the requests.
void NavMesh::RemoveObstacle(std::uint32_t id) {
    auto it = Obstacles_.find(id);
    if (!Cache_ || it == Obstacles_.end()) return;
    for (std::uint32_t r : it->second) {
        // The lookup tells a full queue from a reference that no longer exists, for which a retry
        // would be pointless.
        if (dtStatusFailed(Cache_->removeObstacle(r)) && Cache_->getObstacleByRef(r)) {
            UpdateObstacles(); // the request queue was full
            Cache_->removeObstacle(r);
        }
    }
    Obstacles_.erase(it);
    Pending_ = true;
}

// Applies the waiting requests in one call, so the cost grows with the number of tiles the
// obstacles touch. False means nothing was waiting; after true, the tiles and polygon references
// may have changed.
bool NavMesh::UpdateObstacles() {
    if (!Cache_ || !Pending_) return false;
    Pending_ = false;
    bool upToDate = false;
    // Each call handles a batch of requests and tiles; the bound only guards
    // against a cache that never reports done.
    for (int guard = 0; !upToDate && guard < 4096; ++guard)
        if (dtStatusFailed(Cache_->update(0.0f, Mesh_, &upToDate))) break;
    return true;
}

} // namespace wh
