#pragma once
// Draws a circle of radius R on the line renderer of its object (the army
// group's ring): positionCount points starting to the left (-R, 0, 0) and
// turning about the vertical axis, the last one closing on the first.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace wh {
class LineRenderer;
}

namespace game {

class DrawCircleLine : public wh::Behaviour {
public:
    static constexpr int MinPoints = 2; ///< one step at least, so the step angle exists

    glm::vec3 v{0.0f};      ///< centre, local to the line
    float R = 0;            ///< radius, world units
    int positionCount = 50; ///< points of the ring, >= MinPoints
    float angle = 0;        ///< degrees between consecutive points

    void SetRadius(float randius);

    /// Fields: "positionCount".
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    wh::Ref<wh::LineRenderer> line;
};

} // namespace game
