/*
 * Turns a 3D world point into a screen point, then into a world point of the UI camera, and moves
 * the widget there. Each step feeds the next and no state is kept.
 */
#include "game/ui/hud/ScreenAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenProjection.h"
#include "game/framework/ui/UIManager.h"

namespace game::ScreenAnchor {

glm::vec3 ToScreen(const wh::ScreenProjection& camera, const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    return screen.z < 0 ? -screen : screen;
}

glm::vec3 UIWorldPoint(const glm::vec3& screen, float depth) {
    const wh::Camera* ui = UIManager::HasInstance() ? UIManager::Instance().UICamera() : nullptr;
    const wh::ScreenProjection& projection = ui ? static_cast<const wh::ScreenProjection&>(*ui) : wh::ScreenProjection::Pixel();
    // The incoming z, which came from the 3D camera, is dropped; `depth` takes its place.
    return projection.ScreenToWorldPoint({screen.x, screen.y, depth});
}

void Place(wh::Transform& widget, const wh::ScreenProjection& camera, const glm::vec3& world, float depth,
           bool flatten) {
    widget.SetPosition(UIWorldPoint(ToScreen(camera, world), depth));
    if (!flatten) return;
    // Runs after the world position is set, because that move also rewrites the local z.
    glm::vec3 local = widget.LocalPosition();
    local.z = 0;
    widget.SetLocalPosition(local);
}

} // namespace game::ScreenAnchor
