#pragma once
// The procedural shapes mesh renderers draw, built once each on the GPU with
// one normal per face (flat shading). Shapes that scale cleanly (box,
// sphere, cylinder, plane, quad) are built at unit size and scaled by the
// model matrix; the capsule and the ring depend on their proportions and are
// cached per rounded proportion. A named model mesh has no geometry files
// yet and draws as a box of its size.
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
    GLsizei Vertices = 0; ///< drawn as GL_TRIANGLES
};

class GlMeshLibrary {
public:
    static constexpr int MaxCachedProportions = 256; ///< capsule and ring variants kept

    GlMeshLibrary() = default;
    ~GlMeshLibrary();
    GlMeshLibrary(const GlMeshLibrary&) = delete;
    GlMeshLibrary& operator=(const GlMeshLibrary&) = delete;

    /// The mesh for `shape` at `size`, and the scale the model matrix applies
    /// to it. Null for MeshShape::None.
    const GlMesh* Get(MeshShape shape, const glm::vec3& size, glm::vec3& scale);

    /// Position, normal and texture coordinate of one corner.
    struct Vertex {
        glm::vec3 Position;
        glm::vec3 Normal;
        glm::vec2 Uv;
    };
    /// CPU geometry of the unit shapes (tests and the GPU upload use it).
    static std::vector<Vertex> Build(MeshShape shape, float proportion = 1.0f);

private:
    GlMesh Upload(const std::vector<Vertex>& vertices);
    std::map<std::pair<int, int>, GlMesh> Meshes_; ///< (shape, proportion in 1/100ths)
};

} // namespace wh
