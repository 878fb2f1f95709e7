/*
 * Answers whether a skill shape touches a unit, using only the arguments and no stored state. Each
 * shape test first rejects on height, then works on the ground plane, where a glm::vec2 holds x
 * and z in its x and y. Turning by a yaw takes local offsets to world; turning by the negated yaw
 * brings world offsets back into a shape's or unit's own frame. The rectangle test compares corner
 * sets, while the fan test falls back on distances to its two straight sides.
 */
#include "game/battle/MathUtility.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Needed only for the fan's start and end angles, which come in degrees; yaws are already in
// radians.
constexpr float DegToRad = 0.017453292f;

/// The four corners of a rectangle in x-z, in the winding the edge test relies on.
void Corners(const glm::vec3& c, float yaw, float width, float depth, glm::vec2 out[4]) {
    const glm::vec2 a = MathUtility::Rotate({-width / 2.0f, -depth / 2.0f}, yaw);
    const glm::vec2 d = MathUtility::Rotate({-width / 2.0f, depth / 2.0f}, yaw);
    const glm::vec2 p{c.x, c.z};
    // Opposite corners are negations of each other, so two rotated offsets give all four. For
    // width 2, depth 4, yaw 0 around the origin the order is (1,2), (1,-2), (-1,-2), (-1,2).
    // Changing this order flips the sign that Separates tests.
    out[0] = p - a;
    out[1] = p - d;
    out[2] = p + a;
    out[3] = p + d;
}

/// Half-extents along world x and z of a turned rectangle.
glm::vec2 HalfExtents(float yaw, float width, float depth) {
    const glm::vec2 a = MathUtility::Rotate({-width / 2.0f, -depth / 2.0f}, yaw);
    const glm::vec2 d = MathUtility::Rotate({-width / 2.0f, depth / 2.0f}, yaw);
    // Two neighbouring corners are enough, since the other two mirror them. A 2 by 4 rectangle
    // turned 90 degrees gives (2, 1).
    return {std::max(std::fabs(a.x), std::fabs(d.x)), std::max(std::fabs(a.y), std::fabs(d.y))};
}

/// Whether one edge of `edges` has every point of `points` on or outside it.
bool Separates(const glm::vec2 edges[4], const glm::vec2 points[4]) {
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 start = edges[i];
        const glm::vec2 edge = edges[(i + 1) % 4] - start;
        bool allOutside = true;
        for (int k = 0; k < 4 && allOutside; ++k) {
            // Negative means inside the edge. With the first edge running from (1,2) to (1,-2),
            // the point (0,0) gives -4 and the point (3,0) gives 8. Zero lies on the edge's line
            // and counts as outside.
            const float cross = edge.x * (points[k].y - start.y) - edge.y * (points[k].x - start.x);
            allOutside = cross >= 0.0f;
        }
        if (allOutside) return true;
    }
    return false;
}

// Both spans start at their reference point and run upward by the full height. The comparisons are
// strict, so spans that just meet still overlap: with c.y = 0 and height 2, a unit at y = 2 passes
// and one at 2.1 misses.
bool HeightMisses(const glm::vec3& c, float height, const glm::vec3& p, float unitHeight) {
    return p.y > c.y + height || c.y > p.y + unitHeight;
}

} // namespace

glm::vec2 MathUtility::Rotate(const glm::vec2& xz, float yaw) {
    const float c = std::cos(yaw), s = std::sin(yaw);
    return {xz.x * c + xz.y * s, xz.y * c - xz.x * s};
}

bool MathUtility::RectangleHitDefineCollision(const glm::vec3& centre, float yaw, const glm::vec3& size,
                                              const glm::vec3& position, float unitYaw,
                                              const glm::vec3& bounds) {
    if (centre.y - size.y / 2.0f > position.y + bounds.y || position.y - bounds.y / 2.0f > centre.y + size.y)
        return false;
    // Cheap rejection by world-aligned extents before any corners are built. It may let near
    // misses through, which the edge test below then settles.
    const glm::vec2 h = HalfExtents(yaw, size.x, size.z);
    const glm::vec2 u = HalfExtents(unitYaw, bounds.x, bounds.z);
    if (centre.x > position.x + h.x + u.x || centre.x < position.x - h.x - u.x ||
        centre.z > position.z + h.y + u.y || centre.z < position.z - h.y - u.y)
        return false;
    glm::vec2 box[4], unit[4];
    Corners(centre, yaw, size.x, size.z, box);
    Corners(position, unitYaw, bounds.x, bounds.z, unit);
    // Both rectangles' edges are candidate separating axes: the box's alone
    // would let a turned unit near a box corner count as hit.
    return !Separates(box, unit) && !Separates(unit, box);
}

