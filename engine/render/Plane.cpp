/*
 * Builds planes in normal-and-offset form and intersects rays with them.
 */
#include "engine/render/Plane.h"

#include <cmath>

namespace wh {

Plane Plane::Through(const glm::vec3& normal, const glm::vec3& point) {
    const float len = std::sqrt(glm::dot(normal, normal));
    // A zero normal falls back to straight up.
    const glm::vec3 n = len > 0 ? normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
    return {n, -glm::dot(n, point)};
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float denom = glm::dot(Normal, ray.Direction);
    enter = 0;
    if (std::fabs(denom) < 1e-7f) return false;
    // On the ground plane, a ray from y = 10 with direction y = -0.5 gives -10 / -0.5 = 20.
    const float t = -SignedDistance(ray.Origin) / denom;
    if (t < 0) return false;
    enter = t;
    return true;
}

} // namespace wh
