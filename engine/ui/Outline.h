#pragma once
// An outline around a graphic's mesh: four copies of the mesh offset by the
// effect distance in the effect colour, drawn under the original.
#include <glm/glm.hpp>

#include "engine/ui/MeshEffect.h"

namespace wh {

class Outline : public MeshEffect {
public:
    glm::vec4 EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 EffectDistance{1.0f, -1.0f}; ///< units of the graphic's rect
    bool UseGraphicAlpha = true;

    void ModifyMesh(VertexHelper& mesh) override;
    void LoadFields(FieldReader& fields) override;
};

} // namespace wh
