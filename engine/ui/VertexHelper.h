#pragma once
// The vertex stream of one UI graphic: positions in the graphic's local
// space, vertex colours and texture coordinates, as triangles. Graphics fill
// it; mesh effects (gradients, outlines) rewrite it before it is drawn.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace wh {

struct UIVertex {
    glm::vec3 Position{0.0f};
    glm::vec4 Color{1.0f}; ///< linear 0..1 RGBA
    glm::vec2 Uv{0.0f};
};

class VertexHelper {
public:
    static constexpr std::size_t MaxVertices = 65000; ///< one draw's worth; more are dropped

    void Clear();
    std::size_t VertexCount() const { return Vertices_.size(); }
    std::size_t IndexCount() const { return Indices_.size(); }
    const std::vector<UIVertex>& Vertices() const { return Vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return Indices_; }

    void AddVertex(const UIVertex& v);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Four corners (bottom-left, top-left, top-right, bottom-right) as two triangles.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);

    /// The mesh as a flat list of triangle corners (three per triangle).
    std::vector<UIVertex> TriangleStream() const;
    /// Replaces the mesh with a flat list of triangle corners.
    void SetTriangleStream(const std::vector<UIVertex>& stream);

private:
    std::vector<UIVertex> Vertices_;
    std::vector<std::uint32_t> Indices_;
};

} // namespace wh
