#pragma once
// Conversions between world, screen and rect-local points. A null camera
// means pixel space (the canvases' own space, see ScreenProjection).
#include <array>

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"

namespace wh {

class UiSpace {
public:
    static glm::vec2 WorldToScreenPoint(const ScreenProjection* camera, const glm::vec3& world);
    /// The point on the rect's plane under a screen point, in the rect's
    /// local space. False when the ray misses the plane (parallel or behind).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                   const ScreenProjection* camera, glm::vec2& local);
    /// The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                   const ScreenProjection* camera, glm::vec3& world);
    /// True when the screen point falls inside the rect (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                             const ScreenProjection* camera);
    /// The rect's bounding box in screen pixels.
    static Rect ScreenRect(const RectTransform& rect, const ScreenProjection* camera);
    /// The screen position of the rect's centre.
    static glm::vec2 ScreenCenter(const RectTransform& rect, const ScreenProjection* camera);
    /// A world point converted into `rect`'s local space through two
    /// cameras: `worldCamera` projects it to the screen, `uiCamera` reads the
    /// screen point on the rect. A point behind the world camera is mirrored
    /// so labels of things behind the viewer stay at the screen's edge side.
    static bool WorldToLocalPointInRectangle(const RectTransform& rect, const glm::vec3& world,
                                             const ScreenProjection* worldCamera,
                                             const ScreenProjection* uiCamera, glm::vec2& local);
};

} // namespace wh
