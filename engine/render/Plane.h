#pragma once
// An infinite plane, for picking the ground under a screen point.
#include <glm/glm.hpp>

#include "engine/ui/ScreenProjection.h"

namespace wh {

struct Plane {
    glm::vec3 Normal{0.0f, 1.0f, 0.0f}; ///< unit length
    float Distance = 0; ///< signed offset along the normal: dot(Normal, p) + Distance = 0 on the plane

    /// The plane through `point` facing `normal` (normalised here).
    static Plane Through(const glm::vec3& normal, const glm::vec3& point);
    /// The ground y = height.
    static Plane Ground(float height = 0.0f) { return {{0.0f, 1.0f, 0.0f}, -height}; }

    /// Distance along the ray to the plane: true and `enter` >= 0 when the ray
    /// hits it in front of its origin; false when parallel or behind.
    bool Raycast(const Ray& ray, float& enter) const;
    float SignedDistance(const glm::vec3& p) const { return glm::dot(Normal, p) + Distance; }
};

} // namespace wh
