/*
 * Converts points by going through the screen: a world point is projected to pixels, and a screen
 * point is turned into a ray and intersected with the rect's plane. The local-space and
 * containment tests build on that one intersection, so they share its failure cases. Callers pass
 * the camera that draws the rect, or null for pixel space.
 */
#include "engine/ui/UiSpace.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace wh {

namespace {
const ScreenProjection& Cam(const ScreenProjection* c) {
    return c ? *c : ScreenProjection::Pixel();
}
} // namespace

glm::vec2 UiSpace::WorldToScreenPoint(const ScreenProjection* camera, const glm::vec3& world) {
    return glm::vec2(Cam(camera).WorldToScreenPoint(world));
}

bool UiSpace::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                 const ScreenProjection* camera, glm::vec3& world) {
    const Ray ray = Cam(camera).ScreenPointToRay(screen);
    const Transform& t = rect.GetTransform();
    const glm::vec3 normal = t.Forward();
    const float denom = glm::dot(ray.Direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::fabs(denom) < 1e-8f) return false;
    const float distance = glm::dot(t.Position() - ray.Origin, normal) / denom;
    // Written as a negated comparison so that NaN is rejected along with planes behind the origin.
    // With the ray starting at z = -10, the plane at z = 0 and both directions along +z, distance
    // is 10.
    if (!(distance >= 0.0f) || !std::isfinite(distance)) return false;
    world = ray.Origin + ray.Direction * distance;
    return true;
}

bool UiSpace::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                 const ScreenProjection* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const glm::vec3 p = rect.GetTransform().InverseTransformPoint(world);
    local = glm::vec2(p.x, p.y);
    // A transform that cannot be inverted can give infinite or NaN coordinates; local has been
    // written even when this returns false.
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool UiSpace::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                           const ScreenProjection* camera) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.GetRect().Contains(local);
}

Rect UiSpace::ScreenRect(const RectTransform& rect, const ScreenProjection* camera) {
    const auto corners = rect.WorldCorners();
    // Starting from opposite infinities lets the first corner set both bounds. A rotated rect gets
    // the upright box around its corners.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& c : corners) {
        const glm::vec2 s = WorldToScreenPoint(camera, c);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect::MinMax(lo, hi);
}

glm::vec2 UiSpace::ScreenCenter(const RectTransform& rect, const ScreenProjection* camera) {
    const Rect r = rect.GetRect();
    const glm::vec3 world = rect.GetTransform().TransformPoint(glm::vec3(r.Center(), 0.0f));
    return WorldToScreenPoint(camera, world);
}

bool UiSpace::WorldToLocalPointInRectangle(const RectTransform& rect, const glm::vec3& world,
                                           const ScreenProjection* worldCamera,
                                           const ScreenProjection* uiCamera, glm::vec2& local) {
    glm::vec3 s = Cam(worldCamera).WorldToScreenPoint(world);
    // Negating mirrors the point through the screen origin: (300, 200, -5) becomes (-300, -200,
    // 5), and z is then dropped.
    if (s.z < 0.0f) s = -s;
    return ScreenPointToLocalPointInRectangle(rect, glm::vec2(s), uiCamera, local);
}

} // namespace wh