bool MathUtility::CylinderHitDefineCollision(const glm::vec3& centre, float /*yaw*/, float radius,
                                             float height, const glm::vec3& position, float unitYaw,
                                             const glm::vec3& bounds) {
    if (HeightMisses(centre, height, position, bounds.y)) return false;
    glm::vec2 d{centre.x - position.x, centre.z - position.z};
    // The inverse turn puts the offset in the unit's frame, so its bounds can be compared per
    // axis.
    if (d.x != 0.0f || d.y != 0.0f) d = Rotate(d, -unitYaw);
    return std::fabs(d.x) <= bounds.z + radius && std::fabs(d.y) <= bounds.x + radius;
}

bool MathUtility::RingHitDefineCollision(const glm::vec3& centre, float /*yaw*/, float innerRadius,
                                         float height, float outerRadius, const glm::vec3& position,
                                         float /*unitYaw*/, const glm::vec3& bounds) {
    if (HeightMisses(centre, height, position, bounds.y)) return false;
    const float m = std::min(bounds.x, bounds.z);
    const float d = glm::distance(position, centre);
    // Misses when the unit lies wholly in the hole. At equal heights, inner radius 3, outer radius
    // 5 and m = 0.5 hit from d = 2.5 up to and including 5.5.
    if (m + d < innerRadius) return false;
    return d - m <= outerRadius;
}

bool MathUtility::FanDefineCollision(const glm::vec3& centre, float yaw, float radius, float height,
                                     float startAngle, float endAngle, const glm::vec3& position,
                                     float /*unitYaw*/, const glm::vec3& bounds) {
    if (HeightMisses(centre, height, position, bounds.y)) return false;
    // Into the fan's frame: forward along its facing, side to its right.
    const glm::vec2 off{position.x - centre.x, position.z - centre.z};
    const glm::vec2 local = Rotate(off, -yaw); // (right, forward)
    const float f = local.y, s = local.x;
    const float e = std::min(bounds.x, bounds.z);
    const float d = std::sqrt(f * f + s * s);
    if (d > e + radius) return false;
    // The unit's circle covers the fan's apex, so direction no longer matters. Returning here also
    // keeps d = 0 out of the divisions below.
    if (d <= e) return true;
    const float a1 = startAngle * DegToRad, a2 = endAngle * DegToRad;
    const float mid = (a1 + a2) / 2.0f;
    // The left side is the cosine of the angle between the unit's direction and the fan's middle
    // line. For -30 to 90 degrees the middle is 30 and the half span 60, so a value of at least
    // 0.5 is a hit.
    if (std::cos(mid) * f / d + std::sin(mid) * s / d >= std::cos((a2 - a1) / 2.0f)) return true;
    // The centre is outside the sector's angles, but the unit's circle may still reach over a
    // straight side. Points are (forward, side) here, matching the cosine and sine order of the
    // side ends.
    const glm::vec2 p{f, s};
    const glm::vec2 o{0.0f, 0.0f};
    return PointToLineSegmentDistance(p, o, radius * glm::vec2(std::cos(a1), std::sin(a1))) <= e ||
           PointToLineSegmentDistance(p, o, radius * glm::vec2(std::cos(a2), std::sin(a2))) <= e;
}

float MathUtility::PointToLineSegmentDistance(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 v = b - a;
    const float l = v.x * v.x + v.y * v.y;
    if (l == 0.0f) return 0.0f;
    // Fraction along a-b of the point nearest to p, clamped to stay on the segment. For p = (3,4),
    // a = (0,0), b = (2,0) it is 1.5, clamped to 1, so the distance is taken to b.
    const float t = std::clamp(-glm::dot(a - p, v) / l, 0.0f, 1.0f);
    const glm::vec2 q = a + t * v;
    return Distance(q.x, q.y, p.x, p.y);
}

float MathUtility::Distance(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace game
