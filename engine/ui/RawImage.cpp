/*
 * Draws one quad over the rect, mapping the UV window's corners to the rect's matching corners.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace wh {

void RawImage::PopulateMesh(VertexHelper& mesh) {
    const wh::Rect r = Rect().GetRect();
    const glm::vec2 uv0 = UvRect.Min(), uv1 = UvRect.Max();
    mesh.AddQuad({{r.X, r.Y, 0}, Color, {uv0.x, uv0.y}}, {{r.X, r.Y + r.Height, 0}, Color, {uv0.x, uv1.y}},
                 {{r.X + r.Width, r.Y + r.Height, 0}, Color, {uv1.x, uv1.y}},
                 {{r.X + r.Width, r.Y, 0}, Color, {uv1.x, uv0.y}});
}

void RawImage::LoadFields(FieldReader& fields) {
    Graphic::LoadFields(fields);
    Texture = fields.String("texture", Texture);
    if (fields.Has("uvRect")) {
        // The colour reader serves here as a four-float reader: x, y, width, height, so 0.5, 0,
        // 0.5, 1 shows the right half.
        const glm::vec4 uv = fields.Color("uvRect", glm::vec4(0, 0, 1, 1));
        UvRect = {uv.x, uv.y, uv.z, uv.w};
    }
}

} // namespace wh
