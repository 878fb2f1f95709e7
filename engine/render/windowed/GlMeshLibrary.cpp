/*
 * Generates unit-sized meshes for the basic shapes and caches them on the GPU. Get splits a
 * requested size into a proportion, which changes the geometry, and a scale, which the caller
 * applies to the shared mesh. On a cache miss, Build produces a plain triangle list and Upload
 * merges its repeated corners into an indexed vertex array. Trim and the destructor free the GL
 * objects, so both need the context current, as does a Get that misses.
 */
#include "engine/render/windowed/GlMeshLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wh {

namespace {
constexpr float Pi = 3.14159265358979f;
using Vertex = GlMeshLibrary::Vertex;

// Appends a triangle with its face normal (counter-clockwise seen from outside).
void Triangle(std::vector<Vertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub,
              glm::vec2 uc) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A triangle with almost no area has no usable direction, so it gets an upward normal instead
    // of a division by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    out.push_back({a, n, ua});
    out.push_back({b, n, ub});
    out.push_back({c, n, uc});
}
// Corners run counter-clockwise seen from the front. Both triangles share the diagonal a to c, and
// the texture runs from (0, 0) at a to (1, 1) at c.
void Quad(std::vector<Vertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    Triangle(out, a, b, c, {0, 0}, {1, 0}, {1, 1});
    Triangle(out, a, c, d, {0, 0}, {1, 1}, {0, 1});
}

std::vector<Vertex> Box() {
    std::vector<Vertex> v;
    const float h = 0.5f;
    const glm::vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                            {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    Quad(v, p[4], p[5], p[6], p[7]); // +z
    Quad(v, p[1], p[0], p[3], p[2]); // -z
    Quad(v, p[5], p[1], p[2], p[6]); // +x
    Quad(v, p[0], p[4], p[7], p[3]); // -x
    Quad(v, p[7], p[6], p[2], p[3]); // +y
    Quad(v, p[0], p[1], p[5], p[4]); // -y
    return v;
}

// A surface of revolution around +y from a profile of (radius, height)
// points listed bottom to top; `segments` slices around.
std::vector<Vertex> Revolve(const std::vector<glm::vec2>& profile, int segments) {
    // Each pair of neighbouring profile points makes one band, with two triangles per slice. The
    // profile needs at least two points, because v is divided by the point count minus one.
    std::vector<Vertex> v;
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2 * Pi * float(s) / float(segments), a1 = 2 * Pi * float(s + 1) / float(segments);
        const glm::vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
            const glm::vec2 lo = profile[i], hi = profile[i + 1];
            const glm::vec3 a(lo.x * d0.x, lo.y, lo.x * d0.y), b(lo.x * d1.x, lo.y, lo.x * d1.y);
            const glm::vec3 c(hi.x * d1.x, hi.y, hi.x * d1.y), d(hi.x * d0.x, hi.y, hi.x * d0.y);
            // u goes once around and v follows the point's index in the profile, not its height: a
            // cylinder's four points get v = 0, 1/3, 2/3 and 1.
            const float u0 = float(s) / float(segments), u1 = float(s + 1) / float(segments);
            const float v0 = float(i) / float(profile.size() - 1), v1 = float(i + 1) / float(profile.size() - 1);
            // Seen from outside the winding runs a, d, c then a, c, b.
            Triangle(v, a, d, c, {u0, v0}, {u0, v1}, {u1, v1});
            Triangle(v, a, c, b, {u0, v0}, {u1, v1}, {u1, v0});
        }
    }
    // Drop degenerate triangles at the poles (zero area).
    std::vector<Vertex> out;
    // Where a profile point has radius 0, two corners of the band coincide and one of its two
    // triangles collapses. A fine sphere starts with 16 * 10 * 2 = 320 triangles and keeps 288
    // after losing 16 at each pole.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        if (glm::length(glm::cross(v[i + 1].Position - v[i].Position, v[i + 2].Position - v[i].Position)) < 1e-9f)
            continue;
        out.insert(out.end(), v.begin() + std::ptrdiff_t(i), v.begin() + std::ptrdiff_t(i + 3));
    }
    return out;
}

// Returns steps + 1 points because both end angles are included.
std::vector<glm::vec2> Arc(float cx, float cy, float r, float from, float to, int steps) {
    std::vector<glm::vec2> p;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * float(i) / float(steps);
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

} // namespace

