/*
 * Builds an indexed triangle mesh in which each index refers to a stored vertex. A triangle's
 * vertices must therefore be added before the triangle, since AddTriangle drops one that points
 * past the end.
 */
#include "engine/ui/VertexHelper.h"

namespace wh {

void VertexHelper::Clear() {
    Vertices_.clear();
    Indices_.clear();
}

void VertexHelper::AddVertex(const UIVertex& v) {
    if (Vertices_.size() < MaxVertices) Vertices_.push_back(v);
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::size_t n = Vertices_.size();
    if (a >= n || b >= n || c >= n) return;
    Indices_.insert(Indices_.end(), {a, b, c});
}

void VertexHelper::AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
    // All four corners or none: a partly stored quad would leave its triangles without corners.
    if (Vertices_.size() + 4 > MaxVertices) return;
    const auto start = std::uint32_t(Vertices_.size());
    Vertices_.insert(Vertices_.end(), {bl, tl, tr, br});
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

std::vector<UIVertex> VertexHelper::TriangleStream() const {
    std::vector<UIVertex> out;
    out.reserve(Indices_.size());
    for (std::uint32_t i : Indices_)
        out.push_back(Vertices_[i]);
    return out;
}

void VertexHelper::SetTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    // Rounds both lengths down to whole triangles: 7 corners keep 6, and the 65000 cap becomes
    // 64998.
    const std::size_t n = std::min(stream.size() - stream.size() % 3, MaxVertices - MaxVertices % 3);
    Vertices_.assign(stream.begin(), stream.begin() + std::ptrdiff_t(n));
    Indices_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        Indices_[i] = std::uint32_t(i);
}

} // namespace wh
