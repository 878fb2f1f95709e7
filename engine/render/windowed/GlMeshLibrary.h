#pragma once
// The procedural shapes mesh renderers draw, built once each on the GPU,
// indexed: faces share their corners (the lit shader finds each face's
// normal itself, so shading stays flat). Shapes that scale cleanly (box,
// sphere, cylinder, plane, quad) are built at unit size and scaled by the
// model matrix; the capsule and the ring depend on their proportions and are
// cached per rounded proportion. A named model mesh has no geometry files
// yet and draws as a box of its size. Round shapes come in three details:
// the coarser ones for parts a few dozen pixels across or less (a battle's
// hundreds of units), where the fine one only costs vertex work the eye
// cannot see.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/fx/MeshRenderer.h"

namespace wh {

struct GlMesh {
    GLuint Vao = 0;
    GLuint Vbo = 0;
    GLuint Ebo = 0;
    GLsizei Indices = 0; ///< drawn as indexed GL_TRIANGLES (unsigned short)
    GLsizei Corners = 0; ///< distinct corners in the vertex buffer
    /// A solid seen only from outside (counter-clockwise faces): back faces may be culled.
    bool Closed = false;
};

class GlMeshLibrary {
public:
    static constexpr int MaxCachedProportions = 256; ///< capsule and ring variants kept

    GlMeshLibrary() = default;
    ~GlMeshLibrary();
    GlMeshLibrary(const GlMeshLibrary&) = delete;
    GlMeshLibrary& operator=(const GlMeshLibrary&) = delete;

    enum class Detail : std::uint8_t { Fine, Coarse, Tiny };
    /// Below this many pixels across, a round shape draws coarse; below the
    /// second, as a few facets (a head far away is a handful of pixels).
    static constexpr float CoarseBelowPixels = 64.0f;
    static constexpr float TinyBelowPixels = 32.0f;
    static Detail DetailFor(float pixelsAcross) {
        return pixelsAcross < TinyBelowPixels     ? Detail::Tiny
               : pixelsAcross < CoarseBelowPixels ? Detail::Coarse
                                                  : Detail::Fine;
    }

    /// The mesh for `shape` at `size`, and the scale the model matrix applies
    /// to it. Null for MeshShape::None. Pointers stay valid until the next Trim.
    const GlMesh* Get(MeshShape shape, const glm::vec3& size, glm::vec3& scale, Detail detail = Detail::Fine);
    /// Forgets every mesh when more than MaxCachedProportions piled up; the
    /// renderer calls it between frames, never while a frame holds meshes.
    void Trim();

    /// Position, normal and texture coordinate of one corner.
    struct Vertex {
        glm::vec3 Position;
        glm::vec3 Normal;
        glm::vec2 Uv;
    };
    /// Solids, seen only from outside; planes, quads and rings show both sides.
    static bool IsClosed(MeshShape shape);
    /// CPU geometry of the unit shapes (tests and the GPU upload use it).
    static std::vector<Vertex> Build(MeshShape shape, float proportion = 1.0f, Detail detail = Detail::Fine);

private:
    GlMesh Upload(const std::vector<Vertex>& vertices, bool closed);
    static void Release(GlMesh& mesh);
    std::map<std::pair<int, int>, GlMesh> Meshes_; ///< (shape * 3 + detail, proportion in 1/100ths)
};

} // namespace wh
