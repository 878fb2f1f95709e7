#pragma once
// Places a UI widget over a point of the 3D world: the world point goes to a
// screen point with the 3D camera, and the widget to the UI camera's world
// point for it. A point behind the camera projects through the lens upside
// down, so its whole screen point is mirrored (multiplied by -1), which keeps
// a bar over a unit just behind the camera at the screen's edge it leaves by.
#include <glm/glm.hpp>

namespace wh {
class ScreenProjection;
class Transform;
} // namespace wh

namespace game::ScreenAnchor {

/// The screen point of `world`; mirrored when it lies behind the camera (z < 0).
glm::vec3 ToScreen(const wh::ScreenProjection& camera, const glm::vec3& world);

/// Moves `widget` to the UI camera's world point for the screen point of
/// `world` at depth `depth` (the UI's pixel space without a UI camera); its
/// local z becomes 0 when `flatten`.
void Place(wh::Transform& widget, const wh::ScreenProjection& camera, const glm::vec3& world, float depth = 0,
           bool flatten = true);

/// The UI camera's world point for screen point `screen` at depth `depth`.
glm::vec3 UIWorldPoint(const glm::vec3& screen, float depth);

} // namespace game::ScreenAnchor
