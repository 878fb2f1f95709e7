/*
 * Expands the mesh into a triangle list five times as long, with the four tinted copies first and
 * the original last so that it covers them.
 */
#include "engine/ui/Outline.h"

#include "engine/core/FieldReader.h"

namespace wh {

void Outline::ModifyMesh(VertexHelper& mesh) {
    const std::vector<UIVertex> original = mesh.TriangleStream();
    // A result over the vertex limit is given up whole, so such a graphic keeps its plain mesh.
    if (original.size() * 5 > VertexHelper::MaxVertices) return;
    std::vector<UIVertex> out;
    out.reserve(original.size() * 5);
    const glm::vec2 offsets[4] = {{EffectDistance.x, EffectDistance.y},
                                  {EffectDistance.x, -EffectDistance.y},
                                  {-EffectDistance.x, EffectDistance.y},
                                  {-EffectDistance.x, -EffectDistance.y}};
    for (const glm::vec2& o : offsets) {
        for (UIVertex v : original) {
            v.Position += glm::vec3(o, 0.0f);
            // Faded graphics fade their outline too: vertex alpha 0.5 with effect alpha 0.5 gives
            // 0.25.
            const float a = UseGraphicAlpha ? v.Color.w * EffectColor.w : EffectColor.w;
            v.Color = glm::vec4(glm::vec3(EffectColor), a);
            out.push_back(v);
        }
    }
    out.insert(out.end(), original.begin(), original.end());
    mesh.SetTriangleStream(out);
}

void Outline::LoadFields(FieldReader& fields) {
    EffectColor = fields.Color("effectColor", EffectColor);
    EffectDistance = fields.Vec2("effectDistance", EffectDistance);
    UseGraphicAlpha = fields.Bool("useGraphicAlpha", UseGraphicAlpha);
}

} // namespace wh
