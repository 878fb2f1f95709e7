#pragma once
// An axis-aligned rectangle in some 2D space (a rect transform's local
// space, screen pixels, canvas units): position of its minimum corner and
// its size.
#include <glm/glm.hpp>

namespace wh {

struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;  ///< >= 0 for a proper rect
    float Height = 0; ///< >= 0 for a proper rect

    static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    glm::vec2 Min() const { return {X, Y}; }
    glm::vec2 Max() const { return {X + Width, Y + Height}; }
    glm::vec2 Size() const { return {Width, Height}; }
    glm::vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    /// Edges included, so a tap on a widget's border still hits it.
    bool Contains(glm::vec2 p) const { return p.x >= X && p.y >= Y && p.x <= X + Width && p.y <= Y + Height; }
    Rect Intersect(const Rect& o) const {
        const glm::vec2 lo = glm::max(Min(), o.Min());
        const glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
        return MinMax(lo, hi);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace wh