// Shapes are centred on the origin and, apart from capsules taller than their diameter, fit a unit
// cube. Only the capsule and the ring read proportion, and only the round solids read detail.
// Named shapes are given the box.
std::vector<Vertex> GlMeshLibrary::Build(MeshShape shape, float proportion, Detail detail) {
    const bool tiny = detail == Detail::Tiny, coarse = detail == Detail::Coarse;
    const int around = tiny ? 6 : coarse ? 8 : 16; ///< slices of round shapes
    switch (shape) {
    case MeshShape::Box:
    case MeshShape::Named:
        return Box();
    case MeshShape::Sphere: {
        auto profile = Arc(0, 0, 0.5f, -Pi / 2, Pi / 2, tiny ? 3 : coarse ? 5 : 10);
        // The cosine of a rounded Pi / 2 is not exactly 0. Forcing the radius to 0 makes the pole
        // corners coincide, so Revolve can drop the collapsed triangles.
        profile.front().x = 0;
        profile.back().x = 0;
        return Revolve(profile, around);
    }
    case MeshShape::Cylinder:
        // The profile runs out from the axis, up the side and back in, so one sweep makes both
        // caps and the wall.
        return Revolve({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, around);
    case MeshShape::Capsule: {
        // proportion = height / diameter (>= 1): unit diameter, caps kept round.
        const float half = std::max(proportion, 1.0f) * 0.5f, body = half - 0.5f;
        const int cap = tiny ? 2 : coarse ? 3 : 5;
        std::vector<glm::vec2> profile = Arc(0, -body, 0.5f, -Pi / 2, 0, cap);
        const auto top = Arc(0, body, 0.5f, 0, Pi / 2, cap);
        // The band joining the end of the lower arc to the start of the upper one is the straight
        // wall. At proportion 1 the two points coincide, and Revolve discards that empty band.
        profile.insert(profile.end(), top.begin(), top.end());
        profile.front().x = 0;
        profile.back().x = 0;
        return Revolve(profile, around);
    }
    case MeshShape::Plane: {
        std::vector<Vertex> v;
        Quad(v, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
        return v;
    }
    case MeshShape::Quad: {
        std::vector<Vertex> v;
        Quad(v, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}); // faces -z
        return v;
    }
    case MeshShape::Ring: {
        // A flat annulus facing up: outer radius 0.5, inner radius 0.5 * proportion.
        std::vector<Vertex> v;
        // Staying below 1 keeps the inner edge inside the outer one, so the ring has some width.
        const float inner = 0.5f * std::clamp(proportion, 0.0f, 0.99f);
        const int segments = 32;
        for (int s = 0; s < segments; ++s) {
            const float a0 = 2 * Pi * float(s) / float(segments), a1 = 2 * Pi * float(s + 1) / float(segments);
            const glm::vec3 o0(0.5f * std::cos(a0), 0, 0.5f * std::sin(a0)), o1(0.5f * std::cos(a1), 0, 0.5f * std::sin(a1));
            const glm::vec3 i0 = o0 * (inner / 0.5f), i1 = o1 * (inner / 0.5f);
            Quad(v, i0, i1, o1, o0);
        }
        for (Vertex& x : v)
            x.Normal = {0, 1, 0}; // both windings read as the upper face
        return v;
    }
    case MeshShape::None:
        break;
    }
    return {};
}

// True for the shapes whose surface encloses a volume. Get passes the answer to Upload, which
// stores it in the mesh, so a new solid shape has to be listed here as well.
bool GlMeshLibrary::IsClosed(MeshShape shape) {
    switch (shape) {
    case MeshShape::Box:
    case MeshShape::Named:
    case MeshShape::Sphere:
    case MeshShape::Cylinder:
    case MeshShape::Capsule:
        return true;
    default:
        return false;
    }
}

// Expects a triangle list, three vertices per face, and keeps its order in the index buffer. A
// flat quad's 6 vertices become 4 corners and 6 indices.
GlMesh GlMeshLibrary::Upload(const std::vector<Vertex>& vertices, bool closed) {
    // Corners with the same position and texture coordinate are one vertex;
    // the face normals are not needed on the GPU.
    std::map<std::array<float, 5>, std::uint16_t> seen;
    std::vector<Vertex> corners;
    std::vector<std::uint16_t> indices;
    indices.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        // The comparison is exact. Corners at one position with different texture coordinates stay
        // separate, which preserves texture seams.
        const std::array<float, 5> key{v.Position.x, v.Position.y, v.Position.z, v.Uv.x, v.Uv.y};
        // The candidate index is the next free slot and is stored only when the key is new.
        // Indices are 16-bit, so a shape must stay within 65536 distinct corners.
        auto [it, fresh] = seen.try_emplace(key, std::uint16_t(corners.size()));
        if (fresh) corners.push_back(v);
        indices.push_back(it->second);
    }
    GlMesh m;
    m.Closed = closed;
    glGenVertexArrays(1, &m.Vao);
    glGenBuffers(1, &m.Vbo);
    glGenBuffers(1, &m.Ebo);
    glBindVertexArray(m.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.Vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(Vertex)), corners.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.Ebo); // part of the vertex array's state
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Only locations 0 (position) and 2 (texture coordinate) are fed. The normal still occupies
    // space in the buffer, so the stride is the whole Vertex.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, Position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, Uv)));
    // Unbinding keeps later element-buffer binds from altering this mesh's vertex array.
    glBindVertexArray(0);
    m.Indices = GLsizei(indices.size());
    m.Corners = GLsizei(corners.size());
    return m;
}

