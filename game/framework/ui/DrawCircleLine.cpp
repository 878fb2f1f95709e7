/*
 * Places the points of a ring on the object's line renderer. SetRadius does the work: it raises
 * the point count if needed, derives the step angle, looks up the renderer while it has none and
 * writes the points. LoadFields only changes the count, which shows at the next SetRadius.
 */
#include "game/framework/ui/DrawCircleLine.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/LineRenderer.h"

namespace game {

void DrawCircleLine::Register() {
    if (!wh::ComponentRegistry::Contains("DrawCircleLine"))
        wh::ComponentRegistry::Register<DrawCircleLine>("DrawCircleLine");
}

void DrawCircleLine::SetRadius(float randius) {
    R = randius;
    v = glm::vec3(0.0f);
    // Fewer than two points would divide the turn by zero.
    positionCount = std::max(positionCount, MinPoints);
    // The last point repeats the first, so five points make four steps of 90 degrees: (-R, 0, 0),
    // (0, 0, R), (R, 0, 0), (0, 0, -R) and back.
    angle = 360.0f / float(positionCount - 1);
    if (!line) {
        line = GetObject().GetComponent<wh::LineRenderer>();
        if (!line) return;
    }
    wh::LineRenderer* l = line.Get();
    if (!l) return;
    if (l->PositionCount() != positionCount) l->SetPositionCount(positionCount);
    for (int k = 0; k < positionCount; ++k) {
        // Each point from its own angle, so the ring closes exactly.
        const float theta = glm::radians(float(k) * angle);
        l->SetPosition(k, v + glm::vec3(-R * std::cos(theta), 0.0f, R * std::sin(theta)));
    }
}

void DrawCircleLine::LoadFields(wh::FieldReader& fields) {
    positionCount = std::max(fields.Int("positionCount", positionCount), MinPoints);
}

} // namespace game
