#pragma once
// What the UI needs of a camera: projecting world points to screen pixels
// and screen pixels back to rays. The render camera implements it; the UI
// never includes the renderer. Screen pixels have their origin at the
// bottom-left corner, y up; a screen point's z is its depth in world units
// in front of the camera.
//
// Canvases are laid out in "pixel space": world x and y equal screen pixels
// and the view looks along +Z. PixelProjection is that identity camera; the
// UI camera of the game projects the same way.
#include <glm/glm.hpp>

namespace wh {

struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f}; ///< unit length
};

class ScreenProjection {
public:
    virtual ~ScreenProjection() = default;
    /// Screen pixels in x and y, depth in z (negative behind the camera).
    virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
    /// The world point at screen (x, y) and depth z.
    virtual glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const = 0;
    virtual Ray ScreenPointToRay(const glm::vec2& screen) const = 0;

    /// The identity projection of pixel space.
    static const ScreenProjection& Pixel();
};

class PixelProjection final : public ScreenProjection {
public:
    static constexpr float NearPlane = -100000.0f; ///< z where pixel-space rays start

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override { return world; }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const override { return screen; }
    Ray ScreenPointToRay(const glm::vec2& screen) const override {
        return {glm::vec3(screen, NearPlane), glm::vec3(0.0f, 0.0f, 1.0f)};
    }
};

inline const ScreenProjection& ScreenProjection::Pixel() {
    static const PixelProjection pixel;
    return pixel;
}

} // namespace wh
