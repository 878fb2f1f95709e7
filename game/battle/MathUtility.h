#pragma once
// The battle's hit geometry in the horizontal plane (x, z), y being height.
// A yaw θ (radians) turns a local offset (x, z) into the world offset
// (x cos θ + z sin θ, z cos θ − x sin θ): local +z is the facing direction,
// local +x the right-hand side, positive angles turn clockwise from above.
//
// Every shape test takes the shape's centre, yaw and dimensions and the
// tested unit's position, yaw and bounds B (width x, height y, depth z), and
// says whether they touch. Heights run from half the height below the
// reference point to the full height above it.
#include <glm/glm.hpp>

namespace game {

class MathUtility {
public:
    static glm::vec2 Rotate(const glm::vec2& xz, float yaw);

    /// Oriented box against the unit's oriented rectangle: separated when any
    /// edge of either rectangle has all four corners of the other on or
    /// outside it, so outlines that only touch miss.
    static bool RectangleHitDefineCollision(const glm::vec3& centre, float yaw, const glm::vec3& size,
                                            const glm::vec3& position, float unitYaw,
                                            const glm::vec3& bounds);
    /// Upright cylinder against the unit's full bounds in its own frame.
    static bool CylinderHitDefineCollision(const glm::vec3& centre, float yaw, float radius, float height,
                                           const glm::vec3& position, float unitYaw, const glm::vec3& bounds);
    /// Ring between `innerRadius` and `outerRadius`; the unit's extent is min(B.x, B.z).
    static bool RingHitDefineCollision(const glm::vec3& centre, float yaw, float innerRadius, float height,
                                       float outerRadius, const glm::vec3& position, float unitYaw,
                                       const glm::vec3& bounds);
    /// Fan sector of `radius` from `startAngle` to `endAngle` (degrees from the facing, towards the right).
    static bool FanDefineCollision(const glm::vec3& centre, float yaw, float radius, float height,
                                   float startAngle, float endAngle, const glm::vec3& position, float unitYaw,
                                   const glm::vec3& bounds);
    /// Planar distance from `p` to the segment a-b.
    static float PointToLineSegmentDistance(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b);
    static float Distance(float x1, float y1, float x2, float y2);
};

} // namespace game
