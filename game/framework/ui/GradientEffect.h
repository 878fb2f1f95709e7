#pragma once
// A vertical two-colour gradient over a UI graphic: each vertex takes the
// blend of bottomColor and topColor at its height between the graphic's
// lowest and highest vertex (a graphic without height takes bottomColor).
#include <glm/glm.hpp>

#include "engine/ui/MeshEffect.h"

namespace game {

class GradientEffect : public wh::MeshEffect {
public:
    glm::u8vec4 topColor{255, 255, 255, 255};
    glm::u8vec4 bottomColor{0, 0, 0, 255};

    void ModifyMesh(wh::VertexHelper& vh) override;
    /// Fields: "topColor", "bottomColor".
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();
};

} // namespace game