// The names in m are not reset, so callers must discard the entry afterwards.
void GlMeshLibrary::Release(GlMesh& m) {
    glDeleteBuffers(1, &m.Vbo);
    glDeleteBuffers(1, &m.Ebo);
    glDeleteVertexArrays(1, &m.Vao);
}

// Returns a mesh owned by the cache and sets scale to the factors that bring it to size. The
// pointer survives later insertions, since map nodes do not move, but not a Trim that empties the
// cache. For None it returns null and leaves scale untouched.
const GlMesh* GlMeshLibrary::Get(MeshShape shape, const glm::vec3& size, glm::vec3& scale, Detail detail) {
    if (shape == MeshShape::None) return nullptr;
    // Proportions are whole percentages, so nearly equal sizes share one mesh and the map key
    // stays an integer.
    int proportion = 100;
    scale = size;
    if (shape == MeshShape::Capsule) {
        const float d = std::max(std::max(size.x, size.z), 1e-4f);
        // Size (2, 3, 2) gives 150 percent: the mesh is 1.5 tall and a y scale of 3 / 1.5 = 2
        // restores the height of 3. A capsule shorter than its diameter stays at 100 and is
        // squashed by the scale.
        proportion = std::clamp(int(std::lround(size.y / d * 100.0f)), 100, 2000);
        scale = {size.x, size.y / (float(proportion) / 100.0f), size.z};
    } else if (shape == MeshShape::Ring) {
        const float outer = std::max(size.x, 1e-4f);
        // For a ring, size.x is the outer diameter and size.z the inner one. Size x = 4 and z = 3
        // gives 75 percent, an inner radius of 0.375 in the mesh and 1.5 once scaled by 4.
        proportion = std::clamp(int(std::lround(size.z / outer * 100.0f)), 0, 99);
        scale = {size.x, 1.0f, size.x};
    } else if (shape == MeshShape::Plane) {
        scale = {size.x, 1.0f, size.z};
    } else if (shape == MeshShape::Quad) {
        scale = {size.x, size.y, 1.0f};
    }
    const bool round =
        shape == MeshShape::Sphere || shape == MeshShape::Cylinder || shape == MeshShape::Capsule;
    // Without this, the same flat mesh would be uploaded again for each detail requested.
    if (!round) detail = Detail::Fine; // flat shapes have one detail
    // Each shape has three consecutive key values, one per detail. Detail values must stay within
    // 0 to 2 or neighbouring shapes would collide.
    const std::pair<int, int> key(int(shape) * 3 + int(detail), proportion);
    auto it = Meshes_.find(key);
    if (it != Meshes_.end()) return &it->second;
    const GlMesh mesh = Upload(Build(shape, float(proportion) / 100.0f, detail), IsClosed(shape));
    return &Meshes_.emplace(key, mesh).first->second;
}

// Emptying the cache invalidates the pointers Get has returned, so call this only when no queued
// draw still holds one.
void GlMeshLibrary::Trim() {
    // Proportions vary rarely; when they do a lot, start over rather than grow.
    if (Meshes_.size() < std::size_t(MaxCachedProportions)) return;
    for (auto& [k, m] : Meshes_) Release(m);
    Meshes_.clear();
}

GlMeshLibrary::~GlMeshLibrary() {
    for (auto& [k, m] : Meshes_) Release(m);
}

} // namespace wh
